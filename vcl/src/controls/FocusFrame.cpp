// The focus rectangle of buttons and edit boxes.
#include "controls/ControlsInternal.h"

namespace vcl::detail {

void DrawFocusFrame(TCanvas* canvas, const TRect& rect) {
  if (rect.Right - rect.Left < 2 || rect.Bottom - rect.Top < 2) return;
  const TColor color = ColorToRGB(clWindowText);
  // A dot wherever the distance from the top left corner is even, as a checkerboard would.
  auto dot = [&](Integer x, Integer y) {
    if ((x - rect.Left + y - rect.Top) % 2 == 0) canvas->SetPixel(x, y, color);
  };
  for (Integer x = rect.Left; x < rect.Right; ++x) {
    dot(x, rect.Top);
    dot(x, rect.Bottom - 1);
  }
  for (Integer y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
    dot(rect.Left, y);
    dot(rect.Right - 1, y);
  }
}

}  // namespace vcl::detail
