// The table of kept shapings: every key finds its own shaping through growth and colliding
// hashes, a key is never kept twice, and clearing forgets everything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gdi/GdiShapeTable.h"

namespace vcl::win32 {
namespace {

SharedShape ShapeOfWidth(Integer width) {
  auto shape = std::make_shared<ShapedText>();
  shape->Push(1, width);
  return shape;
}

Integer WidthOf(const SharedShape* shape) {
  return shape != nullptr ? static_cast<Integer>((*shape)->Width()) : -1;
}

TEST(ShapeTable, FindsEveryKeyThroughGrowthAndCollisions) {
  ShapeTable table;
  struct Key {
    std::uint64_t serial;
    std::u32string text;
    std::uint64_t hash;
  };
  std::vector<Key> keys;
  for (int i = 0; i < 3000; ++i) {
    // Texts that are prefixes of one another, the same text under two fonts, and hashes that
    // collide in groups of seven (the same slot and the same tag).
    const std::u32string text = U"Group" + std::u32string(static_cast<std::size_t>(i % 13), U'x') +
                                static_cast<char32_t>(U'0' + i / 13 % 10) + static_cast<char32_t>(i / 130);
    keys.push_back(
        Key{static_cast<std::uint64_t>(i % 2), text, static_cast<std::uint64_t>(i / 7) * 0x100000001ull});
  }
  for (std::size_t i = 0; i < keys.size(); ++i)
    ASSERT_TRUE(table.Add(keys[i].serial, keys[i].text, keys[i].hash, ShapeOfWidth(static_cast<Integer>(i))));
  EXPECT_EQ(table.Size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    ASSERT_EQ(WidthOf(table.Find(keys[i].serial, keys[i].text, keys[i].hash)), static_cast<Integer>(i)) << i;
  // Absent: another font, a text one character short, the right text under another hash.
  EXPECT_EQ(table.Find(7, keys[5].text, keys[5].hash), nullptr);
  EXPECT_EQ(table.Find(keys[5].serial, keys[5].text.substr(1), keys[5].hash), nullptr);
  EXPECT_EQ(table.Find(keys[5].serial, keys[5].text, keys[5].hash + 1), nullptr);
}

TEST(ShapeTable, KeepsTheFirstShapingOfAKeyAndForgetsAllOnClear) {
  ShapeTable table;
  EXPECT_EQ(table.Find(1, U"a", 42), nullptr);
  EXPECT_TRUE(table.Add(1, U"a", 42, ShapeOfWidth(3)));
  EXPECT_FALSE(table.Add(1, U"a", 42, ShapeOfWidth(4)));
  EXPECT_TRUE(table.Add(1, U"", 42, ShapeOfWidth(5)));
  EXPECT_EQ(WidthOf(table.Find(1, U"a", 42)), 3);
  EXPECT_EQ(WidthOf(table.Find(1, U"", 42)), 5);
  table.Clear();
  EXPECT_EQ(table.Size(), 0u);
  EXPECT_EQ(table.Find(1, U"a", 42), nullptr);
  EXPECT_TRUE(table.Add(1, U"a", 42, ShapeOfWidth(6)));
  EXPECT_EQ(WidthOf(table.Find(1, U"a", 42)), 6);
}

}  // namespace
}  // namespace vcl::win32
