// The Additional and Win32 controls in form files: what a new one at its defaults writes, and the
// data they carry (glyphs, pictures, image lists) decoded for drawing and given back as read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vcl/Buttons.h"
#include "vcl/Collection.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

// Turns two digits at a time into one byte, so "0400" gives the bytes 04 00. The loop asks for a
// full pair, which drops an odd last digit, and std::stoi throws when a pair does not start with a
// number in base 16.
std::string Hex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// Appends the low byte first, so 40 becomes 28 00 00 00. Shifting and masking give that order
// whatever the byte order of the machine running the test.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A bottom-up BMP of `bits` per pixel from rows given top row first, each already packed and
// padded, with the colour table `palette` (0x00RRGGBB values).
std::string Bmp(int width, int height, int bits, const std::vector<std::string>& rows,
                const std::vector<uint32_t>& palette = {}) {
  std::string pixels;
  // The rows come top first but the file holds the bottom row first, so they are appended in
  // reverse. Nothing here pads or checks a row: the caller must make each one a multiple of four
  // bytes.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) pixels += *it;
  // The pixels start after the 14-byte file header, the 40-byte info header and four bytes for
  // each palette entry: 54 without a palette, 70 with four colours.
  const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size()) * 4;
  std::string out = "BM";
  Put32(out, offset + static_cast<uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  // One plane, then the bits per pixel, each as a 16-bit value with the low byte first. The length
  // 2 is given because a string built from the bare literal would end before its zero byte.
  out += std::string("\x01\x00", 2) + static_cast<char>(bits) + '\0';
  for (int i = 0; i < 4; ++i) Put32(out, 0);          // compression, image size, resolution
  Put32(out, static_cast<uint32_t>(palette.size()));  // colours used
  Put32(out, 0);
  // Written low byte first, 0x00RRGGBB lands as blue, green, red, zero, which is the order of a
  // BMP palette entry. Red, 0xFF0000, becomes 00 00 FF 00.
  for (uint32_t c : palette) Put32(out, c);
  return out + pixels;
}

// The lines the writer writes for the form's children.
std::string Children(TForm& form) {
  const std::string text = FormFileBytes(&form, true);
  // Exactly two spaces before "object" match only a direct child of the form, as deeper ones are
  // indented further. The result starts at the first child and runs to the end of the text, so it
  // still holds the form's own closing "end", which the callers add to what they expect.
  const size_t at = text.find("\n  object ");
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

TEST(AdditionalFormFiles, NewControlsAtTheirDefaultsWriteWhatTheIDEWrites) {
  const struct {
    const char* name;
    std::function<void(TForm&)> make;
    const char* lines;
  } cases[] = {
      {"speed button", [](TForm& f) { (new TSpeedButton(&f))->SetParent(&f); },
       "  object SpeedButton1: TSpeedButton\n    Left = 0\n    Top = 0\n    Width = 23\n    Height = 22\n  "
       "end\n"},
      {"splitter: its width, cursor and alignment are its defaults",
       [](TForm& f) {
         auto* panel = new TPanel(&f);  // the splitter takes the height of what it is aligned in
         panel->SetParent(&f);
         panel->SetBounds(0, 0, 100, 60);
         (new TSplitter(&f))->SetParent(panel);
       },
       "  object Panel1: TPanel\n    Left = 0\n    Top = 0\n    Width = 100\n    Height = 60\n    TabOrder = "
       "0\n"
       "    object Splitter1: TSplitter\n      Left = 1\n      Top = 1\n      Height = 58\n    end\n  end\n"},
      {"page control: the page's bounds and visibility are not stored",
       [](TForm& f) {
         auto* pages = new TPageControl(&f);
         pages->SetParent(&f);
         auto* sheet = new TTabSheet(&f);
         // The page gets its name here, so the naming loop below, which fills in empty names only,
         // leaves it alone.
         sheet->SetName("TabSheet1");
         sheet->SetPageControl(pages);
         sheet->SetCaption("General");
       },
       "  object PageControl1: TPageControl\n    Left = 0\n    Top = 0\n    Width = 289\n    Height = 193\n"
       "    ActivePage = TabSheet1\n    TabOrder = 0\n    object TabSheet1: TTabSheet\n"
       "      Caption = 'General'\n    end\n  end\n"},
      {"image list: its place on the designer's form, no images", [](TForm& f) { new TImageList(&f); },
       "  object ImageList1: TImageList\n    Left = 0\n    Top = 0\n  end\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form(nullptr);
    form.SetName("Form1");
    c.make(form);
    // Named as the designer names them: the class name without its T, numbered.
    for (Integer i = 0; i < form.GetComponentCount(); ++i) {
      TComponent* component = form.GetComponent(i);
      // The number is a fixed 1, so a case may leave at most one component of each class unnamed;
      // a second would ask for the same name.
      if (component->GetName().empty()) component->SetName(component->ClassName().substr(1) + "1");
    }
    EXPECT_EQ(Children(form), std::string(c.lines) + "end\n");
  }
}

TEST(AdditionalFormFiles, StatusPanelsAreReadStrictlyAndWrittenAsTheIDEWritesThem) {
  // The same text is the input and the expected output, so a property that is lost, moved or
  // written although it is a default fails the comparison at the end. The first item therefore has
  // no Alignment or Bevel line.
  const std::string lines =
      "  object StatusBar1: TStatusBar\n    Left = 0\n    Top = 181\n    Width = 300\n    Height = 19\n"
      "    Panels = <\n      item\n        Text = 'Ready'\n        Width = 120\n      end\n"
      "      item\n        Alignment = taCenter\n        Bevel = pbRaised\n        Width = 50\n      end>\n"
      "    SimpleText = 'Busy'\n  end\n";
  TForm form(nullptr);
  ReadFormData("object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n" + lines + "end\n", &form);
  auto* bar = As<TStatusBar>(form.FindComponent("StatusBar1"));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetPanels()->GetCount(), 2);
  EXPECT_EQ(bar->GetPanel(0)->GetText(), "Ready");
  EXPECT_EQ(bar->GetPanel(1)->GetAlignment(), taCenter);
  EXPECT_EQ(bar->GetPanel(1)->GetBevel(), pbRaised);
  // The first panel is 120 wide, so 119 still falls in it and 121 falls in the second.
  EXPECT_EQ(bar->PanelAt(119), 0);
  EXPECT_EQ(bar->PanelAt(121), 1);
  // By its own Width of 50 this panel would end near 170; the bar is 300 wide and the last panel
  // is stretched to that.
  EXPECT_EQ(bar->PanelRect(1).Right, 300) << "the last panel reaches the right edge";
  EXPECT_EQ(Children(form), lines + "end\n");

  // A new one writes its empty list, as the IDE does; its panels follow the program.
  bar->GetPanels()->Clear();
  bar->SetSimplePanel(true);
  EXPECT_NE(Children(form).find("    Panels = <>\n    SimplePanel = True\n"), std::string::npos)
      << Children(form);
}

TEST(AdditionalFormFiles, AnIndexedGlyphIsDecodedAndWrittenBackAsRead) {
  // A 4-bit glyph of 2 x 2: palette red, green, blue, white; rows (top first) 0 1 / 2 3.
  const std::string bmp = Bmp(2, 2, 4, {std::string("\x01\0\0\0", 4), std::string("\x23\0\0\0", 4)},
                              {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
  std::string data;
  // The glyph data is the size of the file followed by the file. Here that is 54 + 16 of headers
  // and palette and two rows of four bytes, 78 in all, so the prefix is 4E 00 00 00.
  Put32(data, static_cast<uint32_t>(bmp.size()));
  data += bmp;
  TForm form(nullptr);
  form.SetName("Form1");
  auto* button = new TSpeedButton(&form);
  button->SetName("SpeedButton1");
  button->SetParent(&form);
  button->GetGlyph()->SetData(data);
  TBitmap* glyph = button->GetGlyph();
  ASSERT_EQ(glyph->GetWidth(), 2);
  // Each byte of a row holds two pixels, the left one in the high half: 0x01 is palette entry 0
  // and then 1, red and lime.
  EXPECT_EQ(glyph->GetPixel(0, 0), clRed);
  EXPECT_EQ(glyph->GetPixel(1, 0), clLime);
  EXPECT_EQ(glyph->GetPixel(0, 1), clBlue);
  EXPECT_EQ(glyph->GetPixel(1, 1), clWhite);
  EXPECT_EQ(glyph->GetData(), data) << "the 4-bit file, not a 24-bit one made again";

  // Through a file, strictly read: the same bytes come back.
  TForm again(nullptr);
  ReadFormData(FormFileBytes(&form, true), &again);
  auto* read = As<TSpeedButton>(again.FindComponent("SpeedButton1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetGlyph()->GetData(), data);

  // Drawn on, it is a new bitmap: written as it now is.
  read->GetGlyph()->GetCanvas()->SetPixel(0, 0, clBlack);
  EXPECT_NE(read->GetGlyph()->GetData(), data);
  TBitmap check;
  // Decoding the new data checks both the pixel drawn and one left alone, so the rest of the image
  // must survive being encoded again.
  check.SetData(read->GetGlyph()->GetData());
  EXPECT_EQ(check.GetPixel(0, 0), clBlack);
  EXPECT_EQ(check.GetPixel(1, 1), clWhite);
}

TEST(AdditionalFormFiles, PictureDataByClass) {
  // A 24-bit pixel is stored blue, green, red, so 00 00 FF is red. The fourth byte pads the
  // three-byte row to four.
  const std::string bmp = Bmp(1, 1, 24, {std::string("\x00\x00\xFF\0", 4)});
  std::string sized;
  Put32(sized, static_cast<uint32_t>(bmp.size()));
  const struct {
    const char* name;
    // The class name comes first, behind a byte with its length: 7 for TBitmap, 10 for TJPEGImage.
    // The class's own data follows.
    std::string data;
    bool decoded;
  } cases[] = {
      {"a bitmap", std::string("\x07TBitmap") + sized + bmp, true},
      {"a class it does not know is kept", std::string("\x0ATJPEGImage") + Hex("0400000001020304"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPicture picture;
    picture.SetData(c.data);
    EXPECT_EQ(picture.GetBitmap()->Empty(), !c.decoded);
    if (c.decoded) {
      EXPECT_EQ(picture.GetBitmap()->GetPixel(0, 0), clRed);
    }
    EXPECT_EQ(picture.GetData(), c.data);
  }
  TPicture broken;
  // The size claims 9 bytes but only the 7 of "BMtrunc" follow, so the data ends too early and has
  // to be refused.
  EXPECT_THROW(broken.SetData(std::string("\x07TBitmap") + std::string("\x09\0\0\0BMtrunc", 11)),
               EInvalidGraphic);
}

// Two 2 x 2 images side by side (a strip of four places), then the mask: the first image's
// top-left pixel is masked out.
std::string TwoImageStream() {
  // Each row is 8 x 3 = 24 bytes and needs no padding: two red pixels, two lime ones, then 12 zero
  // bytes for the two places that hold no image.
  const std::string images =
      Bmp(8, 2, 24,
          {std::string("\x00\x00\xFF\x00\x00\xFF\x00\xFF\x00\x00\xFF\x00", 12) + std::string(12, '\0'),
           std::string("\x00\x00\xFF\x00\x00\xFF\x00\xFF\x00\x00\xFF\x00", 12) + std::string(12, '\0')});
  // A set bit masks its pixel out. 0x80 sets the leftmost bit of the top row only, and each
  // one-byte row is padded to four.
  const std::string mask =
      Bmp(8, 2, 1, {std::string("\x80\0\0\0", 4), std::string("\0\0\0\0", 4)}, {0x000000, 0xFFFFFF});
  std::string data = "IL";
  // The fields are 16-bit, low byte first. The image count, 2, is at offset 4 and the width and
  // height, 2 and 2, start at offset 10; the test below overwrites them by these offsets, so the
  // layout must not shift.
  data += Hex("0101") + Hex("0200") + Hex("0400") + Hex("0400") + Hex("0200") + Hex("0200") +
          Hex("FFFFFFFF") + Hex("0100") + std::string(8, '\xFF');
  data += images + mask;
  return data;
}

TEST(AdditionalFormFiles, AnImageListStreamIsDecodedAndKept) {
  const std::string data = TwoImageStream();
  TImageList list(nullptr);
  list.SetBitmapData(data);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetWidth(), 2);
  EXPECT_EQ(list.GetPixel(0, 0, 0), clNone) << "masked";
  EXPECT_EQ(list.GetPixel(0, 1, 0), clRed);
  EXPECT_EQ(list.GetPixel(1, 0, 1), clLime);
  EXPECT_EQ(list.GetBitmapData(), data);
  EXPECT_THROW(list.SetBitmapData("IL not a stream"), EInvalidGraphic);
  // A header claiming 65535 images of 65535 x 65535 over the same small bitmap.
  std::string claims = data;
  // Only the count and the size change while the pixel data stays, so the header asks for far more
  // than the bitmaps hold and must be checked against them.
  claims.replace(4, 2, "\xFF\xFF");
  claims.replace(10, 4, "\xFF\xFF\xFF\xFF");
  EXPECT_THROW(list.SetBitmapData(claims), EInvalidGraphic);
  EXPECT_EQ(list.GetCount(), 2) << "a refused stream leaves the images";
}

TEST(AdditionalFormFiles, ImagesAddedInCodeAreWrittenAsAStreamThatReadsBack) {
  TBitmap picture;
  picture.SetSize(16, 16);
  picture.GetCanvas()->GetBrush()->SetColor(clFuchsia);
  picture.GetCanvas()->FillRect(Rect(0, 0, 16, 16));
  picture.GetCanvas()->GetBrush()->SetColor(clBlue);
  picture.GetCanvas()->FillRect(Rect(4, 4, 12, 12));
  TImageList list(nullptr);
  // Add returns the index of the new image. With four places to a row, the fifth image, index 4,
  // starts the second row, which is why that one is examined after reading back.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.Add(&picture, clFuchsia), i);  // two rows of four places
  TImageList again(nullptr);
  again.SetBitmapData(list.GetBitmapData());
  ASSERT_EQ(again.GetCount(), 5);
  EXPECT_EQ(again.GetPixel(4, 0, 0), clNone) << "the transparent colour is masked";
  // The blue square covers 4 to 11 both ways, so 5, 5 is inside it, while 0, 0 lies in the fuchsia
  // border.
  EXPECT_EQ(again.GetPixel(4, 5, 5), clBlue);
  EXPECT_EQ(again.GetBitmapData(), list.GetBitmapData());
}

TEST(AdditionalFormFiles, APageControlShowsTheImagesOfItsList) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* list = new TImageList(&form);
  list->SetName("ImageList1");
  list->SetBitmapData(TwoImageStream());
  auto* pages = new TPageControl(&form);
  pages->SetName("PageControl1");
  pages->SetParent(&form);
  auto* sheet = new TTabSheet(&form);
  sheet->SetName("TabSheet1");
  sheet->SetPageControl(pages);
  sheet->SetImageIndex(1);
  // Measured before the list is assigned, though the image index is already set: an index without
  // a list must add no width.
  const Integer plain = pages->TabRect(0).Width();
  pages->SetImages(list);
  // The images are 2 wide, and 3 more pixels separate image and caption.
  EXPECT_EQ(pages->TabRect(0).Width(), plain + 2 + 3) << "room for the image before the caption";
  EXPECT_NE(FormFileBytes(&form, true).find("    Images = ImageList1\n    TabOrder = 0\n"),
            std::string::npos);
  TForm again(nullptr);
  ReadFormData(FormFileBytes(&form, true), &again);
  auto* read = As<TPageControl>(again.FindComponent("PageControl1"));
  ASSERT_NE(read, nullptr);
  // The file holds only the name of the list, so the reader must resolve it to the list it made in
  // this form, not to the one in the first form.
  EXPECT_EQ(read->GetImages(), again.FindComponent("ImageList1"));
  // The list goes while the form and the page control live on. The control must drop its pointer,
  // or the next TabRect would use a freed list.
  delete list;
  EXPECT_EQ(pages->GetImages(), nullptr) << "the list that goes is forgotten";
  EXPECT_EQ(pages->TabRect(0).Width(), plain);
}

}  // namespace
}  // namespace vcl::test
