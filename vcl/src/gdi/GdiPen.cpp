/*
 * Turns outlines and lines into lists of pixel boxes, with a running pixel index deciding which
 * pixels the pen style draws. An outline is up to four straight runs that share one index, so its
 * pattern carries on round the corners; a line is walked step by step along its longer axis. Both
 * append to the caller's vector without clearing it. Steps outside the window are skipped by
 * arithmetic while the index still counts them, so clipping does not shift the dashes.
 */
#include "gdi/GdiPen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "gdi/GdiGeometry.h"

namespace vcl::win32 {
namespace {

// On/off run lengths in pixels; each pattern starts with a run that is drawn.
constexpr std::array<int, 2> kDash = {6, 2};
constexpr std::array<int, 2> kDot = {1, 1};
constexpr std::array<int, 4> kDashDot = {6, 2, 1, 2};
constexpr std::array<int, 6> kDashDotDot = {6, 2, 1, 2, 1, 2};

// Runs at even positions are drawn, those at odd positions are gaps. For kDashDot, index 20 leaves
// 9 after the period of 11; taking off 6, 2 and 1 brings it to 0 in the fourth run, a gap. The
// index must not be negative, as its remainder would then fall in the first run.
bool InPattern(std::span<const int> runs, std::int64_t index) {
  int period = 0;
  for (int r : runs) period += r;
  auto pos = static_cast<int>(index % period);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (pos < runs[i]) return i % 2 == 0;
    pos -= runs[i];
  }
  return false;
}

// Pixels (x0 + i*sx, y0 + i*sy) for i in [0, n), pattern index p0 + i, limited to `window`.
void StraightRun(std::int64_t x0, std::int64_t y0, int sx, int sy, std::int64_t n, std::int64_t p0,
                 Integer style, const pixman_box32_t& window, std::vector<pixman_box32_t>& out) {
  if (n <= 0) return;
  // Restrict i to the steps whose moving coordinate lies inside the window.
  std::int64_t lo = 0, hi = n;
  // Turns the window's bounds on one coordinate into bounds on i. Starting at 5 and stepping by -1
  // through the window [0, 4) gives i from 2 up to but not including 6, that is coordinates 3 down
  // to 0.
  auto limit = [&](std::int64_t start, int step, std::int64_t wlo, std::int64_t whi) {
    if (step == 0) {
      // A fixed coordinate outside the window empties the range, and the second call can only
      // narrow it further.
      if (start < wlo || start >= whi) hi = lo;
      return;
    }
    std::int64_t a = step > 0 ? wlo - start : start - whi + 1;
    std::int64_t b = step > 0 ? whi - start : start - wlo + 1;
    lo = std::max(lo, a);
    hi = std::min(hi, b);
  };
  limit(x0, sx, window.x1, window.x2);
  limit(y0, sy, window.y1, window.y2);
  for (std::int64_t i = lo; i < hi;) {
    if (!PenPixelOn(style, p0 + i)) {
      ++i;
      continue;
    }
    std::int64_t j = i + 1;
    while (j < hi && PenPixelOn(style, p0 + j)) ++j;
    // A run may go left or up, so the ends are put in order before the box is made; the + 1 makes
    // its far edge exclusive.
    std::int64_t ax = x0 + i * sx, bx = x0 + (j - 1) * sx, ay = y0 + i * sy, by = y0 + (j - 1) * sy;
    out.push_back(pixman_box32_t{ClampCoord(std::min(ax, bx)), ClampCoord(std::min(ay, by)),
                                 ClampCoord(std::max(ax, bx) + 1), ClampCoord(std::max(ay, by) + 1)});
    i = j;
  }
}

}  // namespace

// A style not listed here draws as a solid line.
bool PenPixelOn(Integer style, std::int64_t index) {
  switch (style) {
    case PS_NULL:
      return false;
    case PS_DASH:
      return InPattern(kDash, index);
    case PS_DOT:
      return InPattern(kDot, index);
    case PS_DASHDOT:
      return InPattern(kDashDot, index);
    case PS_DASHDOTDOT:
      return InPattern(kDashDotDot, index);
    default:
      return true;
  }
}

// Each side leaves its last pixel to the next side, so every corner is drawn once. A 4 x 3
// rectangle has sides of 3, 2, 3 and 2 pixels starting at indices 0, 3, 5 and 8, ten pixels in
// all.
void StyledOutline(const TRect& rect, Integer style, const pixman_box32_t& window,
                   std::vector<pixman_box32_t>& out) {
  std::int64_t l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
  std::int64_t w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return;
  if (w == 1 || h == 1) {  // a single row or column: the outline is the rectangle itself
    // Four sides would walk such a strip there and back, and the way back could fill the gaps of
    // the dashes.
    StraightRun(l, t, w == 1 ? 0 : 1, w == 1 ? 1 : 0, std::max(w, h), 0, style, window, out);
    return;
  }
  StraightRun(l, t, 1, 0, w - 1, 0, style, window, out);                   // top, left to right
  StraightRun(r - 1, t, 0, 1, h - 1, w - 1, style, window, out);           // right, downwards
  StraightRun(r - 1, b - 1, -1, 0, w - 1, w + h - 2, style, window, out);  // bottom, leftwards
  StraightRun(l, b - 1, 0, -1, h - 1, 2 * w + h - 3, style, window, out);  // left, upwards
}

void LinePixels(TPoint from, TPoint to, Integer style, Integer width, const pixman_box32_t& window,
                std::vector<pixman_box32_t>& out) {
  // Clamped ends keep every product below 2^60.
  std::int64_t x0 = ClampCoord(from.X), y0 = ClampCoord(from.Y), x1 = ClampCoord(to.X), y1 = ClampCoord(to.Y);
  std::int64_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  std::int64_t grow = width > 1 ? width : 1;
  // An even width cannot be centred: width 4 puts one pixel before the point and two after it,
  // width 3 one on either side.
  std::int64_t before = (grow - 1) / 2;
  // Widen the window by the stamp so squares centred just outside still reach in.
  pixman_box32_t wide{ClampCoord(window.x1 - grow), ClampCoord(window.y1 - grow),
                      ClampCoord(window.x2 + grow), ClampCoord(window.y2 + grow)};
  bool xMajor = std::llabs(dx) >= std::llabs(dy);
  std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  std::int64_t minorDelta = xMajor ? dy : dx;
  int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  std::int64_t a0 = xMajor ? x0 : y0;
  std::int64_t lo = xMajor ? wide.x1 : wide.y1, hi = xMajor ? wide.x2 : wide.y2;
  // Jumps straight to the steps whose major coordinate lies in the widened window, so a very long
  // line costs no more than its visible part.
  std::int64_t first =
      majorStep > 0 ? std::max<std::int64_t>(0, lo - a0) : std::max<std::int64_t>(0, a0 - hi + 1);
  std::int64_t last = majorStep > 0 ? std::min(n, hi - a0) : std::min(n, a0 - lo + 1);
  std::int64_t md = std::llabs(minorDelta);
  int minorStep = minorDelta >= 0 ? 1 : -1;
  for (std::int64_t i = first; i < last; ++i) {
    if (!PenPixelOn(style, i)) continue;
    std::int64_t minor = (xMajor ? y0 : x0) + minorStep * ((2 * md * i + n) / (2 * n));
    std::int64_t major = a0 + majorStep * i;
    std::int64_t px = xMajor ? major : minor, py = xMajor ? minor : major;
    if (px < wide.x1 || px >= wide.x2 || py < wide.y1 || py >= wide.y2) continue;
    out.push_back(pixman_box32_t{ClampCoord(px - before), ClampCoord(py - before),
                                 ClampCoord(px - before + grow), ClampCoord(py - before + grow)});
  }
}

}  // namespace vcl::win32
