// Coverage of text runs drawn again and again (captions, labels): the whole run's mask is kept
// per font and glyph run, so a repaint lays the same ink without rendering the glyphs again.
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "win32/GdiFont.h"

namespace vcl::win32 {
namespace {

// Runs larger than this are rendered per draw, cut to what can be seen.
constexpr std::int64_t kMostPixelsKept = 16 * 1024;
// Entries kept; when full the cache starts again, so it never holds more than this.
constexpr std::size_t kMostRunsKept = 256;

// A run as drawn (borrowed), and as kept (owned): looked up without copying the run.
struct RunView {
  std::uint64_t fontSerial;
  const ShapedText* text;
  const std::vector<TextSpan>* underlines;
};

struct RunKey {
  std::uint64_t fontSerial = 0;
  ShapedText text;
  std::vector<TextSpan> underlines;
  RunView View() const { return RunView{fontSerial, &text, &underlines}; }
};

template <class T>
bool SameItems(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameRun(const RunView& a, const RunView& b) {
  return a.fontSerial == b.fontSerial && SameItems(a.text->glyphs, b.text->glyphs) &&
         SameItems(a.text->advances, b.text->advances) && SameItems(a.text->faces, b.text->faces) &&
         SameItems(a.text->offsets, b.text->offsets) && SameItems(*a.underlines, *b.underlines);
}

std::size_t HashRun(const RunView& v) {
  std::size_t h = std::hash<std::uint64_t>()(v.fontSerial);
  auto mix = [&h](const auto& items) {
    const std::string_view bytes(reinterpret_cast<const char*>(items.data()),
                                 items.size() * sizeof(items[0]));
    h ^= std::hash<std::string_view>()(bytes) + 0x9e3779b9 + (h << 6) + (h >> 2);
  };
  mix(v.text->glyphs);
  mix(v.text->advances);
  mix(*v.underlines);
  return h;
}

struct RunHash {
  using is_transparent = void;
  std::size_t operator()(const RunKey& k) const { return HashRun(k.View()); }
  std::size_t operator()(const RunView& v) const { return HashRun(v); }
};

struct RunEqual {
  using is_transparent = void;
  bool operator()(const RunKey& a, const RunKey& b) const { return SameRun(a.View(), b.View()); }
  bool operator()(const RunView& a, const RunKey& b) const { return SameRun(a, b.View()); }
  bool operator()(const RunKey& a, const RunView& b) const { return SameRun(a.View(), b); }
};

using KeptRuns = std::unordered_map<RunKey, std::unique_ptr<CoverageMask>, RunHash, RunEqual>;

KeptRuns& Kept() {
  static KeptRuns kept;
  return kept;
}

}  // namespace

const CoverageMask* KeptCoverage(Font& font, const ShapedText& text,
                                 const std::vector<TextSpan>& underlines) {
  if (text.glyphs.size() > 256) return nullptr;
  const FontMetrics& m = Resolve(font);
  // A cheap bound first: the cell, plus a glyph's reach at each end.
  const std::int64_t reach = 2 * (std::int64_t{m.maxCharWidth} + m.height);
  if ((text.Width() + 2 * reach) * (std::int64_t{m.height} + reach) > kMostPixelsKept) return nullptr;
  KeptRuns& kept = Kept();
  auto found = kept.find(RunView{font.serial, &text, &underlines});
  if (found != kept.end()) return found->second.get();
  constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;
  const TRect everything{SaturateInteger(-kUnbounded), SaturateInteger(-kUnbounded),
                         SaturateInteger(kUnbounded), SaturateInteger(kUnbounded)};
  auto mask = std::make_unique<CoverageMask>(RenderCoverage(font, text, underlines, everything));
  if (std::int64_t{mask->width} * mask->height > kMostPixelsKept) return nullptr;
  if (kept.size() >= kMostRunsKept) kept.clear();
  RunKey key{font.serial, text, underlines};
  return kept.emplace(std::move(key), std::move(mask)).first->second.get();
}

}  // namespace vcl::win32
