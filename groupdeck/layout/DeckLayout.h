// Every rectangle of the deck as a value: the header rectangles, the page rectangle between
// the two stacks, and the header under a point. Built from explicit inputs, so the drawing, the
// hit test, the alignment and the slide ask one piece of arithmetic, each with the values it
// reads (the paint-time cache or the live ones), and tests build layouts without a window.
#pragma once

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

struct TDeckLayout {
  TGroupPosition Position = tgVertical;
  vcl::Integer GroupCount = 0;
  vcl::Integer ActiveIndex = -1;  // -1: every header trails
  // Header thickness as stored (0 means automatic and draws nothing); the header rectangles
  // and the hit test use it.
  vcl::Integer GroupHeight = 0;
  // The thickness in force, the font's height + 4 for an automatic setting; the page
  // rectangle uses it.
  vcl::Integer EffectiveGroupHeight = 0;
  // The control's bounds less the single border; only its extent is used. The trailing stack
  // ends where it does.
  vcl::TRect PaintRect{};
  // The control's outer size: headers span it across the stacks, and the hit test is bounded
  // by it.
  vcl::Integer Width = 0;
  vcl::Integer Height = 0;
  bool Flat = false;  // the flat frame takes one more pixel off each side of the page

  // Header `index`, in the control's coordinates; empty for an index that names no group.
  vcl::TRect GroupRect(vcl::Integer index) const;
  // The space between the two stacks, in client coordinates.
  vcl::TRect PageRect() const;
  // The header drawn under `p` (headers drawn later cover earlier ones), or -1.
  vcl::Integer GroupAtPos(const vcl::TPoint& p) const;
};

}  // namespace groupdeck
