// Brushes, pens and the stock objects.
#include <array>
#include <cstdint>
#include <memory>

#include "gdi/GdiFont.h"
#include "gdi/GdiObjects.h"
#include "gdi/GdiSyscolors.h"

namespace vcl::win32 {
namespace {

HBRUSH StockBrush(UINT style, COLORREF color) {
  LOGBRUSH lb;
  lb.lbStyle = style;
  lb.lbColor = color;
  return AddObject(std::make_unique<Brush>(lb), /*stock=*/true);
}

HPEN StockPen(Integer style, COLORREF color) {
  return AddObject(std::make_unique<Pen>(style, 1, color), /*stock=*/true);
}

}  // namespace

bool BrushColor(HBRUSH brush, COLORREF* color) {
  // Classic callers may pass COLOR_xxx + 1 instead of a brush.
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= 64 && IsSystemColorIndex(static_cast<int>(value) - 1)) {
    *color = SystemColor(static_cast<int>(value) - 1);
    return true;
  }
  Brush* b = Find<Brush>(brush);
  if (b == nullptr || b->IsNull()) return false;
  *color = b->color;
  return true;
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

HBRUSH CreateSolidBrush(COLORREF color) {
  RunFaultHook("CreateSolidBrush");
  LOGBRUSH lb;
  lb.lbColor = color;
  return AddObject(std::make_unique<Brush>(lb));
}

// Hatched brushes fill solid in their colour: no control here draws hatches.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  RunFaultHook("CreateBrushIndirect");
  if (lb == nullptr || lb->lbStyle > BS_HATCHED) return nullptr;
  return AddObject(std::make_unique<Brush>(*lb));
}

HPEN CreatePen(Integer style, Integer width, COLORREF color) {
  RunFaultHook("CreatePen");
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  return AddObject(std::make_unique<Pen>(style, width < 1 ? 1 : width, color));
}

// SYSTEM_FONT and DEFAULT_GUI_FONT are both the controls' default font.
HGDIOBJ GetStockObject(Integer index) {
  static const std::array<HGDIOBJ, 9> kBrushesAndPens = {StockBrush(BS_SOLID, RGB(255, 255, 255)),
                                                         StockBrush(BS_SOLID, RGB(192, 192, 192)),
                                                         StockBrush(BS_SOLID, RGB(128, 128, 128)),
                                                         StockBrush(BS_SOLID, RGB(64, 64, 64)),
                                                         StockBrush(BS_SOLID, RGB(0, 0, 0)),
                                                         StockBrush(BS_NULL, 0),
                                                         StockPen(PS_SOLID, RGB(255, 255, 255)),
                                                         StockPen(PS_SOLID, RGB(0, 0, 0)),
                                                         StockPen(PS_NULL, 0)};
  if (index >= 0 && index < static_cast<Integer>(kBrushesAndPens.size())) {
    return kBrushesAndPens[static_cast<std::size_t>(index)];
  }
  if (index == SYSTEM_FONT || index == DEFAULT_GUI_FONT) return DefaultGuiFont();
  return nullptr;
}

}  // namespace vcl
