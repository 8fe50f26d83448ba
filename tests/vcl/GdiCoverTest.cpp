// Text ink laid through a coverage mask: the painter's own blend must leave exactly the bytes
// pixman's OVER composite of a solid colour through an a8 mask leaves, clip by clip.
#include <gtest/gtest.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "GdiFixture.h"
#include "gdi/GdiGeometry.h"
#include "gdi/GdiPainter.h"

namespace vcl {
namespace {

using namespace gdi_test;

constexpr int kWidth = 37, kHeight = 9;  // odd widths leave pixels after each group of four

std::uint32_t* Bits(const Canvas& canvas) {
  BITMAP bm{};
  GetObjectA(GetCurrentObject(canvas.dc(), OBJ_BITMAP), sizeof bm, &bm);
  return static_cast<std::uint32_t*>(bm.bmBits);
}

struct MaskCase {
  const char* name;
  COLORREF color;
  int (*byte)(std::mt19937&, int x, int y);  // coverage at (x, y)
};

const MaskCase kMasks[] = {
    {"any coverage", RGB(10, 200, 77), [](std::mt19937& r, int, int) { return int(r() % 256); }},
    {"runs of none and full", RGB(0, 0, 0),
     [](std::mt19937&, int x, int y) { return (x / 4 + y) % 3 == 0 ? 255 : 0; }},
    {"partial among full", RGB(255, 255, 255),
     [](std::mt19937& r, int x, int) { return x % 5 == 0 ? int(r() % 256) : 255; }},
    {"the ends of the scale", RGB(128, 1, 254),
     [](std::mt19937& r, int, int) { return int(r() % 2 ? 1 : 254); }},
};

// Clips in the bitmap's coordinates: none, one rectangle, two rectangles.
struct ClipCase {
  const char* name;
  std::vector<pixman_box32_t> boxes;
};

const ClipCase kClips[] = {
    {"unclipped", {}},
    {"one rectangle", {{3, 1, 30, 8}}},
    {"two rectangles", {{0, 0, 9, 4}, {13, 5, 37, 9}}},
};

bool Inside(const ClipCase& clip, int x, int y) {
  if (clip.boxes.empty()) return true;
  for (const pixman_box32_t& b : clip.boxes) {
    if (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2) return true;
  }
  return false;
}

// A canvas whose every byte is random, the fourth byte of each pixel too: it takes part in blends.
struct Scrambled {
  explicit Scrambled(std::mt19937& random) {
    for (int i = 0; i < kWidth * kHeight; ++i) bits[i] = random();
    before.assign(bits, bits + kWidth * kHeight);
  }
  Canvas canvas{kWidth, kHeight};
  std::uint32_t* bits = Bits(canvas);
  std::vector<std::uint32_t> before;
};

// A coverage mask the canvas's size, its rows padded to a multiple of four bytes as pixman needs.
struct Mask {
  int stride = (kWidth + 3) & ~3;
  std::vector<std::uint32_t> words =
      std::vector<std::uint32_t>(static_cast<std::size_t>(stride / 4 * kHeight));
  std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(words.data()); }
};

// The canvas holds `expected` inside the clip and what it held before outside it; the first
// few pixels that do not are reported.
void ExpectInsideOnly(const Scrambled& s, const std::vector<std::uint32_t>& expected, const ClipCase& clip) {
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      const std::uint32_t want = Inside(clip, x, y) ? expected[i] : s.before[i];
      if (s.bits[i] != want && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << s.bits[i] << " instead of "
                      << want;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(GdiCover, LeavesTheBytesOfPixmansCompositeInsideTheClipAndNothingOutside) {
  for (const MaskCase& mc : kMasks) {
    for (const ClipCase& clip : kClips) {
      SCOPED_TRACE(std::string(mc.name) + ", " + clip.name);
      std::mt19937 random(7);
      Scrambled canvas(random);
      Mask mask;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          mask.Bytes()[y * mask.stride + x] = static_cast<std::uint8_t>(mc.byte(random, x, y));

      // pixman's answer over the whole box, on a copy.
      std::vector<std::uint32_t> expected = canvas.before;
      pixman_image_t* dst =
          pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, expected.data(), kWidth * 4);
      pixman_image_t* coverage =
          pixman_image_create_bits(PIXMAN_a8, kWidth, kHeight, mask.words.data(), mask.stride);
      pixman_color_t pc = win32::PixmanColor(mc.color);
      pixman_image_t* ink = pixman_image_create_solid_fill(&pc);
      pixman_image_composite32(PIXMAN_OP_OVER, ink, coverage, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
      pixman_image_unref(ink);
      pixman_image_unref(coverage);
      pixman_image_unref(dst);

      win32::DeviceContext* context = win32::FindDC(canvas.canvas.dc());
      ASSERT_NE(context, nullptr);
      pixman_region32_t extra;
      pixman_region32_init_rects(&extra, clip.boxes.data(), static_cast<int>(clip.boxes.size()));
      win32::SurfacePainter painter(*context);
      painter.CoverWithColor(mc.color, mask.Bytes(), mask.stride, pixman_box32_t{0, 0, kWidth, kHeight},
                             clip.boxes.empty() ? nullptr : &extra);
      painter.Finish();
      pixman_region32_fini(&extra);
      ExpectInsideOnly(canvas, expected, clip);
    }
  }
}

// Kept outcomes: drawing a mask over pixels it was drawn over before gives what blending would,
// for the plain pixels and for pixels that already carry the same ink, and a clipped draw takes
// only its part.
TEST(GdiCover, KeptOutcomesGiveWhatBlendingGives) {
  std::mt19937 random(3);
  Scrambled scrambled(random);
  std::uint32_t* bits = scrambled.bits;
  const std::vector<std::uint32_t> plain = scrambled.before;
  Mask coverage;
  const int stride = coverage.stride;
  std::uint8_t* mask = coverage.Bytes();
  for (int i = 0; i < stride * kHeight; ++i)
    mask[i] = static_cast<std::uint8_t>(random() % 3 == 0 ? 255 : random() % 256);
  const COLORREF color = RGB(40, 90, 200);
  const pixman_box32_t box{0, 0, kWidth, kHeight};
  win32::DeviceContext* context = win32::FindDC(scrambled.canvas.dc());
  ASSERT_NE(context, nullptr);
  auto draw = [&](win32::InkedBlock* inked, const pixman_region32_t* clip = nullptr) {
    win32::SurfacePainter painter(*context);
    painter.CoverWithColor(color, mask, stride, box, clip, inked);
    painter.Finish();
    return std::vector<std::uint32_t>(bits, bits + kWidth * kHeight);
  };
  auto reset = [&](const std::vector<std::uint32_t>& to) { std::copy(to.begin(), to.end(), bits); };

  const std::vector<std::uint32_t> once = draw(nullptr), twice = draw(nullptr);
  ASSERT_NE(once, twice);
  win32::InkedBlock inked;
  reset(plain);
  EXPECT_EQ(draw(&inked), once);   // kept: plain -> once
  EXPECT_EQ(draw(&inked), twice);  // kept: once -> twice
  reset(plain);
  EXPECT_EQ(draw(&inked), once);  // both from the kept outcomes
  EXPECT_EQ(draw(&inked), twice);
  bits[5] ^= 1;  // pixels no outcome started from are blended
  std::vector<std::uint32_t> changed(plain);
  changed[5] ^= 1;
  reset(changed);
  const std::vector<std::uint32_t> fresh = draw(nullptr);
  reset(changed);
  EXPECT_EQ(draw(&inked), fresh);

  reset(plain);
  pixman_region32_t part;
  pixman_region32_init_rect(&part, 4, 2, 10, 5);
  const std::vector<std::uint32_t> clipped = draw(&inked, &part);
  pixman_region32_fini(&part);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      const bool inside = x >= 4 && x < 14 && y >= 2 && y < 7;
      ASSERT_EQ(clipped[i], inside ? once[i] : plain[i]) << x << ", " << y;
    }
  }
}

// Fills write the same four bytes as pixman's fill, short rows and long ones, clipped or not.
TEST(GdiCover, FillsLeaveTheBytesOfPixmansFill) {
  for (const ClipCase& clip : kClips) {
    SCOPED_TRACE(clip.name);
    std::mt19937 random(11);
    Scrambled scrambled(random);
    const Canvas& canvas = scrambled.canvas;
    const COLORREF color = RGB(12, 200, 99);
    const std::vector<pixman_box32_t> boxes = {{1, 1, 4, 8}, {0, 2, kWidth, 5}, {20, 0, 36, 9}};

    std::vector<std::uint32_t> expected = scrambled.before;
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, expected.data(), kWidth * 4);
    pixman_color_t pc = win32::PixmanColor(color);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &pc, static_cast<int>(boxes.size()), boxes.data());
    pixman_image_unref(dst);

    HRGN region = nullptr;
    if (!clip.boxes.empty()) {
      region = CreateRectRgn(0, 0, 0, 0);
      for (const pixman_box32_t& b : clip.boxes) {
        HRGN part = CreateRectRgn(b.x1, b.y1, b.x2, b.y2);
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
      }
      SelectClipRgn(canvas.dc(), region);
    }
    const ScopedObject brush(CreateSolidBrush(color));
    for (const pixman_box32_t& b : boxes) {
      const TRect r{b.x1, b.y1, b.x2, b.y2};
      FillRect(canvas.dc(), &r, static_cast<HBRUSH>(brush.Get()));
    }
    SelectClipRgn(canvas.dc(), nullptr);
    if (region != nullptr) DeleteObject(region);

    ExpectInsideOnly(scrambled, expected, clip);
  }
}

// Drawn text is kept per font: a font made after another was deleted (often at the same
// address, with the same handle) draws as itself, here without the old one's underline under
// the same glyphs.
TEST(GdiCover, ANewFontInTheOldOnesPlaceDrawsAsItself) {
  auto inkBottom = [](bool underline) {
    LOGFONTA lf{};
    lf.lfHeight = -11;
    lf.lfUnderline = underline ? 1 : 0;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&lf);
    Canvas canvas(60, 20);
    SetBkMode(canvas.dc(), TRANSPARENT);
    HGDIOBJ old = SelectObject(canvas.dc(), font);
    TextOutA(canvas.dc(), 2, 1, "Hx", 2);
    TextOutA(canvas.dc(), 2, 1, "Hx", 2);  // the second draw is the kept one
    SelectObject(canvas.dc(), old);
    DeleteObject(font);
    return canvas.InkBounds(kWhite).Bottom;
  };
  const Integer underlined = inkBottom(true);
  const Integer plain = inkBottom(false);
  EXPECT_GT(underlined, plain);
  EXPECT_EQ(inkBottom(true), underlined);
}

// Shaped text is kept per font too: a smaller font made in a deleted one's place measures as
// itself however often the same text was measured before.
TEST(GdiCover, ANewFontInTheOldOnesPlaceMeasuresAsItself) {
  auto widths = [](Integer pixels) {
    LOGFONTA lf{};
    lf.lfHeight = -pixels;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&lf);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    std::vector<Integer> out;
    for (int i = 0; i < 3; ++i) {
      TSize size{};
      GetTextExtentPoint32A(screen, "Kept text", 9, &size);
      out.push_back(size.cx);
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return out;
  };
  const std::vector<Integer> large = widths(30), small = widths(11);
  EXPECT_EQ(large, std::vector<Integer>(3, large[0]));
  EXPECT_EQ(small, std::vector<Integer>(3, small[0]));
  EXPECT_LT(small[0] * 2, large[0]);
}

// A kept run drawn where only part of it may be drawn leaves ink only there, and the same ink
// there as a run drawn whole.
TEST(GdiCover, AKeptRunIsCutByTheClip) {
  LOGFONTA lf{};
  lf.lfHeight = -16;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  const ScopedObject font(CreateFontIndirectA(&lf));
  Canvas whole(120, 30), cut(120, 30);
  for (Canvas* c : {&whole, &cut}) {
    SetBkMode(c->dc(), TRANSPARENT);
    SelectObject(c->dc(), font.Get());
  }
  TextOutA(whole.dc(), 3, 4, "Clipped run", 11);
  TRect box{20, 8, 60, 18};
  DrawTextA(cut.dc(), "Clipped run", 11, &box, DT_SINGLELINE | DT_NOPREFIX);  // warms the kept run
  cut.Clear(kWhite);
  TRect clipBox{20, 8, 60, 18};
  HRGN clip = CreateRectRgnIndirect(&clipBox);
  SelectClipRgn(cut.dc(), clip);
  TextOutA(cut.dc(), 3, 4, "Clipped run", 11);
  SelectClipRgn(cut.dc(), nullptr);
  DeleteObject(clip);
  for (Canvas* c : {&whole, &cut}) SelectObject(c->dc(), GetStockObject(DEFAULT_GUI_FONT));
  ASSERT_FALSE(IsRectEmpty(&clipBox));
  int differences = 0, inkInside = 0;
  for (Integer y = 0; y < 30; ++y) {
    for (Integer x = 0; x < 120; ++x) {
      const bool inside = PtInRect(&clipBox, TPoint{x, y});
      const COLORREF want = inside ? whole.Pixel(x, y) : kWhite;
      differences += cut.Pixel(x, y) != want ? 1 : 0;
      inkInside += inside && want != kWhite ? 1 : 0;
    }
  }
  EXPECT_GT(inkInside, 10);
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace vcl
