// Colours, fonts, pens, brushes, canvases and bitmaps.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Windows.h"

namespace vcl {

// 0x00BBGGRR, or 0x80000000 | a COLOR_ index for a system colour.
using TColor = Integer;

constexpr TColor SysColor(Integer index) {
  return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SysColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = SysColor(COLOR_BACKGROUND);
constexpr TColor clActiveCaption = SysColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = SysColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = SysColor(COLOR_MENU);
constexpr TColor clWindow = SysColor(COLOR_WINDOW);
constexpr TColor clWindowFrame = SysColor(COLOR_WINDOWFRAME);
constexpr TColor clMenuText = SysColor(COLOR_MENUTEXT);
constexpr TColor clWindowText = SysColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = SysColor(COLOR_CAPTIONTEXT);
constexpr TColor clActiveBorder = SysColor(COLOR_ACTIVEBORDER);
constexpr TColor clInactiveBorder = SysColor(COLOR_INACTIVEBORDER);
constexpr TColor clAppWorkSpace = SysColor(COLOR_APPWORKSPACE);
constexpr TColor clHighlight = SysColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SysColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SysColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SysColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = SysColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = SysColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = SysColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = SysColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = SysColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = SysColor(COLOR_3DLIGHT);
constexpr TColor clInfoText = SysColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = SysColor(COLOR_INFOBK);

static_assert(clHighlight == static_cast<TColor>(0x8000000D) && clBtnFace == static_cast<TColor>(0x8000000F));

// Resolves a system colour through the classic colour table; RGB values pass unchanged.
COLORREF ColorToRGB(TColor color);
bool ColorToIdent(Int64 color, String& ident);  // clRed, clBtnFace, ...
bool IdentToColor(const String& ident, Int64& color);
String ColorToString(TColor color);  // the ident, or "$00BBGGRR"
TColor StringToColor(const String& text);
const TTypeInfo* TypeInfoColor();  // "TColor", an integer type with the colour idents

using TFontCharset = Byte;
// Charset identifiers of form files (ANSI_CHARSET, DEFAULT_CHARSET, RUSSIAN_CHARSET, ...).
bool CharsetToIdent(Int64 charset, String& ident);
bool IdentToCharset(const String& ident, Int64& charset);
const TTypeInfo* TypeInfoFontCharset();  // "TFontCharset", an integer type 0..255 with those idents
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TGraphicsObject : public TPersistent {
  VCL_DECLARE_CLASS(TGraphicsObject, TPersistent)
 public:
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& ev) { FOnChange = ev; }

 protected:
  virtual void Changed();  // fires OnChange

 private:
  TNotifyEvent FOnChange;
};

// A font description. Handle creates (and caches) an HFONT for the current attributes; a change
// of any attribute but the colour (which is no part of an HFONT) drops the cached handle; every
// change fires OnChange. Default: "MS Sans Serif", Height -11, DEFAULT_CHARSET, clWindowText,
// no style. An empty name is ignored.
class TFont : public TGraphicsObject {
  VCL_DECLARE_CLASS(TFont, TGraphicsObject)
 public:
  TFont();
  ~TFont() override;
  void Assign(TPersistent* source) override;  // copies every attribute

  const String& GetName() const { return FName; }
  void SetName(const String& name);
  Integer GetHeight() const { return FHeight; }
  void SetHeight(Integer height);
  Integer GetSize() const;  // points at Screen's 96 pixels per inch: -Height * 72 / 96
  void SetSize(Integer size);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TFontCharset GetCharset() const { return FCharset; }
  void SetCharset(TFontCharset charset);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  TFontPitch GetPitch() const { return FPitch; }
  void SetPitch(TFontPitch pitch);
  Integer GetPixelsPerInch() const { return 96; }
  HFONT GetHandle();
  bool Equals(const TFont& other) const;  // every attribute

 protected:
  void Changed() override;

 private:
  String FName = "MS Sans Serif";
  Integer FHeight = -11;
  TFontStyles FStyle;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TColor FColor = clWindowText;
  TFontPitch FPitch = fpDefault;
  HFONT FHandle = nullptr;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy };

class TPen : public TGraphicsObject {
  VCL_DECLARE_CLASS(TPen, TGraphicsObject)
 public:
  TPen() = default;
  ~TPen() override;
  void Assign(TPersistent* source) override;
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer width);
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle style);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode mode);
  HPEN GetHandle();

 protected:
  void Changed() override;

 private:
  TColor FColor = clBlack;
  Integer FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
  HPEN FHandle = nullptr;
};

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

class TBrush : public TGraphicsObject {
  VCL_DECLARE_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() = default;
  ~TBrush() override;
  void Assign(TPersistent* source) override;
  TColor GetColor() const { return FColor; }
  // Setting a colour while the style is bsClear makes the brush solid, as the classic brush does.
  void SetColor(TColor color);
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle style);
  HBRUSH GetHandle();

 protected:
  void Changed() override;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  HBRUSH FHandle = nullptr;
};

class TBitmap;

// Draws with its pen, brush and font on a DC. The DC comes from SetHandle or, for canvases
// that make their own (a control's, a bitmap's), from CreateHandle when Handle is first asked.
class TCanvas : public TPersistent {
  VCL_DECLARE_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  ~TCanvas() override;

  // Selects the canvas's pen, brush and font (with its text colour and the brush's background)
  // into the DC; raises EInvalidOperation "Canvas does not allow drawing" when there is no DC.
  HDC GetHandle();
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return FDc != nullptr; }

  TFont* GetFont() const { return FFont; }
  void SetFont(TFont* font) { FFont->Assign(font); }
  TPen* GetPen() const { return FPen; }
  void SetPen(TPen* pen) { FPen->Assign(pen); }
  TBrush* GetBrush() const { return FBrush; }
  void SetBrush(TBrush* brush) { FBrush->Assign(brush); }

  void FillRect(const TRect& rect);                                // with the brush; nothing for bsClear
  void FrameRect(const TRect& rect);                               // one-pixel outline in the brush colour
  void Rectangle(Integer x1, Integer y1, Integer x2, Integer y2);  // pen outline, brush inside
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void MoveTo(Integer x, Integer y);
  void LineTo(Integer x, Integer y);
  void TextOut(Integer x, Integer y, const String& text);                      // background per brush style
  void TextRect(const TRect& rect, Integer x, Integer y, const String& text);  // clipped to rect
  TSize TextExtent(const String& text);
  Integer TextWidth(const String& text);
  Integer TextHeight(const String& text);
  TColor GetPixel(Integer x, Integer y);
  void SetPixel(Integer x, Integer y, TColor color);
  void Draw(Integer x, Integer y, TBitmap* bitmap);
  // No stretching: the part both rectangles have room for is copied pixel for pixel.
  void CopyRect(const TRect& dst, TCanvas* src, const TRect& srcRect);
  TPoint GetPenPos() const { return FPenPos; }

 protected:
  virtual void CreateHandle();  // canvases that own a DC make it here
  void DeselectHandles();       // puts the DC's original objects back

 private:
  void ObjectChanged(TObject* sender);
  HDC FDc = nullptr;
  TFont* FFont;
  TPen* FPen;
  TBrush* FBrush;
  HGDIOBJ FOldFont = nullptr, FOldPen = nullptr, FOldBrush = nullptr;
  bool FFontSelected = false, FPenSelected = false, FBrushSelected = false;
  TPoint FPenPos;
};

// A 32-bit device-dependent bitmap with its own memory-DC canvas.
class TBitmap : public TPersistent {
  VCL_DECLARE_CLASS(TBitmap, TPersistent)
 public:
  TBitmap();
  ~TBitmap() override;
  void Assign(TPersistent* source) override;

  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer width);  // negative sizes are treated as 0
  Integer GetHeight() const { return FHeight; }
  void SetHeight(Integer height);
  void SetSize(Integer width, Integer height);
  TCanvas* GetCanvas();
  HBITMAP GetHandle();  // nullptr while the bitmap is empty
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  // Pixels as 0x00BBGGRR, row by row; clNone outside the bitmap.
  TColor GetPixel(Integer x, Integer y);
  // All the pixels at once, row by row from the top, as GetPixel gives them: for code that reads
  // every pixel (a glyph drawn without its transparent colour).
  std::vector<TColor> GetPixels() const;

  // Raise EInvalidGraphic with a clear message on failure; the target file is written to a
  // temporary name and renamed into place, so a failed save leaves the old file.
  void SaveToFile(const String& path);  // by extension: .png or .bmp
  void SaveToPng(const String& path);
  void SaveToBmp(const String& path);
  void LoadFromFile(const String& path);  // BMP (1, 4, 8, 16, 24 or 32 bit, RLE4/8); unchanged on failure
  // A BMP or PNG file held in memory; raises EInvalidGraphic (the bitmap unchanged) for other
  // bytes. A PNG's pixels less than half opaque are reported by IsTransparentAt.
  void LoadFromBytes(const String& bytes);
  bool IsTransparentAt(Integer x, Integer y) const;

  // The bitmap in a form file (Glyph.Data): a 4-byte size and a BMP file. The bytes read are
  // given back while the pixels are still the ones they decoded to, so a 4-bit glyph read from a
  // file is written as it was; a changed bitmap is written as a 24-bit BMP.
  String GetData() const;
  void SetData(const String& data);  // "" empties the bitmap

 private:
  class TBitmapCanvas;
  // Resizing keeps the pixels of the overlap; the new area is white.
  void Resize(Integer width, Integer height);
  // A new bitmap of the given size holding this one's pixels where both overlap, white elsewhere.
  HBITMAP CopyPixels(Integer width, Integer height);
  // Takes over `handle` (nullptr for an empty bitmap) and frees the previous one.
  void Adopt(HBITMAP handle, Integer width, Integer height);
  Integer FWidth = 0, FHeight = 0;
  HBITMAP FHandle = nullptr;
  TCanvas* FCanvas = nullptr;
  String FKeptData;                        // the form-file bytes last read
  std::vector<std::uint32_t> FKeptPixels;  // what they decoded to
  std::vector<bool> FTransparent;          // per pixel, from a PNG's alpha; empty: all opaque
};

// What a TImage shows: a graphic of a class named in its form-file data (Picture.Data: the class
// name as a short string, then the graphic's own data). TBitmap and PNG (TPngImage, TPNGObject)
// are decoded into Bitmap; any other class is kept as read and shows nothing. The bytes read
// are given back while the bitmap's pixels are unchanged.
class TPicture : public TPersistent {
  VCL_DECLARE_CLASS(TPicture, TPersistent)
 public:
  TPicture();
  ~TPicture() override;
  void Assign(TPersistent* source) override;
  TBitmap* GetBitmap() const { return FBitmap; }
  String GetGraphicClassName() const { return FClassName; }
  bool HasGraphic() const { return !FClassName.empty(); }
  Integer GetWidth() const { return FBitmap->GetWidth(); }
  Integer GetHeight() const { return FBitmap->GetHeight(); }
  String GetData() const;
  void SetData(const String& data);       // raises EInvalidGraphic for data it cannot parse
  void LoadFromFile(const String& path);  // BMP or PNG
  std::function<void()> OnChange;

 private:
  void Changed();
  TBitmap* FBitmap;
  String FClassName;
  String FKeptData;
  std::vector<std::uint32_t> FKeptPixels;
};

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vcl
