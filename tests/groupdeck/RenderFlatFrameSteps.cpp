// A flat deck drawn in steps — a slide, the focus leaving, the mouse over a header — looks as
// the same state painted afresh: the frame's rings stay on top of the headers, and a slide
// leaves nothing of the old picture around the inset page.
#include <vcl/StdCtrls.h>

#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

enum class Step { kSlideDown, kSlideUp, kFocusLeaves, kMouseOverHeader };

struct StepCase {
  Step step;
  const char* name;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FlatDeckInStepsTest : public DeckOnForm, public ::testing::WithParamInterface<StepCase> {
 protected:
  // Everything invalidated, the frame included, and painted at once.
  vcl::testing::Image Repainted() {
    RedrawWindow(deck->GetHandle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return Shot();
  }
  // Client coordinates of the middle of header `index`.
  TPoint HeaderMiddle(Integer index) {
    const TRect g = deck->GetGroupRect(index);
    return Point((g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2);
  }
};

// The window coordinates where two pictures of the 150 x 300 deck differ, "" when none do.
// `ringsOnly` looks at the frame's three rings alone.
std::string Differences(const vcl::testing::Image& a, const vcl::testing::Image& b, bool ringsOnly) {
  std::string where;
  int count = 0;
  for (Integer y = 0; y < a.Height; ++y)
    for (Integer x = 0; x < a.Width; ++x) {
      const bool ring = x < 3 || y < 3 || x >= a.Width - 3 || y >= a.Height - 3;
      if ((ringsOnly && !ring) || a.Pixel(x, y) == b.Pixel(x, y)) continue;
      if (++count <= 5) where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return count == 0 ? "" : std::to_string(count) + " pixels, at" + where + (count > 5 ? " ..." : "");
}

TEST_P(FlatDeckInStepsTest, LooksAsTheSameStatePaintedAfresh) {
  const StepCase& c = GetParam();
  auto* other = new TEdit(form);  // somewhere for the focus to go
  other->SetParent(form);
  other->SetBounds(200, 8, 100, 21);
  deck->SetFlat(true);  // bsNone already: no frame computed, all three rings on the client area
  deck->SetColor(clWindow);
  deck->SetHotTrack(c.step == Step::kMouseOverHeader);
  deck->SetKeyboardNavigation(true);
  deck->SetScrollSpeed(7);
  AddGroups(4);
  deck->SetActiveGroupIndex(c.step == Step::kSlideUp ? 3 : 0);
  Application->ProcessMessages();
  switch (c.step) {
    case Step::kSlideDown:
    case Step::kSlideUp: {
      // Two headers' worth: the old picture passes the page's inset edge on its way.
      const TPoint target = HeaderMiddle(c.step == Step::kSlideUp ? 1 : 2);
      Click(mbLeft, target.X, target.Y);
      break;
    }
    case Step::kFocusLeaves:
      Click(mbLeft, HeaderMiddle(0).X, HeaderMiddle(0).Y);
      ASSERT_TRUE(deck->Focused());
      other->SetFocus();
      break;
    case Step::kMouseOverHeader:
      MoveTo(HeaderMiddle(2).X, HeaderMiddle(2).Y);
      break;
  }
  Application->ProcessMessages();
  const vcl::testing::Image stepwise = Shot();
  // The hot header's caption is plain after a repaint until the mouse moves again, by design.
  EXPECT_EQ(Differences(stepwise, Repainted(), c.step == Step::kMouseOverHeader), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, FlatDeckInStepsTest,
                         ::testing::Values(StepCase{Step::kSlideDown, "slide down"},
                                           StepCase{Step::kSlideUp, "slide up"},
                                           StepCase{Step::kFocusLeaves, "focus leaves"},
                                           StepCase{Step::kMouseOverHeader, "mouse over a header"}));

}  // namespace
}  // namespace groupdeck::render_test
