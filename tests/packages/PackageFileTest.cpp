// The deck's package file as the loader and the design host read it, without running its code.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "PackageFiles.h"

using namespace vcl;

namespace {

// Each test reads the file afresh. BuiltFile looks beside the class library already loaded in this
// process, so a "40" build opens libdeckpack40.so from that folder and never the other build's
// package.
TPackageFile DeckPackage() {
  return ReadPackageFile(packagetest::BuiltFile("deckpack" + packagetest::Version()));
}

TEST(DeckPackageFile, DescribesThePackageWithoutMappingIt) {
  const String v = packagetest::Version();
  const TPackageFile file = DeckPackage();
  const TPackageDescription d = file.Description();

  EXPECT_EQ(d.ModuleType, mtPackage);
  EXPECT_EQ(d.Flags, v == "40" ? Cardinal{pfNeverBuild} : Cardinal{0});  // neither design- nor run-only
  EXPECT_EQ(d.Requires, std::vector<String>{"vcl" + v});
  // Asserted rather than expected, because the loop below indexes Contains up to 2 and would run
  // past a shorter list.
  ASSERT_EQ(d.Contains.size(), 3u);
  const std::pair<String, Byte> units[] = {{"deckpack" + v, Byte(ufMainUnit | ufPackageUnit)},
                                           {"GroupDeck", Byte(0)},
                                           {"SysInit", Byte(ufWeakUnit)}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(d.Contains[i].Name, units[i].first) << i;
    EXPECT_EQ(d.Contains[i].Flags, units[i].second) << i;
  }
  EXPECT_EQ(d.Name(), "deckpack" + v);
  EXPECT_FALSE(file.Options().Switches.empty());

  // Reading it mapped nothing: the dynamic linker does not know the file.
  EXPECT_EQ(dlopen(file.Path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(DeckPackageFile, VersionBlock) {
  const TVersionInfo v = DeckPackage().Version();
  EXPECT_EQ(VersionToString(v.FileVersion), "2.0.0.53");
  EXPECT_EQ(VersionToString(v.ProductVersion), "2.0.0.53");
  EXPECT_EQ(v.Language, kLangRussian);
  EXPECT_EQ(v.CodePage, 1251);
  ASSERT_FALSE(v.Strings.empty());
  for (const auto& [key, value] : v.Strings) {
    const String expected = key == "FileVersion" ? "2.0.0.53" : key == "ProductVersion" ? "1.0.0.0" : "";
    EXPECT_EQ(value, expected) << key;
  }
  // The loop above would also pass if either key were missing, since it judges just the entries it
  // meets. Counting the matches closes that gap.
  int named = 0;
  for (const auto& entry : v.Strings)
    named += entry.first == "FileVersion" || entry.first == "ProductVersion";
  EXPECT_EQ(named, 2);
}

TEST(DeckPackageFile, PaletteBitmap) {
  const TPackageFile file = DeckPackage();
  const auto bitmaps = file.Bitmaps();
  // Stops here on any other count, since the next lines dereference the first entry.
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0]->Name, "TGROUPDECK");
  EXPECT_EQ(bitmaps[0]->Language, kLangRussian);

  const TPaletteBitmap b = ParsePaletteBitmap(bitmaps[0]->Data);
  EXPECT_EQ(b.Width, 24);
  EXPECT_EQ(b.Height, 24);
  EXPECT_EQ(b.BitsPerPixel, 4);
  // The standard 16-colour palette, as 0x00BBGGRR.
  const std::vector<Integer> standard{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                      0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                      0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  EXPECT_EQ(b.Colors, standard);
  // The image is 24 rows high, so (0, 23) is the bottom left pixel. Its index 3 picks 0x008080
  // from the palette: blue 0, green 0x80, red 0x80.
  EXPECT_EQ(b.IndexAt(0, 23), 3);  // olive, the transparent colour
  EXPECT_EQ(b.TransparentColor(), 0x008080);

  // The picture: olive border, a raised panel, two header bars with captions, a page below.
  struct Probe {
    Integer x, y;
    Integer color;
    const char* what;
  };
  // Coordinates start at the top left. These go through PixelAt, which gives a colour and not a
  // palette index, so wrong row order or wrong palette lookup shows up here.
  const Probe probes[] = {
      {0, 0, 0x008080, "background"},
      {23, 23, 0x008080, "background"},
      {1, 1, 0xFFFFFF, "panel highlight"},
      {22, 12, 0x000000, "panel shadow"},
      {4, 4, 0xC0C0C0, "first header face"},
      {8, 5, 0x000000, "first header caption"},
      {8, 10, 0x000000, "second caption"},
      {10, 7, 0x808080, "first header's lower edge"},
      {10, 12, 0x808080, "second header's lower edge"},
      {10, 16, 0xFFFFFF, "page area"},
      {10, 14, 0x808080, "page area's sunken edge"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(b.PixelAt(p.x, p.y), p.color) << p.what << " at " << p.x << "," << p.y;
}

}  // namespace
