// TImageList: the images of an image-list stream, decoded for drawing and kept for writing back.
#include <algorithm>

#include "controls/ButtonGlyph.h"
#include "controls/PropGuard.h"
#include "vcl/ImgList.h"

namespace vcl {

namespace {

// Decodes an image-list stream into one pixel array per image and encodes the arrays back into a
// stream. SetBitmapData reads the header and the one or two bitmaps after it, and replaces the
// list's contents only when all images are decoded. Add appends an image and has EncodeData
// rebuild the stream, so FData follows FImages. In the arrays clNone marks a pixel outside the
// image's shape; GetPixel also answers it for positions out of range.
constexpr size_t kHeaderSize = 28;  // "IL", version, count, capacity, grow, cx, cy, colour, flags, overlays
constexpr unsigned kMaskFlag = 0x0001;

unsigned Word16(const String& s, size_t at) {
  // Low byte first. The casts to an unsigned byte keep values from 0x80 up from being
  // sign-extended: bytes 90 01 give 0x0190, or 400.
  return static_cast<std::uint8_t>(s[at]) |
         (static_cast<unsigned>(static_cast<std::uint8_t>(s[at + 1])) << 8);
}

// The BMP file starting at `at` (its size read from its own header), or "" when there is none.
String BmpAt(const String& data, size_t at) {
  if (at + 6 > data.size() || data[at] != 'B' || data[at + 1] != 'M') return {};
  const size_t size = Word16(data, at + 2) | (static_cast<size_t>(Word16(data, at + 4)) << 16);
  // Fewer than 14 bytes could not hold even the BMP file header, and a size reaching past the data
  // means the bitmap is cut short.
  if (size < 14 || at + size > data.size()) return {};
  return data.substr(at, size);
}

const TPropList* ImageListProps() {
  using L = TImageList;
  static const TPropList list = [] {
    auto colorType = TypeInfoColor();
    Integer i = 0;
    // Elements of a braced list are evaluated from left to right, so i++ numbers the properties in
    // the order written here.
    std::vector<TPropInfo> props = {
        OrdProp("Tag", i++, TypeInfoInteger(), &L::GetTag, &L::SetTag).WithDefault(0),
        OrdProp("AllocBy", i++, TypeInfoInteger(), &L::GetAllocBy, &L::SetAllocBy).WithDefault(4),
        OrdProp("BlendColor", i++, colorType, &L::GetBlendColor, &L::SetBlendColor).WithDefault(clNone),
        OrdProp("BkColor", i++, colorType, &L::GetBkColor, &L::SetBkColor).WithDefault(clNone),
        OrdProp("ColorDepth", i++,
                MakeEnumType("TColorDepth",
                             {"cdDeviceDependent", "cd4Bit", "cd8Bit", "cd16Bit", "cd24Bit", "cd32Bit"}),
                &L::GetColorDepth, &L::SetColorDepth)
            .WithDefault(cdDeviceDependent),
        OrdProp("DrawingStyle", i++,
                MakeEnumType("TDrawingStyle", {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"}),
                &L::GetDrawingStyle, &L::SetDrawingStyle)
            .WithDefault(dsNormal),
        OrdProp("Height", i++, TypeInfoInteger(), &L::GetHeight, &L::SetHeight).WithDefault(16),
        OrdProp("ImageType", i++, MakeEnumType("TImageType", {"itImage", "itMask"}), &L::GetImageType,
                &L::SetImageType)
            .WithDefault(itImage),
        OrdProp("Masked", i++, TypeInfoBoolean(), &L::GetMasked, &L::SetMasked).WithDefault(1),
        OrdProp("ShareImages", i++, TypeInfoBoolean(), &L::GetShareImages, &L::SetShareImages).WithDefault(0),
        OrdProp("Width", i++, TypeInfoInteger(), &L::GetWidth, &L::SetWidth).WithDefault(16),
        EventProp("OnChange", i++, TypeInfoNotifyEvent(), &L::GetOnChange, &L::SetOnChange),
        // What the designer records after the published properties: the place, then the images.
        OrdProp("Left", i++, TypeInfoInteger(), &L::GetDesignLeft, &L::SetDesignLeft),
        OrdProp("Top", i++, TypeInfoInteger(), &L::GetDesignTop, &L::SetDesignTop),
        StrProp("Bitmap", i++, &L::GetBitmapData, &L::SetBitmapData),
    };
    // This and the next line address Bitmap through back(), so it has to stay the last entry. Its
    // accessors work on a string, but its type is set to binary.
    props.back().Type = TypeInfoBinary();
    props.back().StoredWhen([](TObject* o) { return !static_cast<L*>(o)->GetBitmapData().empty(); });
    for (TPropInfo& prop : props) prop = detail::Guard<L>(std::move(prop));
    return MakePropList(nullptr, std::move(props));
  }();
  return &list;
}

}  // namespace

VCL_DEFINE_CLASS(TImageList, TComponent, ComponentFactory<TImageList>, &ImageListProps)

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

TImageList::~TImageList() = default;

void TImageList::SetWidth(Integer value) {
  if (value == FWidth || value <= 0) return;
  FWidth = value;
  // The pixel arrays are sized for the old width, so a change empties the list. During loading the
  // list is not cleared and OnChange is not raised.
  if (!IsLoading()) Clear();
}

void TImageList::SetHeight(Integer value) {
  if (value == FHeight || value <= 0) return;
  FHeight = value;
  if (!IsLoading()) Clear();
}

void TImageList::Clear() {
  FImages.clear();
  FData.clear();
  if (FOnChange) FOnChange(this);
}

void TImageList::SetBitmapData(const String& data) {
  // The length is tested first, so the header fields read below lie inside the data.
  if (data.size() < kHeaderSize || data[0] != 'I' || data[1] != 'L')
    throw EInvalidGraphic("Image list data is not valid");
  const Integer count = static_cast<Integer>(Word16(data, 4));
  const Integer cx = static_cast<Integer>(Word16(data, 10)), cy = static_cast<Integer>(Word16(data, 12));
  const bool masked = (Word16(data, 18) & kMaskFlag) != 0;
  const String imageBmp = BmpAt(data, kHeaderSize);
  // Zero sizes are refused here, before they are used as divisors.
  if (imageBmp.empty() || cx <= 0 || cy <= 0) throw EInvalidGraphic("Image list data is not valid");
  TBitmap images, mask;
  images.LoadFromBytes(imageBmp);
  // The mask follows directly after the image bitmap. Without one, `mask` stays empty and every
  // pixel counts as part of its image.
  const String maskBmp = masked ? BmpAt(data, kHeaderSize + imageBmp.size()) : String();
  if (!maskBmp.empty()) mask.LoadFromBytes(maskBmp);
  // The images lie in rows of four; a white mask pixel is not part of the image. A header that
  // claims more images, or larger ones, than the bitmap holds is refused, not believed.
  const Integer columns = images.GetWidth() / cx, rows = images.GetHeight() / cy;
  // A 64 by 32 bitmap with 16 by 16 images has 4 columns and 2 rows, so a count of 8 passes and 9
  // is refused. The product is taken in 64 bits so it can't overflow.
  if (columns == 0 || rows == 0 || static_cast<Int64>(count) > static_cast<Int64>(columns) * rows)
    throw EInvalidGraphic("Image list data is not valid");
  std::vector<Image> decoded(static_cast<size_t>(count));
  for (Integer n = 0; n < count; ++n) {
    // With four columns of 16 by 16 images, image 5 starts at 16, 16.
    const Integer left = (n % columns) * cx, top = (n / columns) * cy;
    Image& image = decoded[static_cast<size_t>(n)];
    image.pixels.resize(static_cast<size_t>(cx) * static_cast<size_t>(cy), clNone);
    for (Integer y = 0; y < cy; ++y)
      for (Integer x = 0; x < cx; ++x) {
        const bool clear = !mask.Empty() && mask.GetPixel(left + x, top + y) == clWhite;
        image.pixels[static_cast<size_t>(y * cx + x)] = clear ? clNone : images.GetPixel(left + x, top + y);
      }
  }
  // Nothing above touches the object, so an exception during decoding leaves the previous images
  // and size in place.
  FWidth = cx;
  FHeight = cy;
  FImages = std::move(decoded);
  // The bytes are kept as received, so an unchanged list is written back exactly as it was read.
  FData = data;
  if (FOnChange) FOnChange(this);
}

Integer TImageList::Add(TBitmap* image, TColor transparent) {
  if (image == nullptr) throw EInvalidArgument("TImageList::Add needs an image");
  Image added;
  // The array starts out all clNone; the loop fills in only pixels that differ from the
  // transparent colour.
  added.pixels.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), clNone);
  for (Integer y = 0; y < FHeight; ++y)
    for (Integer x = 0; x < FWidth; ++x) {
      const TColor c = image->GetPixel(x, y);  // clNone outside a smaller image
      if (c != transparent) added.pixels[static_cast<size_t>(y * FWidth + x)] = c;
    }
  FImages.push_back(std::move(added));
  // Encoded before OnChange, so a handler finds the stream already in step with the images.
  EncodeData();
  if (FOnChange) FOnChange(this);
  return GetCount() - 1;
}

namespace {

void Put(String& out, std::uint32_t value, int bytes) {
  // Writes the lowest byte first: 40 in four bytes is 28 00 00 00.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A bottom-up 1-bit BMP: black for the image, white for what the mask leaves out.
String MaskBmp(Integer width, Integer height, const std::vector<bool>& clear) {
  // BMP rows are padded to whole groups of four bytes: 64 one-bit pixels take 8 bytes, 65 take 12.
  const Integer rowBytes = ((width + 31) / 32) * 4;
  const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
  String out = "BM";
  // The file header, info header and two palette entries make 62 bytes, which is also the offset
  // of the pixels written two lines below.
  Put(out, 14 + 40 + 8 + pixelBytes, 4);
  Put(out, 0, 4);
  Put(out, 14 + 40 + 8, 4);
  Put(out, 40, 4);
  Put(out, static_cast<std::uint32_t>(width), 4);
  Put(out, static_cast<std::uint32_t>(height), 4);
  Put(out, 1, 2);
  Put(out, 1, 2);
  for (int i = 0; i < 4; ++i) Put(out, 0, 4);  // compression, image size, resolution
  Put(out, 2, 4);                              // colours used
  Put(out, 0, 4);
  Put(out, 0x000000, 4);
  Put(out, 0xFFFFFF, 4);
  // A positive height means that the bottom row is stored first.
  for (Integer y = height - 1; y >= 0; --y) {
    // The leftmost pixel is the highest bit of its byte, so x = 10 sets 0x20 in byte 1. Padding
    // bits stay zero.
    String row(static_cast<size_t>(rowBytes), '\0');
    for (Integer x = 0; x < width; ++x)
      if (clear[static_cast<size_t>(y * width + x)])
        row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    out += row;
  }
  return out;
}

}  // namespace

void TImageList::EncodeData() {
  if (FImages.empty()) {
    FData.clear();
    return;
  }
  // Four to a row, as the classic list lays them out.
  const Integer count = GetCount(), columns = 4, rows = (count + columns - 1) / columns;
  // The rows are rounded up, so five images make a strip of two rows with eight places.
  TBitmap strip;
  strip.SetSize(FWidth * columns, FHeight * rows);
  // Everything begins as left out, and only pixels actually drawn are unmarked. Unused places in
  // the last row thus come out white in the mask, as SetBitmapData expects of clear pixels.
  std::vector<bool> clear(static_cast<size_t>(strip.GetWidth() * strip.GetHeight()), true);
  TCanvas* canvas = strip.GetCanvas();
  canvas->GetBrush()->SetColor(clBlack);
  // Pixels that are skipped below stay black in the colour bitmap.
  canvas->FillRect(Rect(0, 0, strip.GetWidth(), strip.GetHeight()));
  for (Integer n = 0; n < count; ++n) {
    const Integer left = (n % columns) * FWidth, top = (n / columns) * FHeight;
    for (Integer y = 0; y < FHeight; ++y)
      for (Integer x = 0; x < FWidth; ++x) {
        const TColor c = GetPixel(n, x, y);
        if (c == clNone) continue;
        canvas->SetPixel(left + x, top + y, c);
        clear[static_cast<size_t>((top + y) * strip.GetWidth() + left + x)] = false;
      }
  }
  String data = "IL";
  Put(data, 0x0101, 2);  // version
  Put(data, static_cast<std::uint32_t>(count), 2);
  Put(data, static_cast<std::uint32_t>(rows * columns), 2);  // room
  Put(data, static_cast<std::uint32_t>(FAllocBy), 2);
  Put(data, static_cast<std::uint32_t>(FWidth), 2);
  Put(data, static_cast<std::uint32_t>(FHeight), 2);
  Put(data, 0xFFFFFFFF, 4);        // no background colour
  Put(data, kMaskFlag | 0x18, 2);  // masked, 24-bit colour
  Put(data, 0xFFFFFFFF, 4);        // no overlay images
  Put(data, 0xFFFFFFFF, 4);
  // Dropping the size puts "BM" right behind the 28 header bytes, where BmpAt looks for it when
  // the stream is read again.
  data += strip.GetData().substr(4);  // the BMP without its size
  data += MaskBmp(strip.GetWidth(), strip.GetHeight(), clear);
  FData = std::move(data);
}

TColor TImageList::GetPixel(Integer index, Integer x, Integer y) const {
  // The bounds test comes before the row-by-row index, where an x past the width would otherwise
  // read from the next row.
  if (index < 0 || index >= GetCount() || x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
  return FImages[static_cast<size_t>(index)].pixels[static_cast<size_t>(y * FWidth + x)];
}

void TImageList::Draw(TCanvas* canvas, Integer x, Integer y, Integer index) {
  if (canvas == nullptr || index < 0 || index >= GetCount()) return;
  detail::PaintPixelRuns(canvas, x, y, FWidth, FHeight,
                         [this, index](Integer col, Integer row) { return GetPixel(index, col, row); });
}

void TImageList::Draw(TCanvas* canvas, Integer x, Integer y, Integer index, bool enabled) {
  // Only the disabled look needs the engraved painting below; an enabled image is drawn by the
  // plain overload.
  if (enabled) return Draw(canvas, x, y, index);
  if (canvas == nullptr || index < 0 || index >= GetCount()) return;
  detail::PaintEngraved(canvas, x, y, FWidth, FHeight,
                        [this, index](Integer col, Integer row) { return GetPixel(index, col, row); });
}

}  // namespace vcl
