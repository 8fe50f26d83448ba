// Log-log lines, one per kind of work, drawn with the class library's canvas: no plotting
// dependency for one picture.
#include "Chart.h"

#include <vcl/Graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace deckbench {
namespace {

using namespace vcl;

// One plotted line. The name and a count are joined as "name/N" to find its figures in the map, so
// it must match the registered benchmark name exactly.
struct Series {
  const char* name;   // benchmark name before "/N"
  const char* label;  // legend
  bool perHeader;     // divide by N
  TColor color;
};

const Series kSeries[] = {
    {"RepaintAll", "Repaint, per header", true, static_cast<TColor>(RGB(200, 30, 30))},
    {"DrawGroup", "DrawGroup, one header", false, static_cast<TColor>(RGB(30, 90, 200))},
    {"OpenDC", "GetDC + ReleaseDC", false, static_cast<TColor>(RGB(20, 150, 60))},
    {"HotTrackMove", "hot-track move", false, static_cast<TColor>(RGB(150, 60, 170))},
    {"AddDeleteGroup", "Add + DeleteGroup (repaints N)", false, static_cast<TColor>(RGB(220, 130, 0))},
};
// A run at a count not listed here is ignored. The ends are tied to xAt, whose 3 and 9 come from
// log2(8) = 3 and log2(4096) = 12.
const int kCounts[] = {8, 64, 512, 4096};

constexpr Integer kW = 720, kH = 460, kLeft = 70, kRight = 230, kTop = 40, kBottom = 50;

}  // namespace

void DrawChart(const std::map<std::string, double>& times, const std::string& path) {
  double lo = 1e300, hi = 0;
  for (const Series& s : kSeries) {
    for (int n : kCounts) {
      auto it = times.find(std::string(s.name) + "/" + std::to_string(n));
      // A run that was filtered out or failed leaves no entry, so the chart is drawn from whatever
      // is there.
      if (it == times.end()) continue;
      // RepaintAll/512 at 1,024,000 ns counts as 2,000 ns per header. The plotting loop below must
      // divide the same way, or points would leave the range found here.
      const double v = s.perHeader ? it->second / n : it->second;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  // hi is still 0 when no name matched; stopping here keeps the starting value of lo out of the
  // logarithms.
  if (hi <= 0) throw Exception("No figures for the chart: run the RepaintAll, DrawGroup, ... benchmarks");
  const double decadeLo = std::floor(std::log10(lo)), decadeHi = std::ceil(std::log10(hi));
  // If every figure is the same power of ten, both decades are equal; at least 1 avoids dividing
  // by zero in yAt.
  const double span = std::max(1.0, decadeHi - decadeLo);
  const Integer plotW = kW - kLeft - kRight, plotH = kH - kTop - kBottom;
  // Each factor of 8 in n moves 140 pixels: 8, 64, 512 and 4096 land at x = 70, 210, 350 and 490.
  auto xAt = [&](int n) { return kLeft + static_cast<Integer>(plotW * (std::log2(n) - 3) / 9.0); };
  auto yAt = [&](double ns) {
    // Pixel rows grow downwards, hence the subtraction. With decades 1 to 7, 10,000 ns gives 410 -
    // 370 * 3 / 6 = 225.
    return kTop + plotH - static_cast<Integer>(plotH * (std::log10(ns) - decadeLo) / span);
  };

  TBitmap bitmap;
  bitmap.SetWidth(kW);
  bitmap.SetHeight(kH);
  TCanvas* c = bitmap.GetCanvas();
  c->GetBrush()->SetColor(clWhite);
  c->FillRect(TRect{0, 0, kW, kH});
  c->GetFont()->SetName("Arial");
  c->GetFont()->SetSize(9);
  // Text is drawn without a background box, so labels do not blot out what lies beneath.
  c->GetBrush()->SetStyle(bsClear);
  c->TextOut(kLeft, 12, "Cost against the number of groups (log-log; 150 x 300 deck, headless)");

  // Grid: one line per decade of time, one per group count.
  c->GetPen()->SetColor(static_cast<TColor>(RGB(220, 220, 220)));
  for (double d = decadeLo; d <= decadeHi; d += 1) {
    const Integer y = yAt(std::pow(10.0, d));
    c->MoveTo(kLeft, y);
    c->LineTo(kLeft + plotW, y);
    const double ns = std::pow(10.0, d);
    char label[32];
    if (ns >= 1e6) {
      std::snprintf(label, sizeof label, "%g ms", ns / 1e6);
    } else if (ns >= 1e3) {
      std::snprintf(label, sizeof label, "%g us", ns / 1e3);
    } else {
      std::snprintf(label, sizeof label, "%g ns", ns);
    }
    c->TextOut(8, y - 7, label);
  }
  for (int n : kCounts) {
    const Integer x = xAt(n);
    c->MoveTo(x, kTop);
    c->LineTo(x, kTop + plotH);
    c->TextOut(x - 10, kTop + plotH + 6, std::to_string(n));
  }
  c->TextOut(kLeft + plotW / 2 - 30, kTop + plotH + 26, "groups (N)");

  Integer legendY = kTop;
  for (const Series& s : kSeries) {
    c->GetPen()->SetColor(s.color);
    c->GetPen()->SetWidth(2);
    bool first = true;
    for (int n : kCounts) {
      auto it = times.find(std::string(s.name) + "/" + std::to_string(n));
      if (it == times.end()) continue;
      const double v = s.perHeader ? it->second / n : it->second;
      const Integer x = xAt(n), y = yAt(v);
      if (first) {
        c->MoveTo(x, y);
      } else {
        c->LineTo(x, y);
      }
      first = false;
      c->GetBrush()->SetStyle(bsSolid);
      c->GetBrush()->SetColor(s.color);
      // Right and bottom edges are exclusive, so this is a 7 x 7 square centred on the point.
      c->FillRect(TRect{x - 3, y - 3, x + 4, y + 4});
      c->GetBrush()->SetStyle(bsClear);
      c->MoveTo(x, y);
    }
    c->MoveTo(kLeft + plotW + 16, legendY + 7);
    c->LineTo(kLeft + plotW + 40, legendY + 7);
    // The legend row is drawn even for a series without figures.
    c->TextOut(kLeft + plotW + 46, legendY, s.label);
    legendY += 20;
  }
  // The axes come last, over the grid and series, with the pen back to one pixel.
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetColor(clBlack);
  c->MoveTo(kLeft, kTop);
  c->LineTo(kLeft, kTop + plotH);
  c->LineTo(kLeft + plotW, kTop + plotH);
  bitmap.SaveToFile(path);
}

}  // namespace deckbench
