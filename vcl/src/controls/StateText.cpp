// Text as controls and menus show it: in its colour when enabled, engraved when not.
#include "controls/ControlsInternal.h"

namespace vcl::detail {

void DrawStateText(HDC dc, const String& text, TRect rect, UINT flags, bool enabled, TColor color) {
  SetBkMode(dc, TRANSPARENT);
  const auto length = static_cast<Integer>(text.size());
  if (enabled) {
    SetTextColor(dc, ColorToRGB(color));
    DrawTextA(dc, text.c_str(), length, &rect, flags);
    return;
  }
  TRect shifted = rect;
  OffsetRect(&shifted, 1, 1);
  SetTextColor(dc, ColorToRGB(clBtnHighlight));
  DrawTextA(dc, text.c_str(), length, &shifted, flags);
  SetTextColor(dc, ColorToRGB(clBtnShadow));
  DrawTextA(dc, text.c_str(), length, &rect, flags);
}

}  // namespace vcl::detail
