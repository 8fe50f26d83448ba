// Straight solid lines of every pen width and direction set exactly the pen's squares from the
// start up to, not including, the end, whole or cut by the clip.
#include <gtest/gtest.h>

#include "GdiFixture.h"
#include "vcl/Windows.h"

namespace vcl {
namespace {

using namespace gdi_test;

TEST(GdiLine, StraightSolidLinesSetThePenSquaresUpToTheEnd) {
  struct Case {
    const char* name;
    Integer width;
    TPoint from, to;
    TRect ink;  // bounds of what is set; every pixel inside is set
  };
  const Case cases[] = {
      {"right, 1", 1, {2, 5}, {8, 5}, {2, 5, 8, 6}},
      {"left, 1", 1, {8, 5}, {2, 5}, {3, 5, 9, 6}},
      {"down, 1", 1, {4, 2}, {4, 9}, {4, 2, 5, 9}},
      {"up, 1", 1, {4, 9}, {4, 2}, {4, 3, 5, 10}},
      {"right, 3", 3, {2, 5}, {8, 5}, {1, 4, 9, 7}},
      {"up, 2", 2, {5, 6}, {5, 2}, {5, 3, 7, 8}},
      {"left, 4, past the canvas", 4, {30, 1}, {-5, 1}, {0, 0, 30, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(24, 16);
    HPEN pen = CreatePen(PS_SOLID, c.width, kBlack);
    HGDIOBJ old = SelectObject(canvas.dc(), pen);
    MoveToEx(canvas.dc(), c.from.X, c.from.Y, nullptr);
    LineTo(canvas.dc(), c.to.X, c.to.Y);
    SelectObject(canvas.dc(), old);
    DeleteObject(pen);
    const TRect ink = Rect(std::max(c.ink.Left, 0), std::max(c.ink.Top, 0), std::min(c.ink.Right, 24),
                           std::min(c.ink.Bottom, 16));
    EXPECT_EQ(canvas.InkBounds(kWhite), ink);
    EXPECT_EQ(canvas.Count(kBlack), ink.Width() * ink.Height());
  }
}

}  // namespace
}  // namespace vcl
