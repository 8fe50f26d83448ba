// TPicture: the graphic a form file names by class (Picture.Data), decoded where the format is
// known and kept as read either way.
#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"

namespace vcl {

namespace {

const TPropList* PictureProps() {
  static const TPropList list = [] {
    TPropInfo data = StrProp("Data", 0, &TPicture::GetData, &TPicture::SetData);
    data.Type = TypeInfoBinary();
    // An empty picture is left out of the form file, since GetData gives an empty string for it.
    data.StoredWhen([](TObject* o) { return !static_cast<TPicture*>(o)->GetData().empty(); });
    return MakePropList(nullptr, {data});
  }();
  return &list;
}

bool IsPngClass(const String& name) { return SameText(name, "TPngImage") || SameText(name, "TPNGObject"); }

// An empty bitmap gives an empty list without ReadPixels being called, so two empty bitmaps
// compare equal.
std::vector<std::uint32_t> PixelsOf(TBitmap* bitmap) {
  return bitmap->Empty() ? std::vector<std::uint32_t>{} : graphics::ReadPixels(*bitmap).Pixels;
}

}  // namespace

VCL_DEFINE_CLASS(TPicture, TPersistent, nullptr, &PictureProps)

TPicture::TPicture() : FBitmap(new TBitmap) {}

TPicture::~TPicture() { delete FBitmap; }

void TPicture::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* other = As<TPicture>(source)) {
    // Going through the data carries over the class name and a graphic that was kept but not
    // decoded.
    SetData(other->GetData());
    return;
  }
  if (auto* bitmap = As<TBitmap>(source)) {
    FBitmap->Assign(bitmap);
    FClassName = bitmap->Empty() ? String() : String("TBitmap");
    // With no kept bytes, GetData encodes the current bitmap and never looks at the old
    // FKeptPixels.
    FKeptData.clear();
    Changed();
    return;
  }
  if (source == nullptr) {
    SetData({});
    return;
  }
  inherited::Assign(source);
}

String TPicture::GetData() const {
  if (FClassName.empty()) return {};
  // A graphic this code cannot change, or a bitmap still as read, goes back byte for byte.
  if (!FKeptData.empty() && (!SameText(FClassName, "TBitmap") || PixelsOf(FBitmap) == FKeptPixels))
    return FKeptData;
  if (FBitmap->Empty()) return {};
  // The layout SetData reads: a length byte, the class name, then the graphic. "TBitmap" has 7
  // characters, so the bitmap data starts at offset 8.
  return String(1, static_cast<char>(7)) + "TBitmap" + FBitmap->GetData();
}

void TPicture::SetData(const String& data) {
  if (data.empty()) {
    FBitmap->Assign(nullptr);
    FClassName.clear();
    FKeptData.clear();
    FKeptPixels.clear();
    Changed();
    return;
  }
  // The cast keeps lengths of 128 to 255 from turning negative where char is signed.
  const size_t nameLength = static_cast<std::uint8_t>(data[0]);
  if (nameLength == 0 || data.size() < 1 + nameLength) throw EInvalidGraphic("Picture data is not valid");
  const String name = data.substr(1, nameLength);
  const String graphic = data.substr(1 + nameLength);
  // Decoding goes into a local bitmap, so an exception from it leaves the picture as it was.
  TBitmap decoded;
  if (SameText(name, "TBitmap")) {
    decoded.SetData(graphic);
  } else if (IsPngClass(name)) {
    // Written without a size by most writers; some put one first.
    const bool sized = graphic.size() > 4 && graphic.compare(4, 4, "\x89PNG") == 0;
    decoded.LoadFromBytes(sized ? graphic.substr(4) : graphic);
  }
  // For an unknown class `decoded` is still empty here, and only FKeptData holds the graphic.
  FBitmap->Assign(&decoded);
  FClassName = name;
  FKeptData = data;
  // Taken after the assignment, this snapshot lets GetData notice later edits to the bitmap and
  // encode it anew.
  FKeptPixels = PixelsOf(FBitmap);
  Changed();
}

void TPicture::LoadFromFile(const String& path) {
  const graphics::Bytes bytes = graphics::ReadFileBytes(path);
  TBitmap decoded;
  decoded.LoadFromBytes(String(bytes.begin(), bytes.end()));
  FBitmap->Assign(&decoded);
  // A PNG file also ends up under this name, so GetData writes it out as a bitmap.
  FClassName = "TBitmap";
  FKeptData.clear();
  Changed();
}

void TPicture::Changed() {
  if (OnChange) OnChange();
}

}  // namespace vcl
