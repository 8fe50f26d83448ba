// TBitmap: a 32-bit bitmap, its size and its memory-DC canvas. The file formats are in
// BitmapFiles.cpp.
#include <algorithm>
#include <utility>

#include "graphics/BitmapPixels.h"
#include "graphics/ScopedGdi.h"
#include "vcl/Graphics.h"

namespace vcl {

using graphics::ScopedBitmap;
using graphics::ScopedMemoryDC;

// The canvas of a bitmap draws on a memory DC of its own with the bitmap selected. The DC is
// made on first use and lives as long as the canvas.
class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* owner) : owner_(owner) {}
  ~TBitmapCanvas() override {
    if (ownDC_ == nullptr) return;
    try {
      SetHandle(nullptr);
      BitmapChanged(nullptr);
    } catch (...) {
      // Only a failing test hook gets here; a destructor must not throw, and deleting the DC
      // below ends its selections all the same.
    }
    DeleteDC(std::exchange(ownDC_, nullptr));
  }

  // The memory DC with the bitmap selected, without selecting pen, brush and font.
  HDC MemoryDC() {
    if (ownDC_ == nullptr) CreateHandle();
    return ownDC_;
  }

  // Puts `bitmap` into the DC, or the DC's own default for an empty bitmap, so that the
  // previous bitmap is selected nowhere and may be deleted.
  void BitmapChanged(HBITMAP bitmap) {
    if (ownDC_ == nullptr) return;
    if (bitmap != nullptr) {
      HGDIOBJ previous = SelectObject(ownDC_, bitmap);
      if (defaultBitmap_ == nullptr) defaultBitmap_ = previous;
    } else if (defaultBitmap_ != nullptr) {
      SelectObject(ownDC_, defaultBitmap_);
      defaultBitmap_ = nullptr;
    }
  }

 protected:
  void CreateHandle() override {
    if (ownDC_ == nullptr) {
      HDC dc = CreateCompatibleDC(nullptr);
      if (dc == nullptr) throw EOutOfResources("Out of system resources");
      ownDC_ = dc;
      if (owner_->handle_ != nullptr) defaultBitmap_ = SelectObject(ownDC_, owner_->handle_);
    }
    SetHandle(ownDC_);
  }

 private:
  TBitmap* owner_;
  HDC ownDC_ = nullptr;
  HGDIOBJ defaultBitmap_ = nullptr;  // what the DC held before the bitmap; null while not replaced
};

VCL_DEFINE_CLASS(TBitmap, TPersistent, nullptr, nullptr)

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  delete canvas_;  // takes the bitmap out of the DC, so it can be deleted
  if (handle_ != nullptr) DeleteObject(handle_);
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
  Adopt(other->CopyPixels(other->width_, other->height_), other->width_, other->height_);
}

void TBitmap::SetWidth(Integer width) { Resize(width, height_); }

void TBitmap::SetHeight(Integer height) { Resize(width_, height); }

void TBitmap::SetSize(Integer width, Integer height) { Resize(width, height); }

TCanvas* TBitmap::GetCanvas() {
  if (canvas_ == nullptr) canvas_ = new TBitmapCanvas(this);
  return canvas_;
}

HBITMAP TBitmap::GetHandle() { return handle_; }

TColor TBitmap::GetPixel(Integer x, Integer y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  // Reading through the memory DC works for every storage layout.
  return static_cast<TColor>(::vcl::GetPixel(static_cast<TBitmapCanvas*>(GetCanvas())->MemoryDC(), x, y));
}

void TBitmap::Resize(Integer width, Integer height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  Adopt(CopyPixels(width, height), width, height);
}

HBITMAP TBitmap::CopyPixels(Integer width, Integer height) {
  if (width <= 0 || height <= 0) return nullptr;
  ScopedBitmap copy(width, height);
  {
    ScopedMemoryDC target(copy.Get());
    const TRect all = Rect(0, 0, width, height);
    ::vcl::FillRect(target.DC(), &all, GetStockObject(WHITE_BRUSH));
    if (handle_ != nullptr) {
      HDC source = static_cast<TBitmapCanvas*>(GetCanvas())->MemoryDC();
      BitBlt(target.DC(), 0, 0, std::min(width, width_), std::min(height, height_), source, 0, 0, SRCCOPY);
    }
  }
  return copy.Release();
}

void TBitmap::Adopt(HBITMAP handle, Integer width, Integer height) {
  try {
    if (canvas_ != nullptr) static_cast<TBitmapCanvas*>(canvas_)->BitmapChanged(handle);
  } catch (...) {
    if (handle != nullptr && handle != handle_) DeleteObject(handle);
    throw;
  }
  HBITMAP old = std::exchange(handle_, handle);
  width_ = width;
  height_ = height;
  if (old != nullptr && old != handle) DeleteObject(old);
}

}  // namespace vcl
