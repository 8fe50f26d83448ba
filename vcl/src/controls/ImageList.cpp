// TImageList: the images of an image-list stream, decoded for drawing and kept for writing back.
#include <algorithm>

#include "controls/ButtonGlyph.h"
#include "controls/PropGuard.h"
#include "vcl/ImgList.h"

namespace vcl {

namespace {

constexpr size_t kHeaderSize = 28;  // "IL", version, count, capacity, grow, cx, cy, colour, flags, overlays
constexpr unsigned kMaskFlag = 0x0001;

unsigned Word16(const String& s, size_t at) {
  return static_cast<std::uint8_t>(s[at]) |
         (static_cast<unsigned>(static_cast<std::uint8_t>(s[at + 1])) << 8);
}

// The BMP file starting at `at` (its size read from its own header), or "" when there is none.
String BmpAt(const String& data, size_t at) {
  if (at + 6 > data.size() || data[at] != 'B' || data[at + 1] != 'M') return {};
  const size_t size = Word16(data, at + 2) | (static_cast<size_t>(Word16(data, at + 4)) << 16);
  if (size < 14 || at + size > data.size()) return {};
  return data.substr(at, size);
}

const TPropList* ImageListProps() {
  using L = TImageList;
  static const TPropList list = [] {
    auto colorType = TypeInfoColor();
    Integer i = 0;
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
  if (data.size() < kHeaderSize || data[0] != 'I' || data[1] != 'L')
    throw EInvalidGraphic("Image list data is not valid");
  const Integer count = static_cast<Integer>(Word16(data, 4));
  const Integer cx = static_cast<Integer>(Word16(data, 10)), cy = static_cast<Integer>(Word16(data, 12));
  const bool masked = (Word16(data, 18) & kMaskFlag) != 0;
  const String imageBmp = BmpAt(data, kHeaderSize);
  if (imageBmp.empty() || cx <= 0 || cy <= 0) throw EInvalidGraphic("Image list data is not valid");
  TBitmap images, mask;
  images.LoadFromBytes(imageBmp);
  const String maskBmp = masked ? BmpAt(data, kHeaderSize + imageBmp.size()) : String();
  if (!maskBmp.empty()) mask.LoadFromBytes(maskBmp);
  // The images lie in rows of four; a white mask pixel is not part of the image. A header that
  // claims more images, or larger ones, than the bitmap holds is refused, not believed.
  const Integer columns = images.GetWidth() / cx, rows = images.GetHeight() / cy;
  if (columns == 0 || rows == 0 || static_cast<Int64>(count) > static_cast<Int64>(columns) * rows)
    throw EInvalidGraphic("Image list data is not valid");
  std::vector<Image> decoded(static_cast<size_t>(count));
  for (Integer n = 0; n < count; ++n) {
    const Integer left = (n % columns) * cx, top = (n / columns) * cy;
    Image& image = decoded[static_cast<size_t>(n)];
    image.pixels.resize(static_cast<size_t>(cx) * static_cast<size_t>(cy), clNone);
    for (Integer y = 0; y < cy; ++y)
      for (Integer x = 0; x < cx; ++x) {
        const bool clear = !mask.Empty() && mask.GetPixel(left + x, top + y) == clWhite;
        image.pixels[static_cast<size_t>(y * cx + x)] = clear ? clNone : images.GetPixel(left + x, top + y);
      }
  }
  FWidth = cx;
  FHeight = cy;
  FImages = std::move(decoded);
  FData = data;
  if (FOnChange) FOnChange(this);
}

TColor TImageList::GetPixel(Integer index, Integer x, Integer y) const {
  if (index < 0 || index >= GetCount() || x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
  return FImages[static_cast<size_t>(index)].pixels[static_cast<size_t>(y * FWidth + x)];
}

void TImageList::Draw(TCanvas* canvas, Integer x, Integer y, Integer index) {
  if (canvas == nullptr || index < 0 || index >= GetCount()) return;
  detail::PaintPixelRuns(canvas, x, y, FWidth, FHeight,
                         [this, index](Integer col, Integer row) { return GetPixel(index, col, row); });
}

}  // namespace vcl
