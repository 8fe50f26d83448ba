// DrawTextA / DrawTextExA: prefixes, line breaking, ellipsis, alignment and clipping.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gdi/GdiDc.h"
#include "gdi/GdiGeometry.h"
#include "gdi/GdiText.h"
#include "text/TextEncoding.h"

namespace vcl {

using namespace win32;

namespace {

// Text with the prefix marks taken out; `underlined` flags the characters they marked, and is
// empty when there were no marks (most text).
struct MarkedText {
  std::u32string chars;
  std::vector<bool> underlined;
  bool Marked(std::size_t i) const { return !underlined.empty() && underlined[i]; }
};

// "&x" underlines x, "&&" is a plain '&', a final lone '&' is dropped.
MarkedText StripPrefixes(std::u32string text, bool prefixes) {
  if (!prefixes || text.find(U'&') == std::u32string::npos) return MarkedText{std::move(text), {}};
  MarkedText out;
  out.chars.reserve(text.size());
  out.underlined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool mark = false;
    if (prefixes && text[i] == U'&') {
      if (++i == text.size()) break;
      mark = text[i] != U'&';
    }
    out.chars.push_back(text[i]);
    out.underlined.push_back(mark);
  }
  return out;
}

// Paragraphs split at CR LF, LF or CR. A break at the very end starts no further line.
std::vector<MarkedText> SplitParagraphs(const MarkedText& text) {
  std::vector<MarkedText> out(1);
  for (std::size_t i = 0; i < text.chars.size(); ++i) {
    char32_t c = text.chars[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < text.chars.size() && text.chars[i + 1] == U'\n') ++i;
      if (i + 1 < text.chars.size()) out.emplace_back();
      continue;
    }
    out.back().chars.push_back(c);
    if (!text.underlined.empty()) out.back().underlined.push_back(text.underlined[i]);
  }
  return out;
}

struct LaidLine {
  // A line that is a whole paragraph as shaped shares that shaping (`whole`); any other line,
  // or one being changed, has its own (`shaped`).
  SharedShape whole;
  ShapedText shaped;
  const ShapedText& Shaped() const { return whole != nullptr ? *whole : shaped; }
  ShapedText& Editable() {
    if (whole != nullptr) {
      shaped = *whole;
      whole.reset();
    }
    return shaped;
  }
  std::vector<TextSpan> underlines;
  // Lines of reordered or joined text keep their characters: shortening one reshapes it.
  MarkedText source;
};

class LineBuilder {
 public:
  LineBuilder(Font& font, bool expandTabs, Integer tabWidth)
      : FFont(font), FExpandTabs(expandTabs), FTabWidth(std::max<Integer>(1, tabWidth)) {}

  // Advance of character i of a paragraph at pen position x of its line.
  Integer AdvanceAt(const MarkedText& p, const ShapedText& s, std::size_t i, std::int64_t x) const {
    if (FExpandTabs && s.simple && p.chars[i] == U'\t')
      return static_cast<Integer>(FTabWidth - x % FTabWidth);
    return s.AdvanceOfChar(i);
  }

  // Greedy word wrap at spaces; a word wider than the width keeps a line of its own.
  std::vector<std::pair<std::size_t, std::size_t>> Wrap(const MarkedText& p, const ShapedText& s,
                                                        std::int64_t width) const {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t n = p.chars.size(), start = 0;
    auto trimmed = [&](std::size_t b, std::size_t e) {
      while (e > b && p.chars[e - 1] == U' ') --e;
      return std::make_pair(b, e);
    };
    for (;;) {
      std::int64_t x = 0;
      std::size_t lastSpace = std::u32string::npos;
      bool broke = false;
      for (std::size_t i = start; i < n; ++i) {
        Integer advance = AdvanceAt(p, s, i, x);
        if (p.chars[i] != U' ' && x + advance > width && lastSpace != std::u32string::npos &&
            lastSpace > start) {
          ranges.push_back(trimmed(start, lastSpace));
          start = lastSpace + 1;
          while (start < n && p.chars[start] == U' ') ++start;
          broke = true;
          break;
        }
        if (p.chars[i] == U' ') lastSpace = i;
        x += advance;
      }
      if (!broke) {
        ranges.push_back(trimmed(start, n));
        return ranges;
      }
      if (start >= n) return ranges;
    }
  }

  // A whole paragraph of simple text without tabs to expand is its shaped text as it stands.
  bool TakesWhole(const MarkedText& p, const ShapedText& s, std::size_t begin, std::size_t end) const {
    return s.simple && begin == 0 && end == p.chars.size() && end == s.glyphs.size() &&
           (!FExpandTabs || p.chars.find(U'\t') == std::u32string::npos);
  }

  // The line of characters [begin, end), taking the paragraph's shaped text when it is the
  // whole of it.
  LaidLine BuildFrom(const MarkedText& p, SharedShape s, std::size_t begin, std::size_t end) const {
    if (!TakesWhole(p, *s, begin, end)) return Build(p, *s, begin, end);
    LaidLine line;
    line.whole = std::move(s);
    const std::vector<Integer>& advances = line.whole->advances;
    std::int64_t x = 0;
    for (std::size_t i = begin; i < end; ++i) {
      if (p.Marked(i)) line.underlines.push_back(TextSpan{x, x + advances[i]});
      x += advances[i];
    }
    return line;
  }

  LaidLine Build(const MarkedText& p, const ShapedText& s, std::size_t begin, std::size_t end) const {
    LaidLine line;
    if (!s.simple) return BuildShaped(p, begin, end);
    line.shaped.Reserve(end - begin);
    std::int64_t x = 0;
    for (std::size_t i = begin; i < end; ++i) {
      Integer advance = AdvanceAt(p, s, i, x);
      bool tab = FExpandTabs && p.chars[i] == U'\t';
      if (tab) {
        line.shaped.Push(kNoGlyph, advance);
      } else {
        line.shaped.PushFrom(s, i, advance);
      }
      if (p.Marked(i)) line.underlines.push_back(TextSpan{x, x + advance});
      x += advance;
    }
    return line;
  }

  // A line of reordered or joined text is shaped on its own: its visual order depends on
  // where the line begins and ends. Tabs are not expanded there.
  LaidLine BuildShaped(const MarkedText& p, std::size_t begin, std::size_t end) const {
    LaidLine line;
    line.source.chars = p.chars.substr(begin, end - begin);
    if (!p.underlined.empty()) {
      line.source.underlined.assign(p.underlined.begin() + static_cast<std::ptrdiff_t>(begin),
                                    p.underlined.begin() + static_cast<std::ptrdiff_t>(end));
    }
    Reshape(line, line.source.chars.size(), U"");
    return line;
  }

  // Shapes the first `keep` characters of the line's source followed by `tail`.
  void Reshape(LaidLine& line, std::size_t keep, std::u32string_view tail) const {
    std::u32string text = line.source.chars.substr(0, keep);
    text += tail;
    line.whole.reset();
    line.shaped = Shape(FFont, text);
    line.underlines.clear();
    for (std::size_t c = 0; c < keep; ++c) {
      if (!line.source.Marked(c)) continue;
      const std::int64_t left = line.shaped.simple ? PenBefore(line.shaped, c) : line.shaped.charLefts[c];
      line.underlines.push_back(TextSpan{left, left + line.shaped.AdvanceOfChar(c)});
    }
  }

  // Reordered or joined text is shortened at its logical end, and the rest shaped again with
  // "..." after it, so letters keep their joined forms and right-to-left text loses its end,
  // not its start.
  void EllipsizeShaped(LaidLine& line, std::int64_t width) const {
    auto fits = [&](std::size_t keep) {
      LaidLine trial = line;
      Reshape(trial, keep, U"...");
      return trial.Shaped().Width() <= width;
    };
    if (!fits(0)) {
      // Not even "..." fits: as many of its dots as do, as for any other line.
      line.source = MarkedText{};
      line.whole.reset();
      line.shaped = Shape(FFont, U"...");
      line.underlines.clear();
      Ellipsize(line, width);
      return;
    }
    // Widths do not grow steadily with the characters kept (a letter cut from its neighbour
    // takes a wider end form), so candidates are tried from the longest down. None is longer
    // than the characters that fit at their widths in the whole line, plus a few whose forms
    // may have been narrowed by the cut.
    constexpr std::size_t kSlack = 4;
    std::size_t start = 0;
    for (std::int64_t used = 0; start < line.source.chars.size(); ++start) {
      used += line.Shaped().AdvanceOfChar(start);
      if (used > width) break;
    }
    std::size_t lo = std::min(start + kSlack, line.source.chars.size() - 1);  // the whole line did not fit
    while (lo > 0 && !fits(lo)) --lo;
    Reshape(line, lo, U"...");
  }

  static std::int64_t PenBefore(const ShapedText& s, std::size_t glyph) {
    std::int64_t x = 0;
    for (std::size_t i = 0; i < glyph; ++i) x += s.advances[i];
    return x;
  }

  // Cuts characters off the end and appends "..." so the line fits `width`; when not even
  // "..." fits, as many of its dots as fit.
  void Ellipsize(LaidLine& line, std::int64_t width) const {
    if (line.Shaped().Width() <= width) return;
    if (!line.source.chars.empty()) {
      EllipsizeShaped(line, width);
      return;
    }
    ShapedText& shaped = line.Editable();
    ShapedText dots = Shape(FFont, U"...");
    std::int64_t dotsWidth = dots.Width();
    std::size_t keep = 0;
    std::int64_t kept = 0;
    if (dotsWidth <= width) {
      while (keep < shaped.advances.size() && kept + shaped.advances[keep] + dotsWidth <= width) {
        kept += shaped.advances[keep++];
      }
    } else {
      std::size_t fit = 0;
      for (std::int64_t used = 0; fit < dots.advances.size() && used + dots.advances[fit] <= width; ++fit) {
        used += dots.advances[fit];
      }
      dots.Truncate(fit);
    }
    shaped.Truncate(keep);
    for (std::size_t i = 0; i < dots.glyphs.size(); ++i) shaped.PushFrom(dots, i, dots.advances[i]);
    std::erase_if(line.underlines, [&](const TextSpan& span) { return span.to > kept; });
  }

 private:
  Font& FFont;
  bool FExpandTabs;
  Integer FTabWidth;
};

// Whether drawing text in `rect` can reach a pixel: the DC has a surface and some clip, and,
// unless the text may leave its rectangle, the rectangle meets the clip.
bool CanReach(DeviceContext& dc, const TRect& rect, UINT format) {
  if (dc.Image() == nullptr) return false;
  const pixman_box32_t clip = dc.ClipExtentsInDevice();
  if (BoxEmpty(clip)) return false;
  if (format & DT_NOCLIP) return true;
  return !BoxEmpty(IntersectBoxes(clip, ToBox(rect)));
}

// The first line's top: single lines may be centred or put at the bottom of the rectangle.
std::int64_t TextTop(const TRect& rect, UINT format, std::int64_t textHeight) {
  const bool single = (format & DT_SINGLELINE) != 0;
  if (single && (format & DT_VCENTER))
    return rect.Top + (std::int64_t{rect.Bottom} - rect.Top - textHeight) / 2;
  if (single && (format & DT_BOTTOM)) return rect.Bottom - textHeight;
  return rect.Top;
}

// What a drawing call returns: the text height, or with DT_VCENTER or DT_BOTTOM on a single
// line the offset from the rectangle's top to the bottom of the text.
Integer TextHeightResult(const TRect& rect, UINT format, std::int64_t textHeight) {
  const bool offsetResult = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
  return SaturateInteger(offsetResult ? TextTop(rect, format, textHeight) - rect.Top + textHeight
                                      : textHeight);
}

Integer DrawTextCommon(const char* operation, HDC dc, const char* text, Integer length, TRect* rect,
                       UINT format, DRAWTEXTPARAMS* params) {
  RunFaultHook(operation);
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr || (text == nullptr && length > 0)) return 0;
  std::size_t n = length < 0 ? (text != nullptr ? std::strlen(text) : 0) : static_cast<std::size_t>(length);
  Font& font = SelectedFont(*context);
  const FontMetrics& m = Resolve(font);
  std::int64_t leftMargin = params != nullptr ? params->iLeftMargin : 0;
  std::int64_t rightMargin = params != nullptr ? params->iRightMargin : 0;
  std::int64_t left = rect->Left + leftMargin, right = rect->Right - rightMargin;
  std::int64_t width = right - left;
  bool single = (format & DT_SINGLELINE) != 0;
  bool calc = (format & DT_CALCRECT) != 0;
  Integer tabChars = params != nullptr && params->iTabLength > 0 ? params->iTabLength : 8;
  LineBuilder builder(font, (format & DT_EXPANDTABS) != 0, SatMul(tabChars, m.aveCharWidth));

  if (!calc && (single || (format & DT_WORDBREAK) == 0) && !CanReach(*context, *rect, format)) {
    // Nothing of the text can show: the result needs only the number of lines, which without
    // word wrapping is the number of paragraphs.
    if (params != nullptr) params->uiLengthDrawn = static_cast<UINT>(n);
    const std::size_t lineCount =
        single
            ? 1
            : SplitParagraphs(StripPrefixes(text::DecodeText(text, n), (format & DT_NOPREFIX) == 0)).size();
    return TextHeightResult(*rect, format, static_cast<std::int64_t>(lineCount) * m.height);
  }

  MarkedText marked = StripPrefixes(text::DecodeText(text, n), (format & DT_NOPREFIX) == 0);
  // A single line is the whole text, as it stands.
  std::vector<MarkedText> split;
  if (!single) split = SplitParagraphs(marked);
  const std::span<const MarkedText> paragraphs = single ? std::span<const MarkedText>(&marked, 1) : split;
  std::vector<LaidLine> lines;
  lines.reserve(paragraphs.size());
  for (const MarkedText& p : paragraphs) {
    SharedShape shaped = ShapeShared(font, p.chars);
    if (!single && (format & DT_WORDBREAK)) {
      const auto ranges = builder.Wrap(p, *shaped, width);
      if (ranges.size() == 1) {
        lines.push_back(builder.BuildFrom(p, std::move(shaped), ranges[0].first, ranges[0].second));
      } else {
        for (auto [b, e] : ranges) lines.push_back(builder.Build(p, *shaped, b, e));
      }
    } else {
      lines.push_back(builder.BuildFrom(p, std::move(shaped), 0, p.chars.size()));
    }
  }
  // Measuring (DT_CALCRECT) reports the whole text; only drawing shortens it.
  if ((format & DT_END_ELLIPSIS) && !calc) {
    for (LaidLine& line : lines) builder.Ellipsize(line, width);
  }
  if (params != nullptr) params->uiLengthDrawn = static_cast<UINT>(n);

  std::int64_t textHeight = static_cast<std::int64_t>(lines.size()) * m.height;
  if (calc) {
    std::int64_t widest = 0;
    for (const LaidLine& line : lines) widest = std::max(widest, line.Shaped().Width());
    rect->Right = SaturateInteger(left + widest + rightMargin);
    rect->Bottom = SaturateInteger(std::int64_t{rect->Top} + textHeight);
    return SaturateInteger(textHeight);
  }

  const std::int64_t top = TextTop(*rect, format, textHeight);
  pixman_region32_t clip;
  InitRegionFromBox(&clip, ToBox(*rect));
  SurfacePainter painter(*context);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::int64_t lineWidth = lines[i].Shaped().Width();
    std::int64_t x = left;
    if (format & DT_CENTER) {
      x = left + (width - lineWidth) / 2;
    } else if (format & DT_RIGHT) {
      x = right - lineWidth;
    }
    std::int64_t y = top + static_cast<std::int64_t>(i) * m.height;
    DrawShapedText(painter, font, lines[i].Shaped(), TPoint{SaturateInteger(x), SaturateInteger(y)},
                   lines[i].underlines, (format & DT_NOCLIP) ? nullptr : &clip);
  }
  painter.Finish();
  pixman_region32_fini(&clip);
  return TextHeightResult(*rect, format, textHeight);
}

}  // namespace

Integer DrawTextA(HDC dc, const char* text, Integer length, TRect* rect, UINT format) {
  return DrawTextCommon("DrawTextA", dc, text, length, rect, format, nullptr);
}

// Returns the text height; with DT_VCENTER or DT_BOTTOM the offset from rect->Top to the
// bottom of the drawn text, as the classic call does.
Integer DrawTextExA(HDC dc, const char* text, Integer length, TRect* rect, UINT format,
                    DRAWTEXTPARAMS* params) {
  return DrawTextCommon("DrawTextExA", dc, text, length, rect, format, params);
}

}  // namespace vcl
