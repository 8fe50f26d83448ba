// Coordinates that callers pass in reach sums, differences and hit tests: at the ends of the
// 32-bit range they saturate instead of wrapping round.
#include <climits>

#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

struct ConversionCase {
  bool shown;  // with windows (the window manager's origin) or without (the parent chain's)
  Integer left, top;
  TPoint in, toScreen, toClient;
};

class CoordinateTest : public FormTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CoordinateTest, ConversionsSaturate) {
  const ConversionCase c = GetParam();
  FForm->SetBounds(100, 100, 300, 200);
  if (c.shown) ShowForm();
  auto* panel = Add<TPanel>(FForm, Rect(0, 0, 10, 10));
  panel->SetBounds(c.left, c.top, 10, 10);
  EXPECT_EQ(panel->ClientToScreen(c.in), c.toScreen);
  EXPECT_EQ(panel->ScreenToClient(c.in), c.toClient);
}

// The form's client area starts at (100, 100) on the screen.
INSTANTIATE_TEST_SUITE_P(
    Table, CoordinateTest,
    ::testing::Values(ConversionCase{false, 5, 6, Point(1, 2), Point(106, 108), Point(-104, -104)},
                      ConversionCase{false, 5, 6, Point(INT_MAX, INT_MIN), Point(INT_MAX, INT_MIN + 106),
                                     Point(INT_MAX - 105, INT_MIN)},
                      ConversionCase{false, INT_MAX - 20, INT_MIN, Point(INT_MAX, INT_MIN),
                                     Point(INT_MAX, INT_MIN), Point(0, -100)},
                      ConversionCase{true, 5, 6, Point(INT_MAX, INT_MIN), Point(INT_MAX, INT_MIN + 106),
                                     Point(INT_MAX - 105, INT_MIN)},
                      ConversionCase{true, INT_MIN, INT_MIN, Point(INT_MIN, -1), Point(INT_MIN, INT_MIN + 99),
                                     Point(-100, INT_MAX - 100)}));

TEST_F(FormTest, ClientSizeSaturates) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Rect(0, 0, 10, 10));
  panel->SetBorderStyle(bsSingle);  // a window frame: the client area is 2 smaller each way
  ASSERT_EQ(panel->GetClientWidth(), 8);
  struct Case {
    Integer value;
    Integer width;
  };
  for (const Case c : {Case{INT_MAX, INT_MAX}, Case{INT_MIN, 0}, Case{-1, 1}, Case{0, 2}}) {
    SCOPED_TRACE(c.value);
    panel->SetBounds(0, 0, 10, 10);
    panel->SetClientWidth(c.value);
    EXPECT_EQ(panel->GetWidth(), c.width);
    panel->SetBounds(0, 0, 10, 10);
    panel->SetClientHeight(c.value);
    EXPECT_EQ(panel->GetHeight(), c.width);
  }
}

TEST_F(FormTest, MouseOverAParentFindsNoChildFarAway) {
  ShowForm();
  auto* far = new TPanel(FForm);
  far->SetParent(FForm);
  far->SetBounds(INT_MIN, INT_MIN, 100, 100);
  auto* label = new TLabel(FForm);  // a child without a window, hit-tested by its parent
  label->SetParent(FForm);
  label->SetBounds(INT_MIN, INT_MIN, 100, 100);
  EXPECT_EQ(FForm->ControlAtPos(Point(5, 5), true), nullptr);
  EXPECT_EQ(FForm->ControlAtPos(Point(INT_MAX, INT_MAX), true), nullptr);
  testing::PostMouseMove(FForm, 5, 5);
  Application->ProcessMessages();
}

}  // namespace
}  // namespace vcl::ctltest
