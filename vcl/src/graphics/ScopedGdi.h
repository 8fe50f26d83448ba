// Scoped GDI helpers of the graphics units: what they make for one operation is given back on
// every path, an exception included.
#pragma once

#include "vcl/SysUtils.h"
#include "vcl/Windows.h"

namespace vcl::graphics {

// A bitmap made for one operation; deleted at the end of the scope.
class ScopedBitmap {
 public:
  ScopedBitmap(Integer width, Integer height) : FHandle(CreateCompatibleBitmap(nullptr, width, height)) {
    if (FHandle == nullptr) throw EOutOfResources("Out of system resources");
  }
  ~ScopedBitmap() {
    if (FHandle != nullptr) DeleteObject(FHandle);
  }
  ScopedBitmap(const ScopedBitmap&) = delete;
  ScopedBitmap& operator=(const ScopedBitmap&) = delete;
  HBITMAP Get() const { return FHandle; }
  HBITMAP Release() {
    HBITMAP h = FHandle;
    FHandle = nullptr;
    return h;
  }

 private:
  HBITMAP FHandle;
};

// A memory DC holding `bitmap` for the scope. Deleting the DC at the end also ends whatever
// else was selected into it.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HBITMAP bitmap) : FDc(CreateCompatibleDC(nullptr)) {
    if (FDc == nullptr) throw EOutOfResources("Out of system resources");
    try {
      FPrevious = SelectObject(FDc, bitmap);
    } catch (...) {
      DeleteDC(FDc);
      throw;
    }
  }
  ~ScopedMemoryDC() {
    try {
      if (FPrevious != nullptr) SelectObject(FDc, FPrevious);
    } catch (...) {
      // Only a failing test hook gets here; DeleteDC below releases the bitmap all the same.
    }
    DeleteDC(FDc);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
  HDC DC() const { return FDc; }

 private:
  HDC FDc;
  HGDIOBJ FPrevious = nullptr;
};

}  // namespace vcl::graphics
