// The DC's text and background attributes.
#include "gdi/GdiDc.h"

namespace vcl {

using namespace win32;

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  COLORREF previous = context->textColor;
  context->textColor = color & 0xFFFFFF;
  return previous;
}

COLORREF GetTextColor(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  COLORREF previous = context->bkColor;
  context->bkColor = color & 0xFFFFFF;
  return previous;
}

COLORREF GetBkColor(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->bkColor : CLR_INVALID;
}

Integer SetBkMode(HDC dc, Integer mode) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  Integer previous = context->bkMode;
  context->bkMode = mode;
  return previous;
}

Integer GetBkMode(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->bkMode : 0;
}

UINT SetTextAlign(HDC dc, UINT align) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return 0xFFFFFFFF;  // GDI_ERROR
  UINT previous = context->textAlign;
  context->textAlign = align;
  return previous;
}

}  // namespace vcl
