// What the designer draws while a drag is on: the outline of each rectangle being moved or
// sized, the alignment guides to its siblings, and the rubber band. Thin windows above
// everything else on the form, owned by nobody, so the form file never sees them. Rectangles
// and guides are in the form's client coordinates.
#pragma once

#include <vcl/Controls.h>

#include <vector>

#include "DragGeometry.h"

namespace deckdesigner {

class TDragFeedback {
 public:
  static constexpr vcl::TColor kOutlineColor = vcl::clBlack;
  static constexpr vcl::TColor kGuideColor = 0x00E06010;  // a clear blue, seen on any face colour
  static constexpr vcl::TColor kBandColor = vcl::clNavy;

  explicit TDragFeedback(vcl::TWinControl* form) : FForm(form) {}
  ~TDragFeedback();
  TDragFeedback(const TDragFeedback&) = delete;
  TDragFeedback& operator=(const TDragFeedback&) = delete;

  void ShowDrag(const std::vector<vcl::TRect>& outlines, const std::vector<TGuide>& guides);
  void ShowBand(const vcl::TRect& band);
  void Hide();

  const std::vector<vcl::TRect>& Outlines() const { return FOutlines; }
  const std::vector<TGuide>& Guides() const { return FGuides; }
  bool IsFeedback(const vcl::TControl* control) const;

 private:
  void Line(size_t& next, vcl::TRect rect, vcl::TColor color);
  void Frame(size_t& next, const vcl::TRect& rect, vcl::TColor color);
  void HideFrom(size_t next);

  vcl::TWinControl* FForm;
  std::vector<vcl::TCustomControl*> FLines;  // a pool, shown as needed
  std::vector<vcl::TRect> FOutlines;
  std::vector<TGuide> FGuides;
};

}  // namespace deckdesigner
