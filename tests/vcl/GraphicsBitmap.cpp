// TBitmap: sizes, its canvas, copies, and the PNG and BMP files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "GraphicsFixture.h"

namespace vcl {
namespace {

using graphics_test::Be32;
using graphics_test::Fill;
using graphics_test::Le16;
using graphics_test::Le32;
using graphics_test::ReadBytes;
using graphics_test::ScratchDir;
using graphics_test::WriteBytes;

// A 3 x 2 picture with a different colour in every pixel.
void Paint3x2(TBitmap& bitmap) {
  bitmap.SetSize(3, 2);
  // Indexed row first. A TColor holds blue, green and red from high byte to low, so 0x123456 has
  // three different channels and shows up a swapped byte order, which white or black would hide.
  const TColor colours[2][3] = {{clRed, clLime, clBlue}, {0x123456, clWhite, clBlack}};
  for (Integer y = 0; y < 2; ++y)
    for (Integer x = 0; x < 3; ++x) bitmap.GetCanvas()->SetPixel(x, y, colours[y][x]);
}

void ExpectSamePixels(TBitmap& a, TBitmap& b) {
  // A failed ASSERT returns from this helper only, which keeps the loop from comparing pictures of
  // different sizes; the calling test goes on.
  ASSERT_EQ(a.GetWidth(), b.GetWidth());
  ASSERT_EQ(a.GetHeight(), b.GetHeight());
  for (Integer y = 0; y < a.GetHeight(); ++y)
    for (Integer x = 0; x < a.GetWidth(); ++x) EXPECT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
}

TEST(GraphicsBitmap, NewBitmapIsEmptyAndGrowsWhite) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.GetHandle(), nullptr);
  bitmap.SetWidth(4);
  // 4 x 0 still has no pixels, so the bitmap stays empty until the height is set as well.
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetHeight(3);
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_NE(bitmap.GetHandle(), nullptr);
  EXPECT_EQ(bitmap.GetPixel(0, 0), clWhite);
  EXPECT_EQ(bitmap.GetPixel(3, 2), clWhite);
  EXPECT_EQ(bitmap.GetPixel(4, 0), clNone);  // outside
  EXPECT_EQ(bitmap.GetPixel(-1, 0), clNone);
}

TEST(GraphicsBitmap, NegativeSizesAreZero) {
  TBitmap bitmap;
  // Only the negative side becomes zero; the height of 7 is kept, and one zero side is enough to
  // make the bitmap empty.
  bitmap.SetSize(-5, 7);
  EXPECT_EQ(bitmap.GetWidth(), 0);
  EXPECT_EQ(bitmap.GetHeight(), 7);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(GraphicsBitmap, ResizeKeepsTheOverlapAndFillsTheRestWhite) {
  TBitmap bitmap;
  Fill(bitmap, 4, 4, clRed);
  bitmap.GetCanvas()->SetPixel(1, 1, clBlue);
  // Going from 4 x 4 to 6 x 2 widens and shortens at once: columns 0 to 3 of the first two rows
  // survive, and columns 4 and 5 are new and white.
  bitmap.SetSize(6, 2);
  EXPECT_EQ(bitmap.GetPixel(1, 1), clBlue);
  EXPECT_EQ(bitmap.GetPixel(3, 0), clRed);
  EXPECT_EQ(bitmap.GetPixel(4, 0), clWhite);
  EXPECT_EQ(bitmap.GetPixel(5, 1), clWhite);
  // The canvas draws on the new bitmap.
  bitmap.GetCanvas()->GetBrush()->SetColor(clGreen);
  // Right and bottom are exclusive, so this fills the single pixel (5,0), which lies in the newly
  // added part.
  bitmap.GetCanvas()->FillRect(Rect(5, 0, 6, 1));
  EXPECT_EQ(bitmap.GetPixel(5, 0), clGreen);
}

TEST(GraphicsBitmap, FailedAllocationRaisesAndLeavesTheBitmapAsItWas) {
  TBitmap bitmap;
  Fill(bitmap, 2, 2, clRed);
  // Taken after Fill, so it includes the objects the bitmap already holds; an equal count later
  // means the failed resize neither leaked a new object nor lost an old one.
  const TGdiCounts before = GetGdiCounts();
  try {
    // Ten thousand million pixels, more than a 32-bit count can hold.
    bitmap.SetSize(100000, 100000);
    FAIL() << "no exception";
  } catch (const EOutOfResources& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  EXPECT_EQ(bitmap.GetWidth(), 2);
  EXPECT_EQ(bitmap.GetHeight(), 2);
  EXPECT_EQ(bitmap.GetPixel(1, 1), clRed);
  EXPECT_EQ(GetGdiCounts(), before);
}

// Makes the named GDI operation throw while it lives.
class FailingGdi {
 public:
  explicit FailingGdi(std::string operation) {
    // The hook receives the name of each operation and throws on a match. It captures its own copy
    // of the string because it is called after the constructor's parameter is gone.
    SetGdiFaultHook([operation](const char* op) {
      if (operation == op) throw std::runtime_error(operation + " failed");
    });
  }
  // Installs an empty hook rather than the previous one, so two of these must not overlap: the
  // first to end would disarm the other.
  ~FailingGdi() { SetGdiFaultHook({}); }
  // A copy would clear the hook when it ended, while the original still relied on it.
  FailingGdi(const FailingGdi&) = delete;
  FailingGdi& operator=(const FailingGdi&) = delete;
};

TEST(GraphicsBitmap, ResizeFailingHalfwayLeavesTheBitmapAsItWas) {
  // Each name is a step of a growing resize, up to copying the old pixels with BitBlt.
  // EXPECT_THROW also proves that the step is reached, since a hook that never matches throws
  // nothing.
  for (const char* operation : {"CreateCompatibleBitmap", "CreateCompatibleDC", "FillRect", "BitBlt"}) {
    TBitmap bitmap;
    Fill(bitmap, 2, 2, clRed);
    const TGdiCounts before = GetGdiCounts();
    {
      // Lives in its own block so that the hook is gone before the bitmap is inspected.
      FailingGdi failing(operation);
      EXPECT_THROW(bitmap.SetSize(4, 4), std::runtime_error) << operation;
    }
    EXPECT_EQ(GetGdiCounts(), before) << operation;
    EXPECT_EQ(bitmap.GetWidth(), 2) << operation;
    EXPECT_EQ(bitmap.GetPixel(1, 1), clRed) << operation;
  }
}

TEST(GraphicsBitmap, DestroyingWhileTheGdiFailsNeitherThrowsNorLeaks) {
  const TGdiCounts before = GetGdiCounts();
  // Held by pointer so that the destructor can be run at a chosen moment, while the hook is
  // active.
  auto bitmap = std::make_unique<TBitmap>();
  Fill(*bitmap, 2, 2, clRed);
  {
    FailingGdi failing("SelectObject");
    // Destructors are noexcept by default, so an exception escaping here would end the whole test
    // program; simply getting past this line is half of the check.
    bitmap.reset();
  }
  EXPECT_EQ(GetGdiCounts(), before);
}

TEST(GraphicsBitmap, AssignCopiesPixelsIntoAnIndependentBitmap) {
  TBitmap source;
  Paint3x2(source);
  TBitmap copy;
  // Starts larger and in another colour, so Assign has to replace both the size and the pixels.
  Fill(copy, 9, 9, clYellow);
  copy.Assign(&source);
  ExpectSamePixels(copy, source);
  // Changes the source after the copy; the copy's pixel stays red, so the two share no pixels.
  source.GetCanvas()->SetPixel(0, 0, clBlack);
  EXPECT_EQ(copy.GetPixel(0, 0), clRed);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(copy.GetWidth(), 0);
  TFont font;
  EXPECT_THROW(copy.Assign(&font), EConvertError);
}

TEST(GraphicsBitmap, BitmapsGiveBackEveryGdiObject) {
  const TGdiCounts before = GetGdiCounts();
  {
    TBitmap a, b;
    Paint3x2(a);
    a.GetCanvas()->TextOut(0, 0, "x");
    a.SetSize(10, 10);
    b.Assign(&a);
    // Shrinking to nothing and growing again takes the bitmap through dropping its objects and
    // making new ones.
    b.SetSize(0, 0);
    b.SetSize(5, 5);
    a.GetCanvas()->Draw(0, 0, &b);
  }
  EXPECT_EQ(GetGdiCounts(), before);
}

TEST(GraphicsBitmapFiles, BmpHasACorrectHeaderAndReloadsToTheSamePixels) {
  ScratchDir dir;
  TBitmap bitmap;
  Paint3x2(bitmap);
  const String path = dir.File("pic.bmp");
  bitmap.SaveToBmp(path);
  const auto bytes = ReadBytes(path);
  const std::uint32_t rowSize = 12;  // 3 pixels * 3 bytes, padded to 4
  // A 14-byte file header and a 40-byte info header make 54, and two rows of 12 bring the file to
  // 78 bytes. It is an ASSERT because the reads below index into the vector.
  ASSERT_EQ(bytes.size(), 54u + rowSize * 2);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(Le32(bytes, 2), bytes.size());
  EXPECT_EQ(Le32(bytes, 10), 54u);
  EXPECT_EQ(Le32(bytes, 14), 40u);
  EXPECT_EQ(Le32(bytes, 18), 3u);
  EXPECT_EQ(Le32(bytes, 22), 2u);  // positive height: bottom-up
  EXPECT_EQ(Le16(bytes, 26), 1u);
  EXPECT_EQ(Le16(bytes, 28), 24u);
  EXPECT_EQ(Le32(bytes, 30), 0u);
  EXPECT_EQ(Le32(bytes, 34), rowSize * 2);
  // The first stored row is the bottom one: 0x123456 as blue, green, red.
  EXPECT_EQ(bytes[54], 0x12);
  EXPECT_EQ(bytes[55], 0x34);
  EXPECT_EQ(bytes[56], 0x56);

  TBitmap loaded;
  loaded.LoadFromFile(path);
  ExpectSamePixels(loaded, bitmap);
}

TEST(GraphicsBitmapFiles, PngHasTheSignatureAndAnRgbHeader) {
  ScratchDir dir;
  TBitmap bitmap;
  Paint3x2(bitmap);
  const String path = dir.File("pic.png");
  bitmap.SaveToPng(path);
  const auto bytes = ReadBytes(path);
  // 8 bytes of signature and a 25-byte IHDR chunk make 33; image data has to follow, so the file
  // must be longer.
  ASSERT_GT(bytes.size(), 33u);
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
  // The chunk type follows the signature and a 4-byte length. Reading both sides with Be32
  // compares the four letters as one number.
  EXPECT_EQ(Be32(bytes, 12), Be32({'I', 'H', 'D', 'R'}, 0));
  EXPECT_EQ(Be32(bytes, 16), 3u);  // width
  EXPECT_EQ(Be32(bytes, 20), 2u);  // height
  EXPECT_EQ(bytes[24], 8);         // bit depth
  EXPECT_EQ(bytes[25], 2);         // colour type: RGB
}

TEST(GraphicsBitmapFiles, SaveToFileChoosesTheFormatByExtension) {
  ScratchDir dir;
  TBitmap bitmap;
  Fill(bitmap, 2, 2, clRed);
  // Mixed case on purpose: the extension is matched without regard to case.
  bitmap.SaveToFile(dir.File("a.PNG"));
  bitmap.SaveToFile(dir.File("b.Bmp"));
  // Looks at the second byte because a PNG starts with 0x89, not with a letter.
  EXPECT_EQ(ReadBytes(dir.File("a.PNG"))[1], 'P');
  EXPECT_EQ(ReadBytes(dir.File("b.Bmp"))[0], 'B');
  for (const char* name : {"c.xyz", "d"}) {
    try {
      bitmap.SaveToFile(dir.File(name));
      ADD_FAILURE() << name << ": no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), String(name) == "d" ? "Unknown picture file extension (.)"
                                                 : "Unknown picture file extension (.xyz)");
    }
  }
  // Only the two good saves left a file; the refused names created nothing.
  EXPECT_EQ(dir.Names().size(), 2u);
}

TEST(GraphicsBitmapFiles, FailedSaveLeavesTheOldFile) {
  ScratchDir dir;
  const String path = dir.File("old.bmp");
  WriteBytes(path, {'o', 'l', 'd'});
  TBitmap empty;
  // An empty bitmap cannot be saved, and the refusal must come without truncating the file already
  // there.
  EXPECT_THROW(empty.SaveToFile(path), EInvalidGraphic);
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

  // A save that fails only at the final rename (the target is a folder) leaves no temporary.
  const String folder = dir.File("taken.png");
  std::filesystem::create_directory(folder);
  std::filesystem::path inner = std::filesystem::path(folder) / "keep";
  WriteBytes(inner.string(), {'k'});
  TBitmap bitmap;
  Fill(bitmap, 2, 2, clRed);
  EXPECT_THROW(bitmap.SaveToFile(folder), EInvalidGraphic);
  EXPECT_EQ(ReadBytes(inner.string()), (std::vector<std::uint8_t>{'k'}));
  std::vector<String> names = dir.Names();
  // Sorted so that the comparison does not depend on the order in which the folder is listed.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<String>{"old.bmp", "taken.png"}));
}

// BMP files written by other programs: 32-bit top-down and 24-bit bottom-up with padding.
std::vector<std::uint8_t> BmpHeader(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                    std::uint32_t compression, std::uint32_t dataSize) {
  // Zero-filled, so header fields not set below stay zero.
  std::vector<std::uint8_t> b(54, 0);
  auto put32 = [&](size_t at, std::uint32_t v) {
    // Writes the low byte first whatever the host's byte order: 54 becomes 36 00 00 00 in hex.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  // A negative height marks rows stored top first; -2 is written as its two's complement,
  // 0xFFFFFFFE.
  put32(22, static_cast<std::uint32_t>(height));
  b[26] = 1;
  // Only the low byte is written, which is enough for the depths used here, 24 and 32.
  b[28] = static_cast<std::uint8_t>(bits);
  put32(30, compression);
  put32(34, dataSize);
  return b;
}

TEST(GraphicsBitmapFiles, LoadsTopDown32BitAndPaddedBottomUp24Bit) {
  ScratchDir dir;
  auto top = BmpHeader(2, -2, 32, 0, 16);
  // Rows top first, pixels as blue, green, red, unused.
  for (std::uint8_t v : {0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00,   // red, lime
                         0xFF, 0x00, 0x00, 0x00, 0x56, 0x34, 0x12, 0x99})  // blue, 0x563412 BGR
    top.push_back(v);
  WriteBytes(dir.File("top.bmp"), top);
  TBitmap bitmap;
  bitmap.LoadFromFile(dir.File("top.bmp"));
  ASSERT_EQ(bitmap.GetWidth(), 2);
  ASSERT_EQ(bitmap.GetHeight(), 2);
  EXPECT_EQ(bitmap.GetPixel(0, 0), clRed);
  EXPECT_EQ(bitmap.GetPixel(1, 0), clLime);
  EXPECT_EQ(bitmap.GetPixel(0, 1), clBlue);
  // The bytes 56 34 12 are blue, green and red, which gives 0x563412; the 0x99 in the unused
  // fourth byte must not reach the colour.
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0x563412);

  // One 24-bit pixel takes 3 bytes, padded to 4, so two rows make 8. The padding is 0xEE rather
  // than zero, so reading it as pixel data would change a colour.
  auto bottom = BmpHeader(1, 2, 24, 0, 8);
  for (std::uint8_t v : {0xFF, 0x00, 0x00, 0xEE,   // bottom row: blue, then padding
                         0x00, 0x00, 0xFF, 0xEE})  // top row: red
    bottom.push_back(v);
  WriteBytes(dir.File("bottom.bmp"), bottom);
  // Loads into the bitmap that still holds the 2 x 2 picture, so the load must replace its size as
  // well.
  bitmap.LoadFromFile(dir.File("bottom.bmp"));
  ASSERT_EQ(bitmap.GetWidth(), 1);
  EXPECT_EQ(bitmap.GetPixel(0, 0), clRed);
  EXPECT_EQ(bitmap.GetPixel(0, 1), clBlue);
}

struct BadFile {
  const char* name;
  // Damages the bytes of a valid file in place.
  std::function<void(std::vector<std::uint8_t>&)> spoil;
};

TEST(GraphicsBitmapFiles, LoadRejectsInvalidFilesAndLeavesTheBitmapUnchanged) {
  ScratchDir dir;
  TBitmap good;
  Paint3x2(good);
  good.SaveToBmp(dir.File("good.bmp"));
  const auto valid = ReadBytes(dir.File("good.bmp"));
  // Each case changes one thing in a valid 78-byte file. Single bytes suffice because the fields
  // are little-endian: clearing byte 18 turns the width 3 into 0, and 0x7F in byte 25, the top
  // byte of the height, turns 2 into 0x7F000002, still positive but far beyond the data.
  const BadFile cases[] = {
      {"truncated pixels", [](auto& b) { b.pop_back(); }},
      {"truncated header", [](auto& b) { b.resize(30); }},
      {"empty", [](auto& b) { b.clear(); }},
      {"not a bitmap", [](auto& b) { b[0] = 'P'; }},
      {"8 bits per pixel", [](auto& b) { b[28] = 8; }},
      {"RLE compressed", [](auto& b) { b[30] = 1; }},
      {"zero width", [](auto& b) { b[18] = 0; }},
      {"huge height", [](auto& b) { b[25] = 0x7F; }},
      {"pixels inside the header", [](auto& b) { b[10] = 20; }},
      {"core header", [](auto& b) { b[14] = 12; }},
  };
  for (const BadFile& c : cases) {
    // A fresh copy for each case, so the damage does not add up from one to the next.
    auto bytes = valid;
    c.spoil(bytes);
    WriteBytes(dir.File("bad.bmp"), bytes);
    TBitmap bitmap;
    // Gives the target a known size and colour, so that a load which fails after changing it would
    // be noticed.
    Fill(bitmap, 2, 2, clYellow);
    try {
      bitmap.LoadFromFile(dir.File("bad.bmp"));
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Bitmap image is not valid") << c.name;
    }
    EXPECT_EQ(bitmap.GetWidth(), 2) << c.name;
    EXPECT_EQ(bitmap.GetPixel(1, 1), clYellow) << c.name;
  }
  TBitmap bitmap;
  // A file that cannot be opened raises the same exception type as one with bad content.
  EXPECT_THROW(bitmap.LoadFromFile(dir.File("missing.bmp")), EInvalidGraphic);
}

}  // namespace
}  // namespace vcl
