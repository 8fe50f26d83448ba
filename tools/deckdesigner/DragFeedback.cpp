/*
 * Builds every picture from a pool of one-colour blocks, one block to a line. A show call starts
 * counting at block 0, takes the next block for each line it draws, and then hides the blocks the
 * count did not reach, so nothing of a longer earlier picture stays behind. The pool grows when it
 * runs out and shrinks only in the destructor, which deletes the blocks.
 */
#include "DragFeedback.h"

#include <algorithm>

#include "DesignerBlock.h"

namespace deckdesigner {

using namespace vcl;

TDragFeedback::~TDragFeedback() {
  for (auto* line : FLines) delete line;
}

bool TDragFeedback::IsFeedback(const TControl* control) const {
  return std::find(FLines.begin(), FLines.end(), control) != FLines.end();
}

// `next` counts the blocks used so far in this picture. Sides are at least one pixel, so a band
// just begun still shows.
void TDragFeedback::Line(size_t& next, TRect rect, TColor color) {
  if (next == FLines.size()) FLines.push_back(NewDesignerBlock(FForm));
  ShowDesignerBlock(FLines[next++],
                    Rect(rect.Left, rect.Top, rect.Left + std::max<Integer>(1, rect.Width()),
                         rect.Top + std::max<Integer>(1, rect.Height())),
                    color);
}

// The right and bottom lines lie inside the rectangle: for Right = 50 the line covers column 49.
void TDragFeedback::Frame(size_t& next, const TRect& r, TColor color) {
  Line(next, Rect(r.Left, r.Top, r.Right, r.Top + 1), color);
  Line(next, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), color);
  Line(next, Rect(r.Left, r.Top, r.Left + 1, r.Bottom), color);
  Line(next, Rect(r.Right - 1, r.Top, r.Right, r.Bottom), color);
}

void TDragFeedback::HideFrom(size_t next) {
  for (size_t i = next; i < FLines.size(); ++i) FLines[i]->Hide();
}

void TDragFeedback::ShowDrag(const std::vector<TRect>& outlines, const std::vector<TGuide>& guides) {
  FOutlines = outlines;
  FGuides = guides;
  size_t next = 0;
  for (const TGuide& g : guides) {
    Line(next, g.Vertical ? Rect(g.At, g.From, g.At + 1, g.To) : Rect(g.From, g.At, g.To, g.At + 1),
         kGuideColor);
  }
  for (const TRect& r : outlines) Frame(next, r, kOutlineColor);
  HideFrom(next);
}

void TDragFeedback::ShowBand(const TRect& band) {
  FOutlines = {band};
  FGuides.clear();
  size_t next = 0;
  Frame(next, band, kBandColor);
  HideFrom(next);
}

void TDragFeedback::Hide() {
  FOutlines.clear();
  FGuides.clear();
  HideFrom(0);
}

}  // namespace deckdesigner
