// Header and page rectangles for both positions and both border styles, computed from what
// the last paint cached.
#include <limits>

#include "DeckFixture.h"

namespace groupdeck::test {
namespace {

class GroupRects : public UnpaintedDecks {};

struct LayoutCase {
  const char* name;
  TGroupPosition position;
  TBorderStyle border;
  Integer active;
  TRect paint;
  TRect groups[3];
  TRect page;
};

TEST_F(GroupRects, ThreeGroupsWithEachPositionBorderAndActiveGroup) {
  const LayoutCase cases[] = {
      {"vertical, second active",
       tgVertical,
       bsNone,
       1,
       {8, 8, 158, 308},
       {{0, 0, 150, 17}, {0, 17, 150, 34}, {0, 283, 150, 300}},
       {0, 34, 150, 283}},
      {"horizontal, second active",
       tgHorizontal,
       bsNone,
       1,
       {8, 8, 158, 308},
       {{0, 0, 17, 300}, {17, 0, 34, 300}, {133, 0, 150, 300}},
       {34, 0, 133, 300}},
      {"vertical, single border, second active",
       tgVertical,
       bsSingle,
       1,
       {9, 9, 157, 307},
       {{0, 0, 150, 17}, {0, 17, 150, 34}, {0, 281, 150, 298}},
       {0, 34, 148, 281}},
      {"horizontal, single border, second active",
       tgHorizontal,
       bsSingle,
       1,
       {9, 9, 157, 307},
       {{0, 0, 17, 300}, {17, 0, 34, 300}, {131, 0, 148, 300}},
       {34, 0, 131, 298}},
      {"vertical, none active",
       tgVertical,
       bsNone,
       -1,
       {8, 8, 158, 308},
       {{0, 249, 150, 266}, {0, 266, 150, 283}, {0, 283, 150, 300}},
       {0, 0, 150, 249}},
      {"horizontal, none active",
       tgHorizontal,
       bsNone,
       -1,
       {8, 8, 158, 308},
       {{99, 0, 116, 300}, {116, 0, 133, 300}, {133, 0, 150, 300}},
       {0, 0, 99, 300}},
      {"vertical, single border, none active",
       tgVertical,
       bsSingle,
       -1,
       {9, 9, 157, 307},
       {{0, 247, 150, 264}, {0, 264, 150, 281}, {0, 281, 150, 298}},
       {0, 0, 148, 247}},
      {"horizontal, single border, none active",
       tgHorizontal,
       bsSingle,
       -1,
       {9, 9, 157, 307},
       {{97, 0, 114, 300}, {114, 0, 131, 300}, {131, 0, 148, 300}},
       {0, 0, 97, 298}},
      {"vertical, last active",
       tgVertical,
       bsNone,
       2,
       {8, 8, 158, 308},
       {{0, 0, 150, 17}, {0, 17, 150, 34}, {0, 34, 150, 51}},
       {0, 51, 150, 300}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestDeck* deck = MakeDeck(3, c.active, 17, c.position, c.border);
    EXPECT_EQ(deck->GetActiveGroupIndex(), c.active);
    EXPECT_EQ(deck->GetPaintRect(), c.paint);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(deck->GetGroupRect(i), c.groups[i]) << "group " << i;
    EXPECT_EQ(deck->GetGroupRect(3), TRect{});
    EXPECT_EQ(deck->GetGroupRect(-1), TRect{});
    EXPECT_EQ(deck->GetPageRect(), c.page);
  }
}

TEST_F(GroupRects, FlatInsetsOnlyThePage) {
  struct Case {
    TGroupPosition position;
    TRect page;
  };
  for (const Case& c : {Case{tgVertical, {1, 35, 149, 282}}, Case{tgHorizontal, {35, 1, 132, 299}}}) {
    SCOPED_TRACE(static_cast<int>(c.position));
    TestDeck* deck = MakeDeck(3, 1, 17, c.position);
    const TRect header = deck->GetGroupRect(2);
    deck->SetFlat(true);
    ASSERT_EQ(deck->GetBorderStyle(), bsNone);
    EXPECT_EQ(deck->GetPageRect(), c.page);
    EXPECT_EQ(deck->GetGroupRect(2), header);
  }
}

TEST_F(GroupRects, WithoutGroupsEveryHeaderIsEmpty) {
  TestDeck* deck = MakeDeck(0, -1, 17);
  for (Integer i : {-1, 0, 1, 5}) EXPECT_EQ(deck->GetGroupRect(i), TRect{}) << i;
}

TEST_F(GroupRects, BeforeTheFirstPaintHeadersAreFlatButThePageUsesTheMeasuredThickness) {
  TestDeck* deck = MakeDeck(3, 1, 0);
  deck->SetPaintCache(0, TRect{});  // as a deck that has never been painted
  const Integer measured = deck->GetFontHeight(deck->GetGroupFont()) + 4;
  EXPECT_EQ(deck->GetGroupHeight(), measured);
  for (Integer i = 0; i < 3; ++i) {
    const TRect r = deck->GetGroupRect(i);
    EXPECT_EQ(r.Top, r.Bottom) << i;
  }
  EXPECT_EQ(deck->GetPageRect(), Rect(0, 2 * measured, 150, 300 - measured));
}

TEST(GroupHeight, ZeroSelectsTheMeasuredThicknessAgain) {
  TestDeck deck(nullptr);
  TFont big;
  big.SetHeight(30);  // a cell 30 pixels high
  EXPECT_EQ(deck.GetFontHeight(&big), 30);
  deck.SetGroupFont(&big);
  EXPECT_EQ(deck.GetGroupHeight(), 34);
  deck.SetGroupHeight(25);
  EXPECT_EQ(deck.GetGroupHeight(), 25);
  deck.SetGroupHeight(0);
  EXPECT_EQ(deck.GetGroupHeight(), 34);
}

constexpr Integer kMax = std::numeric_limits<Integer>::max();

TEST_F(GroupRects, ExtremeThicknessesSaturateInsteadOfOverflowing) {
  struct Case {
    const char* name;
    Integer thickness;
    TRect groups[3];
    TRect page;
  };
  const Case cases[] = {
      {"two billion",
       2'000'000'000,
       {{0, 0, 150, 2'000'000'000}, {0, 2'000'000'000, 150, kMax}, {0, -1'999'999'700, 150, 300}},
       {0, kMax, 150, -1'999'999'700}},
      {"the largest Integer",
       kMax,
       {{0, 0, 150, kMax}, {0, kMax, 150, kMax}, {0, 300 - kMax, 150, 300}},
       {0, kMax, 150, 300 - kMax}},
      {"minus five", -5, {{0, 0, 150, -5}, {0, -5, 150, -10}, {0, 305, 150, 300}}, {0, -10, 150, 305}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDeck* deck = MakeDeck(3, 1, c.thickness);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(deck->GetGroupRect(i), c.groups[i]) << "group " << i;
    EXPECT_EQ(deck->GetPageRect(), c.page);
  }
  // Far past the range at both ends: eight groups with the largest thickness, the first active.
  TestDeck* deck = MakeDeck(8, 0, kMax, tgHorizontal);
  constexpr Integer kMin = std::numeric_limits<Integer>::min();
  EXPECT_EQ(deck->GetGroupRect(1), Rect(kMin, 0, kMin, 300));
  EXPECT_EQ(deck->GetGroupRect(7), Rect(150 - kMax, 0, 150, 300));
  EXPECT_EQ(deck->GetPageRect(), Rect(kMax, 0, kMin, 300));
}

}  // namespace
}  // namespace groupdeck::test
