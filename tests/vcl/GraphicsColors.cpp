// Colours: system colour resolution, identifiers, text forms and the TColor type.
#include <gtest/gtest.h>
#include <vcl/Graphics.h>

namespace vcl {
namespace {

// Checks how a colour value moves between its forms: an RGB value for GDI, an identifier such as
// clBtnFace, and number text. Most tests run a table of cases through one conversion, and the
// identifier and charset tests convert back again to show that nothing is lost. A name is
// preferred when writing, with hexadecimal as the fallback, and reading accepts either. The type
// information tests reach the same conversions through function pointers, as a caller that knows
// only the type would.
struct RgbCase {
  TColor color;
  // COLORREF keeps red in the lowest byte, so clRed is 0x0000FF and 0x800000 is a dark blue.
  COLORREF rgb;
};

TEST(GraphicsColors, ColorToRgbResolvesSystemColoursAndPassesRgb) {
  const RgbCase cases[] = {
      {clBtnFace, 0xC0C0C0},    {clHighlight, 0x800000},    {clInactiveBorder, 0xC0C0C0},
      {clBtnShadow, 0x808080},  {clBtnHighlight, 0xFFFFFF}, {cl3DDkShadow, 0x000000},
      {clWindowText, 0x000000}, {clRed, 0x0000FF},          {static_cast<TColor>(0x00123456), 0x123456},
      {clNone, 0x1FFFFFFF},  // not a system colour: passed through unchanged, as classic code expects
  };
  for (const RgbCase& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << ColorToString(c.color);
}

struct IdentCase {
  TColor color;
  const char* name;
};

// Mixes plain colours, special values and system colours, since each kind has to survive the round
// trip. Aliases do not belong here: they are written back under another name and have their own
// test.
constexpr IdentCase kIdents[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clNavy, "clNavy"},
    {clSilver, "clSilver"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clWindowText, "clWindowText"},
    {clInactiveBorder, "clInactiveBorder"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {clInfoBk, "clInfoBk"},
};

TEST(GraphicsColors, IdentsRoundTrip) {
  for (const IdentCase& c : kIdents) {
    // ASSERT ends the test at the first failed lookup, so the output values are compared only
    // after a success.
    String ident;
    ASSERT_TRUE(ColorToIdent(c.color, ident)) << c.name;
    EXPECT_EQ(ident, c.name);
    Int64 value = 0;
    ASSERT_TRUE(IdentToColor(LowerCase(c.name), value)) << c.name;  // matching ignores case
    EXPECT_EQ(value, c.color) << c.name;
    EXPECT_EQ(ColorToString(c.color), c.name);
    EXPECT_EQ(StringToColor(c.name), c.color);
  }
}

TEST(GraphicsColors, SystemColourGivenAsUnsignedBitsFindsItsIdent) {
  String ident;
  // As an Int64 this is the positive number 2147483663, while the same 32 bits in a signed colour
  // are -2147483633. The lookup has to match them as the same colour.
  ASSERT_TRUE(ColorToIdent(Int64{0x8000000F}, ident));
  EXPECT_EQ(ident, "clBtnFace");
}

TEST(GraphicsColors, AliasesReadButAreWrittenWithTheClassicName) {
  Int64 value = 0;
  ASSERT_TRUE(IdentToColor("clLtGray", value));
  EXPECT_EQ(value, clSilver);
  // clLtGray and clSilver have the same value, so the reverse lookup cannot know which name was
  // read and has to settle on one.
  EXPECT_EQ(ColorToString(clLtGray), "clSilver");
  // An unknown name is reported by the result; only StringToColor turns it into an exception.
  EXPECT_FALSE(IdentToColor("clNoSuchColour", value));
}

TEST(GraphicsColors, ColoursWithoutIdentAreEightHexDigits) {
  EXPECT_EQ(ColorToString(0x00123456), "$00123456");
  EXPECT_EQ(ColorToString(0x00ABCDEF), "$00ABCDEF");
  // A system colour is its index with the top bit set: 30 is 0x1E, which gives $8000001E. This
  // index has no identifier, so the number is written.
  EXPECT_EQ(ColorToString(SysColor(30)), "$8000001E");
}

struct ParseCase {
  const char* text;
  TColor color;
};

TEST(GraphicsColors, StringToColorReadsIdentsAndNumbers) {
  // Hexadecimal is read with either prefix. $80000005 is above the signed maximum but fits in 32
  // bits, so it is taken as a bit pattern and yields a system colour.
  const ParseCase cases[] = {
      {"$00123456", 0x00123456}, {"$FF", 0xFF},    {"0x10", 0x10}, {"255", 255}, {"-1", -1},
      {"$80000005", clWindow},   {"CLRED", clRed},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
}

TEST(GraphicsColors, StringToColorRejectsOtherText) {
  // No text, a prefix without digits, an unknown name, a trailing letter, and two numbers beyond
  // 32 bits: $100000000 is 2^32, one more than the largest pattern that fits.
  for (const char* text : {"", "$", "clNope", "12a", "$100000000", "99999999999"}) {
    EXPECT_THROW(StringToColor(text), EConvertError) << text;
  }
  // The loop above has shown that this text raises; here the wording is checked, which has to
  // quote the input.
  try {
    StringToColor("clNope");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'clNope' is not a valid integer value");
  }
}

TEST(GraphicsColors, TypeInfoColorIsAnIntegerTypeWithTheColourIdents) {
  const TTypeInfo* type = TypeInfoColor();
  ASSERT_NE(type, nullptr);
  // Repeated calls return the same object, so type information can be compared by address.
  EXPECT_EQ(type, TypeInfoColor());
  EXPECT_EQ(type->Kind, tkInteger);
  EXPECT_EQ(type->Name, "TColor");
  EXPECT_EQ(type->MinValue, INT32_MIN);
  EXPECT_EQ(type->MaxValue, INT32_MAX);
  // Both function pointers are checked before they are called below.
  ASSERT_NE(type->Idents.IntToIdent, nullptr);
  ASSERT_NE(type->Idents.IdentToInt, nullptr);
  String ident;
  ASSERT_TRUE(type->Idents.IntToIdent(clBtnFace, ident));
  EXPECT_EQ(ident, "clBtnFace");
  Int64 value = 0;
  ASSERT_TRUE(type->Idents.IdentToInt("clHighlight", value));
  EXPECT_EQ(value, clHighlight);
}

TEST(GraphicsColors, CharsetIdents) {
  const std::pair<Int64, const char*> cases[] = {{ANSI_CHARSET, "ANSI_CHARSET"},
                                                 {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
                                                 {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
                                                 {255, "OEM_CHARSET"}};
  for (const auto& [charset, name] : cases) {
    String ident;
    ASSERT_TRUE(CharsetToIdent(charset, ident)) << name;
    EXPECT_EQ(ident, name);
    // Starts outside the charset range because ANSI_CHARSET is 0: a zero left over from
    // initialisation would look like a result.
    Int64 value = -1;
    ASSERT_TRUE(IdentToCharset(name, value));
    EXPECT_EQ(value, charset);
  }
  String ident;
  // An unnamed charset number gives false, so the caller has to fall back to the number.
  EXPECT_FALSE(CharsetToIdent(3, ident));
  EXPECT_EQ(TypeInfoFontCharset()->Name, "TFontCharset");
  EXPECT_EQ(TypeInfoFontCharset()->MaxValue, 255);
}

}  // namespace
}  // namespace vcl
