// The DC's text and background attributes.
#include "gdi/GdiDc.h"

namespace vcl {

using namespace win32;

namespace {

// Sets one of the DC's two colours (24 bits of it kept) and answers the one it replaces, or
// CLR_INVALID for a stale handle.
COLORREF ReplaceColor(HDC dc, COLORREF DeviceContext::*color, COLORREF value) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  COLORREF previous = context->*color;
  context->*color = value & 0xFFFFFF;
  return previous;
}

COLORREF ReadColor(HDC dc, COLORREF DeviceContext::*color) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->*color : CLR_INVALID;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) { return ReplaceColor(dc, &DeviceContext::textColor, color); }
COLORREF GetTextColor(HDC dc) { return ReadColor(dc, &DeviceContext::textColor); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return ReplaceColor(dc, &DeviceContext::bkColor, color); }
COLORREF GetBkColor(HDC dc) { return ReadColor(dc, &DeviceContext::bkColor); }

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
