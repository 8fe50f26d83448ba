// The classic (pre-theme) desktop colour scheme, and the stock brushes made from it.
#include "gdi/GdiSyscolors.h"

#include <array>
#include <memory>

#include "gdi/GdiObjects.h"

namespace vcl::win32 {
namespace {

// The table ends at COLOR_INFOBK; an entry past it would need this count raised, or the constant
// evaluation below fails to compile.
constexpr int kColorCount = COLOR_INFOBK + 1;

// Entries are set by index, so their order here is free; an index left out stays 0, which is
// black.
constexpr std::array<COLORREF, kColorCount> kClassicColors = [] {
  std::array<COLORREF, kColorCount> c{};
  c[COLOR_SCROLLBAR] = RGB(192, 192, 192);
  c[COLOR_BACKGROUND] = RGB(0, 128, 128);
  c[COLOR_ACTIVECAPTION] = RGB(0, 0, 128);
  c[COLOR_INACTIVECAPTION] = RGB(128, 128, 128);
  c[COLOR_MENU] = RGB(192, 192, 192);
  c[COLOR_WINDOW] = RGB(255, 255, 255);
  c[COLOR_WINDOWFRAME] = RGB(0, 0, 0);
  c[COLOR_MENUTEXT] = RGB(0, 0, 0);
  c[COLOR_WINDOWTEXT] = RGB(0, 0, 0);
  c[COLOR_CAPTIONTEXT] = RGB(255, 255, 255);
  c[COLOR_ACTIVEBORDER] = RGB(192, 192, 192);
  c[COLOR_INACTIVEBORDER] = RGB(192, 192, 192);
  c[COLOR_APPWORKSPACE] = RGB(128, 128, 128);
  c[COLOR_HIGHLIGHT] = RGB(0, 0, 128);
  c[COLOR_HIGHLIGHTTEXT] = RGB(255, 255, 255);
  c[COLOR_BTNFACE] = RGB(192, 192, 192);
  c[COLOR_BTNSHADOW] = RGB(128, 128, 128);
  c[COLOR_GRAYTEXT] = RGB(128, 128, 128);
  c[COLOR_BTNTEXT] = RGB(0, 0, 0);
  c[COLOR_INACTIVECAPTIONTEXT] = RGB(192, 192, 192);
  c[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
  c[COLOR_3DDKSHADOW] = RGB(0, 0, 0);
  c[COLOR_3DLIGHT] = RGB(192, 192, 192);  // classic scheme: the light edge is the face colour
  c[COLOR_INFOTEXT] = RGB(0, 0, 0);
  // Stored with red in the lowest byte: 0x00E1FFFF.
  c[COLOR_INFOBK] = RGB(255, 255, 225);
  return c;
}();

}  // namespace

bool IsSystemColorIndex(int index) { return index >= 0 && index < kColorCount; }

// 0 is also the real value of the black entries, so only IsSystemColorIndex tells a bad index from
// black.
COLORREF SystemColor(int index) { return IsSystemColorIndex(index) ? kClassicColors[index] : 0; }

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

COLORREF GetSysColor(Integer index) { return SystemColor(index); }

HBRUSH GetSysColorBrush(Integer index) {
  // Checked before the array is touched; SystemColor's 0 would otherwise pass for a black brush.
  if (!IsSystemColorIndex(index)) return nullptr;
  // One brush per index, made on the first request and kept in this array, so later calls for that
  // index return the same handle.
  static std::array<HBRUSH, kColorCount> brushes{};
  // A reference, so that the assignment below fills the kept slot.
  HBRUSH& brush = brushes[static_cast<std::size_t>(index)];
  if (brush == nullptr) {
    LOGBRUSH lb;
    lb.lbColor = SystemColor(index);
    brush = AddObject(std::make_unique<Brush>(lb), /*stock=*/true);
  }
  return brush;
}

}  // namespace vcl
