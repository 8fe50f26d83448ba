// TCanvas: drawing with a pen, a brush and a font on a DC that the canvas borrows or makes.
//
// The canvas selects its objects into the DC lazily (on GetHandle) and remembers what each
// replaced. It puts those originals back before it lets go of the DC and whenever one of its
// objects changes, because a changed object deletes its old handle and a GDI object must never
// be deleted while selected.
#include <algorithm>
#include <memory>

#include "graphics/OffscreenGdi.h"
#include "vcl/Graphics.h"
#include "vcl/Saturate.h"

namespace vcl {

namespace {

void SelectInto(HDC dc, HGDIOBJ obj, HGDIOBJ& original, bool& selected) {
  HGDIOBJ previous = SelectObject(dc, obj);
  if (previous == nullptr) return;  // not selected: nothing to put back
  original = previous;
  selected = true;
}

void PutBack(HDC dc, HGDIOBJ& original, bool& selected) {
  if (!selected) return;
  SelectObject(dc, original);
  original = nullptr;
  selected = false;
}

}  // namespace

VCL_DEFINE_CLASS(TCanvas, TPersistent, nullptr, nullptr)

TCanvas::TCanvas() {
  auto font = std::make_unique<TFont>();
  auto pen = std::make_unique<TPen>();
  auto brush = std::make_unique<TBrush>();
  const TNotifyEvent changed(this, &TCanvas::ObjectChanged);
  font->SetOnChange(changed);
  pen->SetOnChange(changed);
  brush->SetOnChange(changed);
  FFont = font.release();
  FPen = pen.release();
  FBrush = brush.release();
}

TCanvas::~TCanvas() {
  try {
    DeselectHandles();
  } catch (...) {
    // Only a failing test hook gets here; a destructor must not throw.
  }
  delete FFont;
  delete FPen;
  delete FBrush;
}

HDC TCanvas::GetHandle() {
  if (FDc == nullptr) CreateHandle();
  if (FDc == nullptr) throw EInvalidOperation("Canvas does not allow drawing");
  // Text colour and background go with the font and brush, so raw GDI calls on the handle
  // (DrawTextExA, FillRect with the brush) draw as the canvas would.
  if (!FFontSelected) {
    SelectInto(FDc, FFont->GetHandle(), FOldFont, FFontSelected);
    SetTextColor(FDc, ColorToRGB(FFont->GetColor()));
  }
  if (!FPenSelected) SelectInto(FDc, FPen->GetHandle(), FOldPen, FPenSelected);
  if (!FBrushSelected) {
    SelectInto(FDc, FBrush->GetHandle(), FOldBrush, FBrushSelected);
    if (FBrush->GetStyle() == bsSolid) {
      SetBkColor(FDc, ColorToRGB(FBrush->GetColor()));
      SetBkMode(FDc, OPAQUE);
    } else {
      SetBkMode(FDc, TRANSPARENT);
    }
  }
  return FDc;
}

void TCanvas::SetHandle(HDC dc) {
  if (dc == FDc) return;
  DeselectHandles();
  FDc = dc;
}

void TCanvas::CreateHandle() {}

void TCanvas::DeselectHandles() {
  if (FDc == nullptr) return;
  PutBack(FDc, FOldFont, FFontSelected);
  PutBack(FDc, FOldPen, FPenSelected);
  PutBack(FDc, FOldBrush, FBrushSelected);
}

void TCanvas::ObjectChanged(TObject* sender) {
  if (FDc == nullptr) return;
  if (sender == FFont) PutBack(FDc, FOldFont, FFontSelected);
  if (sender == FPen) PutBack(FDc, FOldPen, FPenSelected);
  if (sender == FBrush) PutBack(FDc, FOldBrush, FBrushSelected);
}

void TCanvas::FillRect(const TRect& rect) {
  HDC dc = GetHandle();
  if (FBrush->GetStyle() == bsClear) return;
  ::vcl::FillRect(dc, &rect, FBrush->GetHandle());
}

void TCanvas::FrameRect(const TRect& rect) {
  HDC dc = GetHandle();
  ::vcl::FrameRect(dc, &rect, FBrush->GetHandle());
}

void TCanvas::Rectangle(Integer x1, Integer y1, Integer x2, Integer y2) {
  ::vcl::Rectangle(GetHandle(), x1, y1, x2, y2);
}

void TCanvas::MoveTo(Integer x, Integer y) {
  MoveToEx(GetHandle(), x, y, nullptr);
  FPenPos = Point(x, y);
}

void TCanvas::LineTo(Integer x, Integer y) {
  ::vcl::LineTo(GetHandle(), x, y);
  FPenPos = Point(x, y);
}

void TCanvas::TextOut(Integer x, Integer y, const String& text) {
  HDC dc = GetHandle();
  if (FBrush->GetStyle() == bsClear) {
    SetBkMode(dc, TRANSPARENT);
  } else {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ColorToRGB(FBrush->GetColor()));
  }
  SetTextColor(dc, ColorToRGB(FFont->GetColor()));
  const auto length = static_cast<Integer>(std::min<size_t>(text.size(), 0x7FFFFFFF));
  TextOutA(dc, x, y, text.data(), length);
  // The pen ends after the text, as the classic canvas leaves it.
  MoveTo(SatAdd(x, TextWidth(text)), y);
}

void TCanvas::TextRect(const TRect& rect, Integer x, Integer y, const String& text) {
  HDC dc = GetHandle();
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  FillRect(rect);  // the opaque background of a non-clear brush covers the whole rectangle
  // The text is drawn on a copy of the rectangle and copied back, which clips it to the
  // rectangle on every side without touching the DC's own clip region.
  const Integer width = SaturateInteger(Int64{rect.Right} - rect.Left);
  const Integer height = SaturateInteger(Int64{rect.Bottom} - rect.Top);
  const ScopedObject bitmap = graphics::NewBitmap(width, height);
  const ScopedMemoryDC scratch = graphics::NewMemoryDC();
  const SelectedObject held(scratch.Get(), bitmap.Get());
  BitBlt(scratch.Get(), 0, 0, width, height, dc, rect.Left, rect.Top, SRCCOPY);
  SelectObject(scratch.Get(), FFont->GetHandle());  // ends with the scratch DC
  SetBkMode(scratch.Get(), TRANSPARENT);
  SetTextColor(scratch.Get(), ColorToRGB(FFont->GetColor()));
  const auto length = static_cast<Integer>(std::min<size_t>(text.size(), 0x7FFFFFFF));
  TextOutA(scratch.Get(), SaturateInteger(Int64{x} - rect.Left), SaturateInteger(Int64{y} - rect.Top),
           text.data(), length);
  BitBlt(dc, rect.Left, rect.Top, width, height, scratch.Get(), 0, 0, SRCCOPY);
}

TSize TCanvas::TextExtent(const String& text) {
  TSize size;
  const auto length = static_cast<Integer>(std::min<size_t>(text.size(), 0x7FFFFFFF));
  if (!GetTextExtentPoint32A(GetHandle(), text.data(), length, &size)) return TSize{};
  return size;
}

Integer TCanvas::TextWidth(const String& text) { return TextExtent(text).cx; }

Integer TCanvas::TextHeight(const String& text) { return TextExtent(text).cy; }

TColor TCanvas::GetPixel(Integer x, Integer y) {
  return static_cast<TColor>(::vcl::GetPixel(GetHandle(), x, y));
}

void TCanvas::SetPixel(Integer x, Integer y, TColor color) {
  ::vcl::SetPixel(GetHandle(), x, y, ColorToRGB(color));
}

void TCanvas::Draw(Integer x, Integer y, TBitmap* bitmap) {
  if (bitmap == nullptr || bitmap->Empty()) return;
  HDC dc = GetHandle();
  BitBlt(dc, x, y, bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetCanvas()->GetHandle(), 0, 0, SRCCOPY);
}

void TCanvas::CopyRect(const TRect& dst, TCanvas* src, const TRect& srcRect) {
  if (src == nullptr) throw EInvalidArgument("CopyRect needs a source canvas");
  // No stretching: the part both rectangles have room for is copied pixel for pixel.
  const Integer width =
      SaturateInteger(std::min(Int64{dst.Right} - dst.Left, Int64{srcRect.Right} - srcRect.Left));
  const Integer height =
      SaturateInteger(std::min(Int64{dst.Bottom} - dst.Top, Int64{srcRect.Bottom} - srcRect.Top));
  if (width <= 0 || height <= 0) return;
  HDC srcDC = src->GetHandle();
  BitBlt(GetHandle(), dst.Left, dst.Top, width, height, srcDC, srcRect.Left, srcRect.Top, SRCCOPY);
}

}  // namespace vcl
