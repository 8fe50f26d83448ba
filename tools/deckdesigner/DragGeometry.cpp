/*
 * Turns a starting rectangle and a pointer distance into the rectangle to show, then lists the
 * guides it lies on. Each axis is settled by itself: a sibling edge within reach wins, and the
 * grid decides otherwise. The functions keep no state, so the same start and distance give the
 * same answer on each mouse move.
 */
#include "DragGeometry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace deckdesigner {

using namespace vcl;

namespace {

enum class Axis { X, Y };

// The edges of `r` across `axis`: left and right for X, top and bottom for Y.
std::array<Integer, 2> Edges(const TRect& r, Axis axis) {
  return axis == Axis::X ? std::array<Integer, 2>{r.Left, r.Right} : std::array<Integer, 2>{r.Top, r.Bottom};
}

// The shift that puts one of `edges` onto the nearest sibling edge within reach, if any.
std::optional<Integer> GuideShift(const std::vector<Integer>& edges, const std::vector<TRect>& siblings,
                                  Axis axis) {
  std::optional<Integer> best;
  for (const TRect& sibling : siblings) {
    for (Integer theirs : Edges(sibling, axis)) {
      for (Integer ours : edges) {
        const Integer shift = theirs - ours;
        // The strict comparison keeps the first edge found when two are equally near. With our
        // edges at 100 and 180 and theirs at 103 and 178, the shifts in reach are 3 and -2, and -2
        // wins.
        if (std::abs(shift) <= kGuideReach && (!best || std::abs(shift) < std::abs(*best))) best = shift;
      }
    }
  }
  return best;
}

// Where one moving edge ends: on a sibling's edge within reach, else on the grid.
Integer SnapEdge(Integer edge, const std::vector<TRect>& siblings, Axis axis) {
  if (const auto shift = GuideShift({edge}, siblings, axis)) return edge + *shift;
  return SnapToGrid(edge);
}

bool MovesLeft(TGrab g) { return g == TGrab::TopLeft || g == TGrab::Left || g == TGrab::BottomLeft; }
bool MovesRight(TGrab g) { return g == TGrab::TopRight || g == TGrab::Right || g == TGrab::BottomRight; }
bool MovesTop(TGrab g) { return g == TGrab::TopLeft || g == TGrab::Top || g == TGrab::TopRight; }
bool MovesBottom(TGrab g) { return g == TGrab::BottomLeft || g == TGrab::Bottom || g == TGrab::BottomRight; }

}  // namespace

Integer SnapToGrid(Integer value) {
  // To the nearest line, halves away from zero, negative values alike.
  const Integer half = kGridSize / 2;
  // Integer division drops the fraction towards zero, so a negative value is rounded as its
  // positive mirror: 11 gives 8, 12 gives 16 and -12 gives -16.
  return value >= 0 ? (value + half) / kGridSize * kGridSize : -((-value + half) / kGridSize * kGridSize);
}

TSnapped SnapMove(TRect start, TPoint delta, const std::vector<TRect>& siblings, bool snap) {
  TRect r = start;
  OffsetRect(&r, delta.X, delta.Y);
  if (snap) {
    // Either edge may find the guide, but the shift is applied to the whole rectangle, which keeps
    // its size.
    const auto dx = GuideShift({r.Left, r.Right}, siblings, Axis::X);
    const auto dy = GuideShift({r.Top, r.Bottom}, siblings, Axis::Y);
    OffsetRect(&r, dx ? *dx : SnapToGrid(r.Left) - r.Left, dy ? *dy : SnapToGrid(r.Top) - r.Top);
  }
  return {r, GuidesOf(r, siblings)};
}

TSnapped SnapSize(TRect start, TGrab grab, TPoint delta, const std::vector<TRect>& siblings, bool snap) {
  TRect r = start;
  auto place = [&](Integer edge, Integer by, Axis axis) {
    return snap ? SnapEdge(edge + by, siblings, axis) : edge + by;
  };
  // The limit comes after snapping, so an edge pushed past its opposite stops one pixel from it,
  // even off the grid. A grab moves at most one edge of each pair, so the opposite edge is still
  // the starting one.
  if (MovesLeft(grab)) r.Left = std::min(place(r.Left, delta.X, Axis::X), r.Right - 1);
  if (MovesRight(grab)) r.Right = std::max(place(r.Right, delta.X, Axis::X), r.Left + 1);
  if (MovesTop(grab)) r.Top = std::min(place(r.Top, delta.Y, Axis::Y), r.Bottom - 1);
  if (MovesBottom(grab)) r.Bottom = std::max(place(r.Bottom, delta.Y, Axis::Y), r.Top + 1);
  return {r, GuidesOf(r, siblings)};
}

std::vector<TGuide> GuidesOf(const TRect& rect, const std::vector<TRect>& siblings) {
  std::vector<TGuide> guides;
  for (const TRect& s : siblings) {
    for (Integer x : {s.Left, s.Right}) {
      // Only exact matches count, and they are looked for after placing, so guides also appear
      // without snapping when edges happen to meet. The line spans both rectangles: tops at 10 and
      // 40 with bottoms at 30 and 90 give 10 to 90.
      if (x == rect.Left || x == rect.Right)
        guides.push_back({true, x, std::min(s.Top, rect.Top), std::max(s.Bottom, rect.Bottom)});
    }
    for (Integer y : {s.Top, s.Bottom}) {
      if (y == rect.Top || y == rect.Bottom)
        guides.push_back({false, y, std::min(s.Left, rect.Left), std::max(s.Right, rect.Right)});
    }
  }
  return guides;
}

}  // namespace deckdesigner
