// testing::Capture copies what the surface shows of a control, in 0x00BBGGRR, and leaves 0
// where the control lies outside its form's surface.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

using CaptureTest = FormTest;

TEST_F(CaptureTest, CopiesTheShownPartAndLeavesTheRestZero) {
  struct Case {
    const char* name;
    TRect bounds;    // on the 300 x 200 form
    TPoint off, on;  // capture pixels outside (x < 0: none) and inside the surface
  };
  const Case cases[] = {
      {"cut on the left and top", Rect(-10, -5, 30, 25), {5, 2}, {25, 20}},
      {"cut on the right and bottom", Rect(280, 190, 320, 220), {30, 15}, {5, 5}},
      {"whole", Rect(100, 50, 140, 80), {-1, -1}, {20, 15}},
      // As wide as the surface: its rows are one block of it.
      {"the surface's whole rows", Rect(0, 50, 300, 80), {-1, -1}, {220, 15}},
  };
  ShowForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* probe = Add<Probe>(FForm, c.bounds);
    Application->ProcessMessages();
    HDC dc = GetWindowDC(probe->GetHandle());
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    const TRect all = Rect(0, 0, c.bounds.Width(), 30);
    FillRect(dc, &all, brush);
    SetPixel(dc, c.on.X, c.on.Y, RGB(200, 100, 50));  // one marked pixel shows any shift
    DeleteObject(brush);
    ReleaseDC(probe->GetHandle(), dc);
    const testing::Image shot = testing::Capture(probe);
    ASSERT_EQ(shot.Width, c.bounds.Width());
    ASSERT_EQ(shot.Height, 30);
    EXPECT_EQ(shot.Pixel(c.on.X, c.on.Y), static_cast<TColor>(RGB(200, 100, 50)));
    EXPECT_EQ(shot.Pixel(c.on.X + 1, c.on.Y), static_cast<TColor>(RGB(10, 20, 30)));
    if (c.off.X >= 0) {
      EXPECT_EQ(shot.Pixel(c.off.X, c.off.Y), 0);
    }
    delete probe;
  }
}

// A declared size decides how much a capture asks for: past what a surface holds it is an
// error naming both sizes, not gigabytes of zeros.
TEST_F(CaptureTest, FailsPastTheLargestSurface) {
  const struct {
    TRect bounds;
    const char* message;  // "" when the capture succeeds
  } cases[] = {
      {Rect(0, 0, 300, 200000), "300 x 200000 pixels is more than a window surface holds (8192 x 8192)"},
      {Rect(0, 0, 2147483647, 10), "2147483647 x 10 pixels is more than a window surface holds"},
      {Rect(0, 0, 4, 8192), ""},
  };
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bounds.Width());
    FForm->SetBounds(0, 0, c.bounds.Width(), c.bounds.Height());
    Application->ProcessMessages();
    try {
      const testing::Image shot = testing::Capture(FForm);
      EXPECT_STREQ(c.message, "");
      EXPECT_EQ(shot.Height, 8192);
    } catch (const EOutOfResources& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
      EXPECT_NE(std::string(c.message), "");
    }
  }
}

}  // namespace
}  // namespace vcl::ctltest
