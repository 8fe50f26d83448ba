// The header under a point: exactly the header drawn there, or -1.

#include "DeckFixture.h"

namespace groupdeck::test {
namespace {

class GroupAtPos : public UnpaintedDecks {};

struct Probe {
  Integer x, y, group;
};

void CheckProbes(TestDeck* deck, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    EXPECT_EQ(deck->GetGroupAtPos(Point(p.x, p.y)), p.group) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(GroupAtPos, ThreeGroupsSecondActiveVertical) {
  TestDeck* deck = MakeDeck(3, 1, 17);
  CheckProbes(deck, {{10, -1, -1},
                     {10, 0, 0},
                     {10, 16, 0},
                     {10, 17, 1},
                     {10, 33, 1},
                     {10, 34, -1},
                     {10, 282, -1},
                     {10, 283, 2},
                     {10, 299, 2},
                     {10, 300, -1},
                     {-1, 20, -1},
                     {0, 20, 1},
                     {149, 20, 1},
                     {150, 20, -1}});
}

TEST_F(GroupAtPos, ThreeGroupsSecondActiveHorizontal) {
  TestDeck* deck = MakeDeck(3, 1, 17, tgHorizontal);
  CheckProbes(deck, {{-1, 10, -1},
                     {0, 10, 0},
                     {16, 10, 0},
                     {17, 10, 1},
                     {33, 10, 1},
                     {34, 10, -1},
                     {132, 10, -1},
                     {133, 10, 2},
                     {149, 10, 2},
                     {150, 10, -1},
                     {20, -1, -1},
                     {20, 0, 1},
                     {20, 299, 1},
                     {20, 300, -1}});
}

TEST_F(GroupAtPos, FourGroupsFirstActiveHitsTrailingHeadersWhereDrawn) {
  TestDeck* deck = MakeDeck(4, 0, 20);
  ASSERT_EQ(deck->GetGroupRect(1), Rect(0, 240, 150, 260));
  CheckProbes(deck, {{10, 19, 0},
                     {10, 20, -1},
                     {10, 239, -1},
                     {10, 240, 1},
                     {10, 259, 1},
                     {10, 260, 2},
                     {10, 279, 2},
                     {10, 280, 3},
                     {10, 299, 3},
                     {10, 300, -1}});
}

TEST_F(GroupAtPos, NoneActiveAllHeadersTrail) {
  TestDeck* deck = MakeDeck(3, -1, 17);
  CheckProbes(deck, {{10, 0, -1},
                     {10, 248, -1},
                     {10, 249, 0},
                     {10, 265, 0},
                     {10, 266, 1},
                     {10, 282, 1},
                     {10, 283, 2},
                     {10, 299, 2}});
}

TEST_F(GroupAtPos, LastActiveHasNoTrailingHeader) {
  TestDeck* deck = MakeDeck(3, 2, 17);
  CheckProbes(deck, {{10, 50, 2}, {10, 51, -1}, {10, 283, -1}, {10, 299, -1}});
}

TEST_F(GroupAtPos, SingleBorderHitsTrailingHeadersWhereTheyAreDrawn) {
  struct Case {
    const char* name;
    TGroupPosition position;
    Integer firstTrailing;  // first row (or column) of header 2, 2 pixels before the far edge
  };
  for (const Case& c : {Case{"vertical", tgVertical, 281}, Case{"horizontal", tgHorizontal, 131}}) {
    SCOPED_TRACE(c.name);
    TestDeck* deck = MakeDeck(3, 1, 17, c.position, bsSingle);
    const bool vertical = c.position == tgVertical;
    auto at = [&](Integer along) {
      return deck->GetGroupAtPos(vertical ? Point(10, along) : Point(along, 10));
    };
    EXPECT_EQ(at(c.firstTrailing - 1), -1);
    EXPECT_EQ(at(c.firstTrailing), 2);
    EXPECT_EQ(at(c.firstTrailing + 16), 2);
    EXPECT_EQ(at(c.firstTrailing + 17), -1);
    EXPECT_EQ(at(16), 0);
    EXPECT_EQ(at(17), 1);
  }
}

TEST_F(GroupAtPos, FlatChangesNoHeader) {
  TestDeck* deck = MakeDeck(3, 1, 17);
  deck->SetFlat(true);
  CheckProbes(deck, {{0, 0, 0}, {149, 33, 1}, {10, 34, -1}, {10, 283, 2}});
}

TEST_F(GroupAtPos, NothingIsHitWithoutHeaders) {
  struct Case {
    const char* name;
    Integer groups;
    Integer thickness;
  };
  for (const Case& c : {Case{"no groups", 0, 17}, Case{"not painted yet", 3, 0}, Case{"negative", 3, -5}}) {
    SCOPED_TRACE(c.name);
    TestDeck* deck = MakeDeck(c.groups, c.groups > 0 ? 1 : -1, c.thickness);
    for (Integer y = -2; y <= 302; ++y) {
      for (Integer x : {-1, 0, 10, 149, 150})
        ASSERT_EQ(deck->GetGroupAtPos(Point(x, y)), -1) << x << "," << y;
    }
  }
}

TEST_F(GroupAtPos, WhereHeadersOverlapTheOneDrawnLastIsHit) {
  // 300 pixels cannot hold three 120-pixel headers: the trailing one covers part of the second.
  TestDeck* deck = MakeDeck(3, 1, 120);
  ASSERT_EQ(deck->GetGroupRect(2), Rect(0, 180, 150, 300));
  CheckProbes(deck, {{10, 179, 1}, {10, 180, 2}, {10, 239, 2}, {10, 240, 2}});
}

TEST_F(GroupAtPos, HugeThicknessStaysDefined) {
  TestDeck* deck = MakeDeck(3, 1, 2'000'000'000);
  // Header 0 covers the control; header 2, drawn after it, reaches up from the bottom edge.
  CheckProbes(deck, {{10, 0, 2}, {10, 299, 2}, {10, 300, -1}});
}

}  // namespace
}  // namespace groupdeck::test
