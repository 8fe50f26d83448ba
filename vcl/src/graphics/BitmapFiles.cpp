// TBitmap's files: saving as PNG or BMP, loading BMP.
#include "graphics/ImageFiles.h"
#include "vcl/Graphics.h"

namespace vcl {

namespace {

graphics::PixelImage PixelsToSave(TBitmap& bitmap) {
  // Neither format has a picture without pixels (PNG forbids it); refuse before any file is touched.
  if (bitmap.Empty()) throw EInvalidGraphic("Cannot save an empty bitmap");
  return graphics::ReadPixels(bitmap);
}

// The extension of the file name without its dot, as written ("" when there is none).
String ExtensionOf(const String& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == String::npos || (slash != String::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

}  // namespace

void TBitmap::SaveToFile(const String& path) {
  const String extension = ExtensionOf(path);
  if (SameText(extension, "png")) {
    SaveToPng(path);
  } else if (SameText(extension, "bmp")) {
    SaveToBmp(path);
  } else {
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
  }
}

void TBitmap::SaveToPng(const String& path) {
  graphics::WriteFileReplacing(path, graphics::EncodePng(PixelsToSave(*this)));
}

void TBitmap::SaveToBmp(const String& path) {
  graphics::WriteFileReplacing(path, graphics::EncodeBmp(PixelsToSave(*this)));
}

void TBitmap::LoadFromFile(const String& path) {
  graphics::PixelImage image;
  if (!graphics::DecodeBmp(graphics::ReadFileBytes(path), image))
    throw EInvalidGraphic("Bitmap image is not valid");
  // Adopt takes the new bitmap, or deletes it when it fails: this bitmap stays as it was.
  Adopt(graphics::CreateBitmapFromPixels(image), image.Width, image.Height);
}

}  // namespace vcl
