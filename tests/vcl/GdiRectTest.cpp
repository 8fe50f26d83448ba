// Rectangle helpers: half-open semantics and saturation at the 32-bit limits.
#include <gtest/gtest.h>

#include <limits>

#include "vcl/Windows.h"

namespace vcl {
namespace {

// The tests pass plain TRect values to the rectangle helpers and compare the returned flag and the
// resulting edges, with no DC involved. The two limits below serve the saturation test, where an
// edge that would pass the 32-bit range must stop at its end.
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(GdiRect, ArithmeticSaturatesInsteadOfOverflowing) {
  TRect r{kMin + 1, -5, kMax - 1, 5};
  ASSERT_TRUE(InflateRect(&r, 10, 10));
  EXPECT_EQ(r, (TRect{kMin, -15, kMax, 15}));

  r = TRect{kMax - 3, kMin + 3, kMax, kMin + 4};
  ASSERT_TRUE(OffsetRect(&r, 10, -10));
  // Each edge stops on its own, so the size is not kept: Left goes from kMax - 3 to kMax while
  // Right is already there, and the width of 3 becomes 0.
  EXPECT_EQ(r, (TRect{kMax, kMin, kMax, kMin}));

  // The last two arguments are width and height. The right edge is clamped, while the negative
  // height is kept and gives a bottom above the top.
  EXPECT_EQ(Bounds(kMax - 1, 0, 100, -100), (TRect{kMax - 1, 0, kMax, -100}));
  EXPECT_EQ(Bounds(10, 20, 30, 40), (TRect{10, 20, 40, 60}));
}

TEST(GdiRect, EmptinessAndPointsAreHalfOpen) {
  TRect r{10, 10, 20, 20};
  EXPECT_TRUE(PtInRect(&r, Point(10, 10)));
  EXPECT_TRUE(PtInRect(&r, Point(19, 19)));
  EXPECT_FALSE(PtInRect(&r, Point(20, 15)));
  EXPECT_FALSE(PtInRect(&r, Point(15, 20)));
  TRect inverted{20, 10, 10, 20}, flat{10, 10, 20, 10};
  EXPECT_TRUE(IsRectEmpty(&inverted));
  EXPECT_TRUE(IsRectEmpty(&flat));
  EXPECT_FALSE(IsRectEmpty(&r));
  // 15 lies between the two edges, but the test needs Left <= x < Right, and 20 <= 15 fails.
  EXPECT_FALSE(PtInRect(&inverted, Point(15, 15)));
  EXPECT_TRUE(IsRectEmpty(nullptr));
  EXPECT_FALSE(PtInRect(nullptr, Point(0, 0)));
}

TEST(GdiRect, IntersectAndUnion) {
  TRect a{0, 0, 10, 10}, b{5, 5, 15, 15}, far{20, 20, 30, 30}, empty{3, 3, 3, 8}, out;
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  EXPECT_EQ(out, (TRect{5, 5, 10, 10}));
  // Filled with other values first, so the check below proves that a failed intersection clears
  // the output.
  out = TRect{1, 2, 3, 4};
  EXPECT_FALSE(IntersectRect(&out, &a, &far));
  EXPECT_EQ(out, TRect{});
  TRect touching{10, 0, 20, 10};  // shares only the exclusive edge
  EXPECT_FALSE(IntersectRect(&out, &a, &touching));

  EXPECT_TRUE(UnionRect(&out, &a, &far));
  EXPECT_EQ(out, (TRect{0, 0, 30, 30}));
  // Taking plain minimums and maximums would give (3, 3, 30, 30).
  EXPECT_TRUE(UnionRect(&out, &empty, &far));  // an empty operand adds nothing
  EXPECT_EQ(out, far);
  EXPECT_FALSE(UnionRect(&out, &empty, &empty));
  EXPECT_FALSE(IntersectRect(nullptr, &a, &b));
}

TEST(GdiRect, SubtractOnlyWhenTheRestIsARectangle) {
  struct Case {
    TRect a, b, expected;
    BOOL result;
  };
  // The rest is a rectangle only if b spans a fully in one direction and reaches one of its edges
  // in the other. In the third case b covers all rows and columns from 7 on, leaving 0 to 7. FALSE
  // means nothing is left.
  const Case cases[] = {
      {{0, 0, 10, 10}, {-5, -5, 15, 4}, {0, 4, 10, 10}, TRUE},   // covers the top band
      {{0, 0, 10, 10}, {-5, 6, 15, 15}, {0, 0, 10, 6}, TRUE},    // covers the bottom band
      {{0, 0, 10, 10}, {7, -1, 12, 11}, {0, 0, 7, 10}, TRUE},    // covers the right band
      {{0, 0, 10, 10}, {2, 2, 5, 5}, {0, 0, 10, 10}, TRUE},      // a hole: unchanged
      {{0, 0, 10, 10}, {-5, 2, 15, 5}, {0, 0, 10, 10}, TRUE},    // a middle band: unchanged
      {{0, 0, 10, 10}, {-1, -1, 11, 11}, {0, 0, 0, 0}, FALSE},   // covered completely
      {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 10, 10}, TRUE},  // disjoint
  };
  for (const Case& c : cases) {
    TRect out;
    EXPECT_EQ(SubtractRect(&out, &c.a, &c.b), c.result);
    EXPECT_EQ(out, c.expected);
  }
}

}  // namespace
}  // namespace vcl
