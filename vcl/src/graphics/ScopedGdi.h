// Scoped GDI helpers of the graphics units: what they make for one operation is given back on
// every path, an exception included.
#pragma once

#include "vcl/SysUtils.h"
#include "vcl/Windows.h"

namespace vcl::graphics {

// A bitmap made for one operation; deleted at the end of the scope.
class ScopedBitmap {
 public:
  ScopedBitmap(Integer width, Integer height) : handle_(CreateCompatibleBitmap(nullptr, width, height)) {
    if (handle_ == nullptr) throw EOutOfResources("Out of system resources");
  }
  ~ScopedBitmap() {
    if (handle_ != nullptr) DeleteObject(handle_);
  }
  ScopedBitmap(const ScopedBitmap&) = delete;
  ScopedBitmap& operator=(const ScopedBitmap&) = delete;
  HBITMAP Get() const { return handle_; }
  HBITMAP Release() {
    HBITMAP h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  HBITMAP handle_;
};

// A memory DC holding `bitmap` for the scope. Deleting the DC at the end also ends whatever
// else was selected into it.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_ == nullptr) throw EOutOfResources("Out of system resources");
    try {
      previous_ = SelectObject(dc_, bitmap);
    } catch (...) {
      DeleteDC(dc_);
      throw;
    }
  }
  ~ScopedMemoryDC() {
    try {
      if (previous_ != nullptr) SelectObject(dc_, previous_);
    } catch (...) {
      // Only a failing test hook gets here; DeleteDC below releases the bitmap all the same.
    }
    DeleteDC(dc_);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
  HDC DC() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace vcl::graphics
