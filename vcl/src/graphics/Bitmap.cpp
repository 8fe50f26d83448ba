// TBitmap: a 32-bit bitmap, its size and its memory-DC canvas. The file formats are in
// BitmapFiles.cpp.
#include <algorithm>
#include <utility>

#include "graphics/BitmapPixels.h"
#include "graphics/OffscreenGdi.h"
#include "vcl/Graphics.h"

namespace vcl {

// The canvas of a bitmap draws on a memory DC of its own with the bitmap selected. The DC is
// made on first use and lives as long as the canvas.
class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* owner) : FOwner(owner) {}
  ~TBitmapCanvas() override {
    if (FOwnDC == nullptr) return;
    try {
      SetHandle(nullptr);
      BitmapChanged(nullptr);
    } catch (...) {
      // Only a failing test hook gets here; a destructor must not throw, and deleting the DC
      // below ends its selections all the same.
    }
    DeleteDC(std::exchange(FOwnDC, nullptr));
  }

  // The memory DC with the bitmap selected, without selecting pen, brush and font.
  HDC MemoryDC() {
    if (FOwnDC == nullptr) CreateHandle();
    return FOwnDC;
  }

  // Puts `bitmap` into the DC, or the DC's own default for an empty bitmap, so that the
  // previous bitmap is selected nowhere and may be deleted.
  void BitmapChanged(HBITMAP bitmap) {
    if (FOwnDC == nullptr) return;
    if (bitmap != nullptr) {
      HGDIOBJ previous = SelectObject(FOwnDC, bitmap);
      if (FDefaultBitmap == nullptr) FDefaultBitmap = previous;
    } else if (FDefaultBitmap != nullptr) {
      SelectObject(FOwnDC, FDefaultBitmap);
      FDefaultBitmap = nullptr;
    }
  }

 protected:
  void CreateHandle() override {
    if (FOwnDC == nullptr) {
      HDC dc = CreateCompatibleDC(nullptr);
      if (dc == nullptr) throw EOutOfResources("Out of system resources");
      FOwnDC = dc;
      if (FOwner->FHandle != nullptr) FDefaultBitmap = SelectObject(FOwnDC, FOwner->FHandle);
    }
    SetHandle(FOwnDC);
  }

 private:
  TBitmap* FOwner;
  HDC FOwnDC = nullptr;
  HGDIOBJ FDefaultBitmap = nullptr;  // what the DC held before the bitmap; null while not replaced
};

namespace graphics {
const TPropList* BitmapProps();  // BitmapData.cpp
}

VCL_DEFINE_CLASS(TBitmap, TPersistent, nullptr, &graphics::BitmapProps)

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  delete FCanvas;  // takes the bitmap out of the DC, so it can be deleted
  if (FHandle != nullptr) DeleteObject(FHandle);
}

void TBitmap::Assign(TPersistent* source) {
  if (source == this) return;
  if (source == nullptr) {  // as on the classic platform: assigning nothing empties the bitmap
    Adopt(nullptr, 0, 0);
    return;
  }
  auto* other = As<TBitmap>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  Adopt(other->CopyPixels(other->FWidth, other->FHeight), other->FWidth, other->FHeight);
  FTransparent = other->FTransparent;
}

void TBitmap::SetWidth(Integer width) { Resize(width, FHeight); }

void TBitmap::SetHeight(Integer height) { Resize(FWidth, height); }

void TBitmap::SetSize(Integer width, Integer height) { Resize(width, height); }

TCanvas* TBitmap::GetCanvas() {
  if (FCanvas == nullptr) FCanvas = new TBitmapCanvas(this);
  return FCanvas;
}

HBITMAP TBitmap::GetHandle() { return FHandle; }

TColor TBitmap::GetPixel(Integer x, Integer y) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
  // Reading through the memory DC works for every storage layout.
  return static_cast<TColor>(::vcl::GetPixel(static_cast<TBitmapCanvas*>(GetCanvas())->MemoryDC(), x, y));
}

void TBitmap::Resize(Integer width, Integer height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  Adopt(CopyPixels(width, height), width, height);
}

HBITMAP TBitmap::CopyPixels(Integer width, Integer height) {
  if (width <= 0 || height <= 0) return nullptr;
  ScopedObject copy = graphics::NewBitmap(width, height);
  {
    const ScopedMemoryDC target = graphics::NewMemoryDC();
    const SelectedObject held(target.Get(), copy.Get());
    const TRect all = Rect(0, 0, width, height);
    ::vcl::FillRect(target.Get(), &all, GetStockObject(WHITE_BRUSH));
    if (FHandle != nullptr) {
      HDC source = static_cast<TBitmapCanvas*>(GetCanvas())->MemoryDC();
      BitBlt(target.Get(), 0, 0, std::min(width, FWidth), std::min(height, FHeight), source, 0, 0, SRCCOPY);
    }
  }
  return copy.Release();
}

void TBitmap::Adopt(HBITMAP handle, Integer width, Integer height) {
  try {
    if (FCanvas != nullptr) static_cast<TBitmapCanvas*>(FCanvas)->BitmapChanged(handle);
  } catch (...) {
    if (handle != nullptr && handle != FHandle) DeleteObject(handle);
    throw;
  }
  HBITMAP old = std::exchange(FHandle, handle);
  FWidth = width;
  FHeight = height;
  FTransparent.clear();  // a PNG's alpha belongs to the pixels it came with
  if (old != nullptr && old != handle) DeleteObject(old);
}

}  // namespace vcl
