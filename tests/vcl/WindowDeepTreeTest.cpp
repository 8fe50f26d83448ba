// Deeply nested windows: a form of panels nested in panels, each with a button, as form files
// make them. Laying the nest out must cost work per window, not per window and ancestor.
#include <cstdint>
#include <vector>

#include "WindowFixture.h"
#include "windowing/WindowTable.h"

namespace vcl::wmtest {
namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);

struct Nest {
  HWND top = nullptr;
  std::vector<HWND> panels;   // outermost first
  std::vector<HWND> buttons;  // one per panel, at its corner
};

class DeepTree : public WindowTest {
 protected:
  // Panels nested `depth` deep on a shown 400 x 300 window, each with a button, then laid out
  // from the outside in as alignment does: each panel fills its parent less a 1-pixel margin.
  // Returns the origin derivations the layout took.
  std::uint64_t MakeAndLayOut(Integer depth, Nest& nest) {
    nest.top = Create(kTop, Rect(0, 0, 400, 300));
    HWND parent = nest.top;
    for (Integer i = 0; i < depth; ++i) {
      HWND panel = Create(kChild | WS_CLIPCHILDREN, Rect(0, 0, 10, 10), parent);
      nest.buttons.push_back(Create(kChild, Rect(0, 0, 4, 4), panel));
      nest.panels.push_back(panel);
      parent = panel;
    }
    Drain();
    const std::uint64_t before = win32::wm::OriginDerivations();
    for (Integer i = 0; i < depth; ++i) {
      SetWindowPos(nest.panels[i], nullptr, 1, 1, 398 - 2 * i, 298 - 2 * i, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return win32::wm::OriginDerivations() - before;
  }
};

TEST_F(DeepTree, LayingOutANestGrowsWithTheSquareOfItsDepth) {
  std::uint64_t work[2] = {};
  const Integer depths[2] = {30, 60};
  for (int k = 0; k < 2; ++k) {
    Nest nest;
    work[k] = MakeAndLayOut(depths[k], nest);
    Drain();
    // The innermost button is where the nest puts it: panel i's client corner is at (i + 1, i + 1).
    const Integer at = depths[k];
    Fill(nest.buttons.back(), Rect(0, 0, 4, 4), kGreen);
    EXPECT_EQ(SurfacePixel(nest.top, at + 1, at + 1), kGreen) << depths[k];
    EXPECT_EQ(WindowFromPoint(TPoint{at + 1, at + 1}), nest.buttons.back()) << depths[k];
    DestroyWindow(nest.top);
  }
  // Each of the N moves places the windows below the moved one anew: N^2 work, 4 times as
  // much at twice the depth. Walking every window's ancestors for each is N^4 (16 times).
  ASSERT_GT(work[0], 0u);
  EXPECT_LE(static_cast<double>(work[1]) / static_cast<double>(work[0]), 5.0)
      << work[0] << " derivations at depth " << depths[0] << ", " << work[1] << " at " << depths[1];
}

}  // namespace
}  // namespace vcl::wmtest
