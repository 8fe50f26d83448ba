// TFont: defaults, size arithmetic, change notification, the HFONT it builds, Assign and its
// published table.
#include <gtest/gtest.h>
#include <vcl/Graphics.h>

#include <cstring>
#include <functional>
#include <limits>

namespace vcl {
namespace {

// Exercises a font as a description that builds its GDI handle on request. Setters change the
// description and notify a listener, GetHandle turns it into an HFONT, and this helper asks GDI
// what that handle really contains. Height is the stored measure and Size is converted from it,
// which the rounding, limit and published table tests rely on. Handle counts taken before and
// after show when an HFONT is created, reused, replaced and deleted. The last tests reach the same
// attributes by name through the property table.
LOGFONTA Describe(HFONT font) {
  LOGFONTA lf;
  EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<Integer>(sizeof lf));
  return lf;
}

TEST(GraphicsFont, Defaults) {
  TFont font;
  EXPECT_EQ(font.GetName(), "MS Sans Serif");
  EXPECT_EQ(font.GetHeight(), -11);
  EXPECT_EQ(font.GetSize(), 8);
  EXPECT_EQ(font.GetCharset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.GetColor(), clWindowText);
  EXPECT_TRUE(font.GetStyle().Empty());
  EXPECT_EQ(font.GetPitch(), fpDefault);
}

TEST(GraphicsFont, SizeAndHeightConvertAtNinetySixPixelsPerInch) {
  // Size -> Height rounds to the nearest pixel, Height -> Size to the nearest point.
  const std::pair<Integer, Integer> sizeToHeight[] = {{8, -11}, {10, -13}, {12, -16}, {1, -1}, {-8, 11}};
  for (const auto& [size, height] : sizeToHeight) {
    TFont font;
    font.SetSize(size);
    EXPECT_EQ(font.GetHeight(), height) << size;
  }
  // The way back is -Height * 72 / 96: -11 gives 8.25 and so 8, -13 gives 9.75 and so 10. The half
  // case 14 gives -10.5 and rounds away from zero to -11.
  const std::pair<Integer, Integer> heightToSize[] = {{-11, 8}, {-13, 10}, {-16, 12}, {-1, 1}, {14, -11}};
  for (const auto& [height, size] : heightToSize) {
    TFont font;
    font.SetHeight(height);
    EXPECT_EQ(font.GetSize(), size) << height;
  }
}

TEST(GraphicsFont, ExtremeSizesSaturateInsteadOfOverflowing) {
  constexpr Integer kMax = std::numeric_limits<Integer>::max();
  constexpr Integer kMin = std::numeric_limits<Integer>::min();
  TFont font;
  font.SetSize(kMax);
  // The exact result is a third larger than the integer range, so it stops at the limit. The limit
  // is -kMax and not kMin, which keeps it symmetric.
  EXPECT_EQ(font.GetHeight(), -kMax);
  font.SetSize(kMin);
  EXPECT_EQ(font.GetHeight(), kMax);
  // Negating kMin does not fit an Integer, so the conversion needs a wider type even though its
  // result fits.
  font.SetHeight(kMin);
  EXPECT_EQ(font.GetSize(), 1610612736);  // 2^31 * 72 / 96
}

struct SetterCase {
  // Printed on failure, as the function itself cannot be.
  const char* name;
  std::function<void(TFont&)> change;
};

TEST(GraphicsFont, EveryRealChangeNotifiesOnceAndRepeatsNotifyNothing) {
  // Each value differs from the default, or the first call would change nothing and the count
  // would stay at 0. Size 20 works by moving the height from -11 to -27.
  const SetterCase cases[] = {
      {"Name", [](TFont& f) { f.SetName("Arial"); }},
      {"Height", [](TFont& f) { f.SetHeight(-20); }},
      {"Size", [](TFont& f) { f.SetSize(20); }},
      {"Style",
       [](TFont& f) {
         f.SetStyle({fsBold, fsItalic});
       }},
      {"Charset", [](TFont& f) { f.SetCharset(RUSSIAN_CHARSET); }},
      {"Color", [](TFont& f) { f.SetColor(clRed); }},
      {"Pitch", [](TFont& f) { f.SetPitch(fpFixed); }},
  };
  for (const SetterCase& c : cases) {
    // A new font per case, so an earlier change cannot hide a later one.
    TFont font;
    int changes = 0;
    font.SetOnChange(TNotifyEvent([&](TObject* sender) {
      EXPECT_EQ(sender, &font);
      ++changes;
    }));
    c.change(font);
    EXPECT_EQ(changes, 1) << c.name;
    // The same setter with the same value must compare first and stay silent.
    c.change(font);
    EXPECT_EQ(changes, 1) << c.name << " set again to the same value";
  }
}

TEST(GraphicsFont, HandleDescribesTheFont) {
  TFont font;
  font.SetName("Arial");
  font.SetHeight(-13);
  font.SetStyle({fsBold, fsUnderline});
  font.SetCharset(RUSSIAN_CHARSET);
  // A copy of the attributes, so it stays valid after the font replaces its handle.
  const LOGFONTA lf = Describe(font.GetHandle());
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfStrikeOut, 0);
  EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(lf.lfEscapement, 0);
  EXPECT_STREQ(lf.lfFaceName, "Arial");

  // The new set replaces the old one as a whole: bold and underline have to disappear, not just
  // italic and strikeout appear.
  font.SetStyle({fsItalic, fsStrikeOut});
  const LOGFONTA changed = Describe(font.GetHandle());
  EXPECT_EQ(changed.lfWeight, FW_NORMAL);
  EXPECT_EQ(changed.lfItalic, 1);
  EXPECT_EQ(changed.lfUnderline, 0);
  EXPECT_EQ(changed.lfStrikeOut, 1);
}

TEST(GraphicsFont, LongFaceNameIsCutToThirtyOneCharacters) {
  TFont font;
  const String name(40, 'x');
  font.SetName(name);
  EXPECT_EQ(font.GetName(), name);  // the description keeps it whole
  // lfFaceName has room for 32 characters including the terminating zero, so 31 remain.
  EXPECT_STREQ(Describe(font.GetHandle()).lfFaceName, String(31, 'x').c_str());
}

TEST(GraphicsFont, HandleIsCachedAndRebuiltAfterAChangeWithoutLeaking) {
  TFont font;
  HFONT first = font.GetHandle();
  EXPECT_EQ(font.GetHandle(), first);
  // Counted after the first handle exists, so the loop has to keep the total the same: each
  // rebuilt handle replaces one.
  const Integer fonts = GetGdiCounts().Fonts;
  for (int i = 0; i < 100; ++i) {
    // Heights cycle from -11 to -17, so from the second round on each step differs from the one
    // before and makes the cached handle out of date.
    font.SetHeight(-10 - i % 7 - 1);
    EXPECT_EQ(Describe(font.GetHandle()).lfHeight, font.GetHeight());
  }
  EXPECT_EQ(GetGdiCounts().Fonts, fonts);
}

TEST(GraphicsFont, ColourChangeKeepsTheHandle) {
  TFont font;
  HFONT handle = font.GetHandle();
  int changes = 0;
  font.SetOnChange(TNotifyEvent([&](TObject*) { ++changes; }));
  // Colour is not part of a LOGFONT but is set on the DC, so the handle can stay. Listeners still
  // have to hear of it, because text drawn from now on looks different.
  font.SetColor(clRed);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(font.GetHandle(), handle);
}

TEST(GraphicsFont, DestructorDeletesTheHandle) {
  const Integer fonts = GetGdiCounts().Fonts;
  {
    TFont font;
    font.GetHandle();
    // The font owns one handle after GetHandle, and the end of the block has to release it.
    EXPECT_EQ(GetGdiCounts().Fonts, fonts + 1);
  }
  EXPECT_EQ(GetGdiCounts().Fonts, fonts);
}

TEST(GraphicsFont, AssignCopiesEveryAttribute) {
  // All six attributes are set away from their defaults, so one that Assign leaves out would show.
  TFont source;
  source.SetName("Courier New");
  source.SetHeight(-20);
  source.SetStyle({fsBold, fsStrikeOut});
  source.SetCharset(ANSI_CHARSET);
  source.SetColor(clBlue);
  source.SetPitch(fpFixed);
  TFont dest;
  int changes = 0;
  dest.SetOnChange(TNotifyEvent([&](TObject*) { ++changes; }));
  dest.Assign(&source);
  EXPECT_TRUE(dest.Equals(source));
  EXPECT_EQ(dest.GetName(), "Courier New");
  EXPECT_EQ(dest.GetHeight(), -20);
  EXPECT_EQ(dest.GetStyle(), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(dest.GetCharset(), ANSI_CHARSET);
  EXPECT_EQ(dest.GetColor(), clBlue);
  EXPECT_EQ(dest.GetPitch(), fpFixed);
  // Six attributes differ, yet the listener is called once for the whole assignment.
  EXPECT_EQ(changes, 1);
  EXPECT_STREQ(Describe(dest.GetHandle()).lfFaceName, "Courier New");

  dest.Assign(&source);  // nothing differs any more
  EXPECT_EQ(changes, 1);
  TFont other;
  // Shows that Equals can fail, so the check after Assign means something.
  EXPECT_FALSE(other.Equals(source));
}

TEST(GraphicsFont, AssignFromAnotherClassRaises) {
  TFont font;
  TPen pen;
  // A pen has no font attributes to copy, so Assign raises instead of ignoring it.
  EXPECT_THROW(font.Assign(&pen), EConvertError);
}

TEST(GraphicsFont, PublishedTableInClassicOrder) {
  const TPropList* props = GetPropList(TFont::StaticClass());
  ASSERT_NE(props, nullptr);
  // Alphabetical, and Index has to match the position in the table.
  const char* names[] = {"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"};
  ASSERT_EQ(props->Props.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(props->Props[i].Name, names[i]);
    EXPECT_EQ(props->Props[i].Index, static_cast<Integer>(i));
  }
  // Size is only another view of Height; storing both would write the same fact twice, and the
  // rounded size could disturb the height on loading.
  EXPECT_TRUE(props->Find("Size")->NeverStored);
  EXPECT_FALSE(props->Find("Height")->NeverStored);
  EXPECT_EQ(props->Find("Charset")->Type->Name, "TFontCharset");
  EXPECT_EQ(props->Find("Color")->Type->Name, "TColor");
  // Names are listed in the order of the enumeration values, so a value can serve as an index into
  // them.
  EXPECT_EQ(props->Find("Style")->Type->EnumNames,
            (std::vector<String>{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
  EXPECT_EQ(props->Find("Pitch")->Type->EnumNames,
            (std::vector<String>{"fpDefault", "fpVariable", "fpFixed"}));
}

TEST(GraphicsFont, PublishedAccessorsReachTheFont) {
  TFont font;
  // Goes through the setter and its conversion: 12 * 96 / 72 = 16, stored as -16.
  SetOrdProp(&font, "Size", 12);
  EXPECT_EQ(font.GetHeight(), -16);
  // A set travels as an ordinal made of its bits, so it uses the same call as a number.
  SetOrdProp(&font, "Style", TFontStyles{fsItalic}.Bits());
  EXPECT_EQ(font.GetStyle(), TFontStyles{fsItalic});
  SetStrProp(&font, "Name", "Arial");
  EXPECT_EQ(font.GetName(), "Arial");
  EXPECT_EQ(GetOrdProp(&font, "Color"), clWindowText);
  EXPECT_EQ(GetOrdProp(&font, "Charset"), DEFAULT_CHARSET);
}

}  // namespace
}  // namespace vcl
