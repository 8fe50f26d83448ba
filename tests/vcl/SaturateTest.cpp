// Coordinate arithmetic at the ends of the 32-bit range: results stick at the end they pass.
#include <gtest/gtest.h>

#include <climits>

#include "vcl/Saturate.h"

namespace vcl {
namespace {

TEST(Saturate, ResultsPastAnEndStickThere) {
  struct Case {
    const char* what;
    Integer got, want;
  };
  const Case cases[] = {
      {"add", SatAdd(INT_MAX, 1), INT_MAX},
      {"add wide", SatAdd(INT_MIN, -Int64{INT_MAX} * 4), INT_MIN},
      {"add inside", SatAdd(-5, 7), 2},
      {"sub", SatSub(INT_MIN, 1), INT_MIN},
      {"sub of the minimum", SatSub(0, INT_MIN), INT_MAX},
      {"mul", SatMul(INT_MAX, 2), INT_MAX},
      {"mul of signs", SatMul(INT_MIN, -1), INT_MAX},
      {"mul to the minimum", SatMul(INT_MAX, -INT_MAX), INT_MIN},
      {"mul inside", SatMul(-300, 7), -2100},
      {"neg of the minimum", SatNeg(INT_MIN), INT_MAX},
      {"neg", SatNeg(INT_MAX), -INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  EXPECT_EQ(AddPoints(Point(INT_MAX, INT_MIN), Point(1, -1)), Point(INT_MAX, INT_MIN));
  EXPECT_EQ(SubPoints(Point(INT_MIN, 3), Point(1, 5)), Point(INT_MIN, -2));
  EXPECT_EQ(MoveRect(Rect(INT_MIN, 0, INT_MAX, 10), -1, INT_MAX),
            Rect(INT_MIN, INT_MAX, INT_MAX - 1, INT_MAX));
  EXPECT_EQ(MoveRect(Rect(1, 2, 3, 4), Point(10, 20)), Rect(11, 22, 13, 24));
}

TEST(Saturate, ClampedCoordinatesLeaveRoomForTheirDifference) {
  EXPECT_EQ(ClampCoord(Int64{INT_MAX} * 8), kCoordLimit);
  EXPECT_EQ(ClampCoord(INT_MIN), -kCoordLimit);
  EXPECT_EQ(ClampCoord(-12345), -12345);
  // A box's width from two clamped edges, grown by another clamped amount, is still an Integer.
  EXPECT_LE(Int64{ClampCoord(INT_MAX)} - ClampCoord(INT_MIN) + ClampCoord(INT_MAX), Int64{INT_MAX});
}

}  // namespace
}  // namespace vcl
