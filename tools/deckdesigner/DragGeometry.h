// The arithmetic of moving and sizing a control in the designer, apart from any window: the
// grid, the handles, and the alignment guides to the edges of the control's siblings. All
// rectangles are in the coordinates of the control's parent.
#pragma once

#include <vcl/Windows.h>

#include <vector>

namespace deckdesigner {

constexpr vcl::Integer kGridSize = 8;
// An edge this close to a sibling's edge snaps to it instead of to the grid.
constexpr vcl::Integer kGuideReach = 4;

// The selection frame's handles, row by row: the top three, the middle two, the bottom three.
enum class TGrab { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

// A line along which the dragged rectangle lines up with a sibling: x = At from From to To
// (Vertical), or y = At.
struct TGuide {
  bool Vertical = true;
  vcl::Integer At = 0, From = 0, To = 0;
  bool operator==(const TGuide&) const = default;
};

struct TSnapped {
  vcl::TRect Rect;
  std::vector<TGuide> Guides;
};

vcl::Integer SnapToGrid(vcl::Integer value);

// `start` moved by `delta`. With `snap`, a vertical edge that comes within kGuideReach of a
// sibling's vertical edge goes onto it, else the left edge goes to the grid (the same for the
// horizontal edges); the size never changes.
TSnapped SnapMove(vcl::TRect start, vcl::TPoint delta, const std::vector<vcl::TRect>& siblings, bool snap);
// `start` with the edges of `grab` moved by `delta`, each snapped as in SnapMove; never smaller
// than one pixel each way (an edge stops at the opposite one).
TSnapped SnapSize(vcl::TRect start, TGrab grab, vcl::TPoint delta, const std::vector<vcl::TRect>& siblings,
                  bool snap);
// The guides of `rect`: each sibling edge its own edges lie on.
std::vector<TGuide> GuidesOf(const vcl::TRect& rect, const std::vector<vcl::TRect>& siblings);

}  // namespace deckdesigner
