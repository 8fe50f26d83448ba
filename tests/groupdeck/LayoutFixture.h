// Layouts of a 150 x 300 control for the geometry and hit-test tables.
#pragma once

#include "groupdeck/layout/DeckLayout.h"

namespace groupdeck::test {

inline constexpr vcl::TRect kNoBorder{8, 8, 158, 308};      // a 150 x 300 deck at (8, 8)
inline constexpr vcl::TRect kSingleBorder{9, 9, 157, 307};  // the same with bsSingle

// A 150 x 300 control whose last paint left `paint` and `thickness`.
inline TDeckLayout Layout(vcl::Integer groups, vcl::Integer active, vcl::Integer thickness,
                          TGroupPosition position = tgVertical, const vcl::TRect& paint = kNoBorder,
                          bool flat = false) {
  TDeckLayout layout;
  layout.Position = position;
  layout.GroupCount = groups;
  layout.ActiveIndex = active;
  layout.GroupHeight = thickness;
  layout.EffectiveGroupHeight = thickness;
  layout.PaintRect = paint;
  layout.Width = 150;
  layout.Height = 300;
  layout.Flat = flat;
  return layout;
}

}  // namespace groupdeck::test
