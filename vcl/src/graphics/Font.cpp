// TFont: a font description, its cached HFONT and its published properties.
#include <algorithm>
#include <cstring>
#include <utility>

#include "vcl/Graphics.h"
#include "vcl/Saturate.h"

namespace vcl {

namespace {

// Pitch values of LOGFONTA.lfPitchAndFamily.
constexpr BYTE kDefaultPitch = 0;
constexpr BYTE kFixedPitch = 1;
constexpr BYTE kVariablePitch = 2;

// a * b / c rounded to the nearest integer, halves away from zero; c > 0.
Integer MulDiv(Integer a, Integer b, Integer c) {
  const Int64 product = Int64{a} * b;
  const Int64 half = c / 2;
  return SaturateInteger((product >= 0 ? product + half : product - half) / c);
}

struct CharsetIdent {
  Byte Value;
  const char* Name;
};

constexpr CharsetIdent kCharsetIdents[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

const TPropList* FontProps() {
  static const TPropList list = [] {
    const TTypeInfo* pitchType = MakeEnumType("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
    const TTypeInfo* styleType =
        MakeSetType("TFontStyles", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    return MakePropList(
        nullptr,
        {
            OrdProp("Charset", 0, TypeInfoFontCharset(), &TFont::GetCharset, &TFont::SetCharset),
            OrdProp("Color", 1, TypeInfoColor(), &TFont::GetColor, &TFont::SetColor),
            OrdProp("Height", 2, TypeInfoInteger(), &TFont::GetHeight, &TFont::SetHeight),
            StrProp("Name", 3, &TFont::GetName, &TFont::SetName),
            OrdProp("Pitch", 4, pitchType, &TFont::GetPitch, &TFont::SetPitch).WithDefault(fpDefault),
            // Height carries the size; writing both would make the reader apply it twice.
            OrdProp("Size", 5, TypeInfoInteger(), &TFont::GetSize, &TFont::SetSize).StoredNever(),
            OrdProp("Style", 6, styleType, &TFont::GetStyle, &TFont::SetStyle),
        });
  }();
  return &list;
}

}  // namespace

bool CharsetToIdent(Int64 charset, String& ident) {
  for (const CharsetIdent& entry : kCharsetIdents) {
    if (entry.Value == charset) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToCharset(const String& ident, Int64& charset) {
  for (const CharsetIdent& entry : kCharsetIdents) {
    if (SameText(ident, entry.Name)) {
      charset = entry.Value;
      return true;
    }
  }
  return false;
}

const TTypeInfo* TypeInfoFontCharset() {
  static const TTypeInfo* const type =
      MakeIntType("TFontCharset", TIdentMap{&CharsetToIdent, &IdentToCharset}, 0, 255);
  return type;
}

VCL_DEFINE_CLASS(TFont, TGraphicsObject, nullptr, &FontProps)

TFont::TFont() = default;

TFont::~TFont() {
  if (FHandle != nullptr) DeleteObject(FHandle);
}

void TFont::Assign(TPersistent* source) {
  auto* other = As<TFont>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (other == this || Equals(*other)) return;
  FName = other->FName;
  FHeight = other->FHeight;
  FStyle = other->FStyle;
  FCharset = other->FCharset;
  FColor = other->FColor;
  FPitch = other->FPitch;
  Changed();
}

void TFont::SetName(const String& name) {
  // The classic platform refuses an empty face name rather than creating a nameless font.
  if (name.empty() || name == FName) return;
  FName = name;
  Changed();
}

void TFont::SetHeight(Integer height) {
  if (height == FHeight) return;
  FHeight = height;
  Changed();
}

Integer TFont::GetSize() const { return SatNeg(MulDiv(FHeight, 72, GetPixelsPerInch())); }

void TFont::SetSize(Integer size) { SetHeight(SatNeg(MulDiv(size, GetPixelsPerInch(), 72))); }

void TFont::SetStyle(TFontStyles style) {
  if (style == FStyle) return;
  FStyle = style;
  Changed();
}

void TFont::SetCharset(TFontCharset charset) {
  if (charset == FCharset) return;
  FCharset = charset;
  Changed();
}

void TFont::SetColor(TColor color) {
  // The colour is no part of the HFONT (a DC's text colour carries it), so the handle stays;
  // listeners are told all the same, a canvas sets the new text colour.
  if (color == FColor) return;
  FColor = color;
  inherited::Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == FPitch) return;
  FPitch = pitch;
  Changed();
}

HFONT TFont::GetHandle() {
  if (FHandle != nullptr) return FHandle;
  LOGFONTA lf;
  lf.lfHeight = FHeight;
  lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = FStyle.Contains(fsItalic) ? 1 : 0;
  lf.lfUnderline = FStyle.Contains(fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = FStyle.Contains(fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = FCharset;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = FPitch == fpFixed      ? kFixedPitch
                        : FPitch == fpVariable ? kVariablePitch
                                               : kDefaultPitch;
  // lfFaceName holds 31 characters and its NUL; a longer name is cut there.
  const size_t length = std::min(FName.size(), static_cast<size_t>(LF_FACESIZE - 1));
  std::memcpy(lf.lfFaceName, FName.data(), length);
  lf.lfFaceName[length] = '\0';
  FHandle = CreateFontIndirectA(&lf);
  if (FHandle == nullptr) throw EOutOfResources("Out of system resources");
  return FHandle;
}

bool TFont::Equals(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle &&
         FCharset == other.FCharset && FColor == other.FColor && FPitch == other.FPitch;
}

void TFont::Changed() {
  // Listeners (a canvas that has the font selected) take the old handle out of their DCs while
  // being notified, so it is deleted only afterwards; a handle asked for meanwhile is new.
  HFONT old = std::exchange(FHandle, nullptr);
  struct DeleteOld {
    HFONT handle;
    ~DeleteOld() {
      if (handle != nullptr) DeleteObject(handle);
    }
  } deleteOld{old};
  inherited::Changed();
}

}  // namespace vcl
