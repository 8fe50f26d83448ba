// The kept runs: a repaint lays the same ink without rendering the glyphs again, and over the
// same colour without blending it again.
#include "gdi/GdiCoverageCache.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "gdi/CacheAdmission.h"

namespace vcl::win32 {
namespace {

// Runs larger than this are rendered per draw, cut to what can be seen.
constexpr std::int64_t kMostPixelsKept = 16 * 1024;
// Runs and bytes kept; CacheAdmission says when a run is let in.
constexpr std::size_t kMostRunsKept = 256;
constexpr std::size_t kMostBytesKept = 2 * 1024 * 1024;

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

using KeptRuns = std::unordered_map<RunKey, std::unique_ptr<KeptRun>, RunHash, RunEqual>;

struct Cache {
  KeptRuns runs;
  CacheAdmission admission{kMostRunsKept};
  std::size_t bytes = 0;  // masks and blocks, roughly
};

Cache& Kept() {
  static Cache kept;
  return kept;
}

std::size_t BytesOf(const CoverageMask& mask) {
  // A mask, and the four blocks of pixels its two outcomes may keep.
  return mask.storage.size() * 4 +
         4 * static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height) * 4;
}

}  // namespace

KeptRun* KeptCoverage(Font& font, const ShapedText& text, const std::vector<TextSpan>& underlines) {
  if (text.glyphs.size() > 256) return nullptr;
  const FontMetrics& m = Resolve(font);
  // A cheap bound first: the cell, plus a glyph's reach at each end.
  const std::int64_t reach = 2 * (std::int64_t{m.maxCharWidth} + m.height);
  if ((text.Width() + 2 * reach) * (std::int64_t{m.height} + reach) > kMostPixelsKept) return nullptr;
  Cache& kept = Kept();
  const RunView view{font.serial, &text, &underlines};
  auto found = kept.runs.find(view);
  if (found != kept.runs.end()) return found->second.get();
  const bool full = kept.runs.size() >= kMostRunsKept || kept.bytes >= kMostBytesKept;
  if (!kept.admission.Admit(HashRun(view), full, [&] {
        kept.runs.clear();
        kept.bytes = 0;
      })) {
    return nullptr;
  }
  constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;
  const TRect everything{SaturateInteger(-kUnbounded), SaturateInteger(-kUnbounded),
                         SaturateInteger(kUnbounded), SaturateInteger(kUnbounded)};
  auto run = std::make_unique<KeptRun>();
  run->mask = RenderCoverage(font, text, underlines, everything);
  if (std::int64_t{run->mask.width} * run->mask.height > kMostPixelsKept) return nullptr;
  kept.bytes += BytesOf(run->mask);
  RunKey key{font.serial, text, underlines};
  return kept.runs.emplace(std::move(key), std::move(run)).first->second.get();
}

}  // namespace vcl::win32
