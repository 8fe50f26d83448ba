// Header and page rectangles of layouts for both positions, both border styles (as the paint
// rectangle they leave) and every kind of active group; then what the deck feeds its layouts.
#include <limits>

#include "DeckFixture.h"
#include "LayoutFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

TEST(DeckLayout, ThreeGroupsWithEachPositionBorderAndActiveGroup) {
  struct Case {
    const char* name;
    TGroupPosition position;
    TRect paint;
    Integer active;
    TRect groups[3];
    TRect page;
  };
  const Case cases[] = {
      {"vertical, second active",
       tgVertical,
       kNoBorder,
       1,
       {{0, 0, 150, 17}, {0, 17, 150, 34}, {0, 283, 150, 300}},
       {0, 34, 150, 283}},
      {"horizontal, second active",
       tgHorizontal,
       kNoBorder,
       1,
       {{0, 0, 17, 300}, {17, 0, 34, 300}, {133, 0, 150, 300}},
       {34, 0, 133, 300}},
      {"vertical, single border, second active",
       tgVertical,
       kSingleBorder,
       1,
       {{0, 0, 150, 17}, {0, 17, 150, 34}, {0, 281, 150, 298}},
       {0, 34, 148, 281}},
      {"horizontal, single border, second active",
       tgHorizontal,
       kSingleBorder,
       1,
       {{0, 0, 17, 300}, {17, 0, 34, 300}, {131, 0, 148, 300}},
       {34, 0, 131, 298}},
      {"vertical, none active",
       tgVertical,
       kNoBorder,
       -1,
       {{0, 249, 150, 266}, {0, 266, 150, 283}, {0, 283, 150, 300}},
       {0, 0, 150, 249}},
      {"horizontal, none active",
       tgHorizontal,
       kNoBorder,
       -1,
       {{99, 0, 116, 300}, {116, 0, 133, 300}, {133, 0, 150, 300}},
       {0, 0, 99, 300}},
      {"vertical, single border, none active",
       tgVertical,
       kSingleBorder,
       -1,
       {{0, 247, 150, 264}, {0, 264, 150, 281}, {0, 281, 150, 298}},
       {0, 0, 148, 247}},
      {"horizontal, single border, none active",
       tgHorizontal,
       kSingleBorder,
       -1,
       {{97, 0, 114, 300}, {114, 0, 131, 300}, {131, 0, 148, 300}},
       {0, 0, 97, 298}},
      {"vertical, last active",
       tgVertical,
       kNoBorder,
       2,
       {{0, 0, 150, 17}, {0, 17, 150, 34}, {0, 34, 150, 51}},
       {0, 51, 150, 300}},
      {"horizontal, last active",
       tgHorizontal,
       kNoBorder,
       2,
       {{0, 0, 17, 300}, {17, 0, 34, 300}, {34, 0, 51, 300}},
       {51, 0, 150, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TDeckLayout layout = Layout(3, c.active, 17, c.position, c.paint);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(layout.GroupRect(i), c.groups[i]) << "group " << i;
    EXPECT_EQ(layout.GroupRect(3), TRect{});
    EXPECT_EQ(layout.GroupRect(-1), TRect{});
    EXPECT_EQ(layout.PageRect(), c.page);
  }
}

TEST(DeckLayout, FlatInsetsOnlyThePage) {
  struct Case {
    TGroupPosition position;
    TRect page;
  };
  for (const Case& c : {Case{tgVertical, {1, 35, 149, 282}}, Case{tgHorizontal, {35, 1, 132, 299}}}) {
    SCOPED_TRACE(static_cast<int>(c.position));
    const TDeckLayout plain = Layout(3, 1, 17, c.position);
    const TDeckLayout flat = Layout(3, 1, 17, c.position, kNoBorder, true);
    EXPECT_EQ(flat.PageRect(), c.page);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(flat.GroupRect(i), plain.GroupRect(i)) << "group " << i;
  }
}

TEST(DeckLayout, WithoutGroupsEveryHeaderIsEmptyAndThePageIsThePaintRectangle) {
  const TDeckLayout layout = Layout(0, -1, 17);
  for (Integer i : {-1, 0, 1, 5}) EXPECT_EQ(layout.GroupRect(i), TRect{}) << i;
  EXPECT_EQ(layout.PageRect(), Rect(0, 0, 150, 300));
}

// The headers use the stored thickness, the page the thickness in force: before the first paint
// of an automatic setting the one is 0 and the other the measured height.
TEST(DeckLayout, HeadersUseTheStoredThicknessThePageTheEffectiveOne) {
  TDeckLayout layout = Layout(3, 1, 0, tgVertical, TRect{});
  layout.EffectiveGroupHeight = 17;
  for (Integer i = 0; i < 3; ++i) {
    const TRect r = layout.GroupRect(i);
    EXPECT_EQ(r.Top, r.Bottom) << i;
  }
  layout.PaintRect = kNoBorder;
  EXPECT_EQ(layout.PageRect(), Rect(0, 34, 150, 283));
}

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(DeckLayout, ExtremeThicknessesSaturateInsteadOfOverflowing) {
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
    const TDeckLayout layout = Layout(3, 1, c.thickness);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(layout.GroupRect(i), c.groups[i]) << "group " << i;
    EXPECT_EQ(layout.PageRect(), c.page);
  }
  // Far past the range at both ends: eight groups with the largest thickness, the first active.
  const TDeckLayout layout = Layout(8, 0, kMax, tgHorizontal);
  EXPECT_EQ(layout.GroupRect(1), Rect(kMin, 0, kMin, 300));
  EXPECT_EQ(layout.GroupRect(7), Rect(150 - kMax, 0, 150, 300));
  EXPECT_EQ(layout.PageRect(), Rect(kMax, 0, kMin, 300));
}

// The deck's side: the paint rectangle, and which values each of its rectangles reads. The form
// is never shown, so nothing paints and the paint cache stays as the deck was built.
class DeckRects : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    deck = new TestDeck(form);
    deck->SetParent(form);
    deck->SetBounds(8, 8, 150, 300);
    for (Integer i = 0; i < 3; ++i) deck->AddGroup();
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
  TestDeck* deck = nullptr;
};

TEST_F(DeckRects, ThePaintRectangleIsTheBoundsLessTheSingleBorder) {
  EXPECT_EQ(deck->GetPaintRect(), kNoBorder);
  deck->SetBorderStyle(bsSingle);
  EXPECT_EQ(deck->GetPaintRect(), kSingleBorder);
}

TEST_F(DeckRects, HeadersReadThePaintCacheThePageTheLiveValues) {
  deck->SetActiveGroupIndex(1);
  ASSERT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), 0);  // never painted: automatic, not measured
  const Integer measured = deck->GetFontHeight(deck->GetGroupFont()) + 4;
  EXPECT_EQ(deck->GetGroupHeight(), measured);
  for (Integer i = 0; i < 3; ++i) EXPECT_EQ(deck->GetGroupRect(i).Bottom, deck->GetGroupRect(i).Top) << i;
  EXPECT_EQ(deck->GetPageRect(), Rect(0, 2 * measured, 150, 300 - measured));

  // A cached paint rectangle of another size moves the trailing header; the page follows the
  // live bounds and border, and the flat frame insets it.
  TGroupDeckTesting::SetPaintCache(deck, 17, Rect(0, 0, 100, 200));
  deck->SetBorderStyle(bsSingle);
  EXPECT_EQ(deck->GetGroupRect(2), Rect(0, 183, 150, 200));
  EXPECT_EQ(deck->GetPageRect(), Rect(0, 34, 148, 281));
  deck->SetFlat(true);
  ASSERT_EQ(deck->GetBorderStyle(), bsNone);
  EXPECT_EQ(deck->GetPageRect(), Rect(1, 35, 149, 282));
  EXPECT_EQ(deck->GetGroupRect(2), Rect(0, 183, 150, 200));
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

}  // namespace
}  // namespace groupdeck::test
