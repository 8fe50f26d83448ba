// TColor: resolving system colours, and the identifiers form files use for colours.
#include <cstdint>
#include <cstdio>
#include <limits>

#include "vcl/Graphics.h"

namespace vcl {

namespace {

// Converts colours between their 32-bit value, the COLORREF that GDI takes and the text of form
// files. One constant table serves both directions and is searched from the top, by value for
// writing and by name for reading. Text goes through the names first and falls back to a number,
// so whatever ColorToString writes can be read back by StringToColor. The property system reaches
// the same two lookups through the type info.
struct ColorIdent {
  TColor Value;
  const char* Name;
};

// The names form files write. A value listed twice (the clLtGray/clDkGray aliases) is written
// with its first name, so those two are only ever read.
constexpr ColorIdent kColorIdents[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

// A colour may arrive as its signed 32-bit value or as the same bits read unsigned
// (0x8000000F for clBtnFace); both mean the same TColor.
bool NormalizeColor(Int64 value, TColor& color) {
  if (value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max()) {
    color = static_cast<TColor>(value);
    return true;
  }
  // Just values above the signed maximum are left to accept here: 2147483663 (0x8000000F) wraps to
  // -2147483633. Anything outside both ranges is refused and `color` keeps its value.
  if (value > 0 && value <= Int64{std::numeric_limits<std::uint32_t>::max()}) {
    color = static_cast<TColor>(static_cast<std::uint32_t>(value));
    return true;
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Integer text as form files and property editors write it: decimal with an optional sign, or
// hexadecimal after '$' or "0x" (up to 8 digits, read as the 32-bit pattern).
bool ParseColorNumber(const String& text, TColor& color) {
  size_t i = 0;
  bool negative = false;
  // The sign is taken before the prefix, so "-$10" is read as hexadecimal and gives -16.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Text that ends after its sign or prefix, such as "", "-" or "$", has no digits and is refused.
  if (i == text.size()) return false;
  Int64 value = 0;
  for (; i < text.size(); ++i) {
    const int digit = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return false;
    value = value * (hex ? 16 : 10) + digit;
    // Checking after each digit keeps `value` within 32 bits before the next multiplication, so
    // the Int64 cannot overflow however long the text is.
    if (value > Int64{std::numeric_limits<std::uint32_t>::max()}) return false;
  }
  if (hex) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Negating the unsigned bits wraps instead of overflowing: "-$1" becomes 0xFFFFFFFF, the
    // colour -1.
    color = static_cast<TColor>(negative ? 0u - bits : bits);
    return true;
  }
  if (negative) value = -value;
  // Decimal text must fit the signed range: "2147483648" fails here, while "$80000000" has already
  // been accepted above as a bit pattern.
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    return false;
  color = static_cast<TColor>(value);
  return true;
}

}  // namespace

COLORREF ColorToRGB(TColor color) {
  // A negative value has its top bit set and carries a system colour index in its low byte:
  // 0x8000000F asks GetSysColor for index 15.
  if (color < 0) return GetSysColor(static_cast<Integer>(static_cast<std::uint32_t>(color) & 0xFFu));
  return static_cast<COLORREF>(color);
}

bool ColorToIdent(Int64 value, String& ident) {
  TColor color;
  if (!NormalizeColor(value, color)) return false;
  for (const ColorIdent& entry : kColorIdents) {
    if (entry.Value == color) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(const String& ident, Int64& value) {
  for (const ColorIdent& entry : kColorIdents) {
    if (SameText(ident, entry.Name)) {
      value = entry.Value;
      return true;
    }
  }
  return false;
}

String ColorToString(TColor color) {
  String ident;
  if (ColorToIdent(color, ident)) return ident;
  char text[16];
  // The cast prints a negative colour as its bit pattern, so -1 gives "$FFFFFFFF", which
  // ParseColorNumber turns back into -1. Ten bytes with the NUL fit the buffer.
  std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(color));
  return text;
}

TColor StringToColor(const String& text) {
  Int64 value = 0;
  if (IdentToColor(text, value)) return static_cast<TColor>(value);
  TColor color = 0;
  if (!ParseColorNumber(text, color)) throw EConvertError("'" + text + "' is not a valid integer value");
  return color;
}

const TTypeInfo* TypeInfoColor() {
  // Built on the first call and shared afterwards. The range covers every Integer because system
  // colours are negative.
  static const TTypeInfo* const type =
      MakeIntType("TColor", TIdentMap{&ColorToIdent, &IdentToColor}, std::numeric_limits<Integer>::min(),
                  std::numeric_limits<Integer>::max());
  return type;
}

}  // namespace vcl
