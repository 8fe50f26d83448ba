// Scopes that hold a GDI object for one operation and give it back when the scope ends, on
// every path, an exception included. Each scope is move-only; an empty or moved-from scope
// gives back nothing. Giving back never throws: a destructor cannot pass a failure on, and the
// clean-ups of the other scopes still have to run.
//
// Scopes end in the reverse order of their declaration, so declare what must outlive another
// first: a DC before what is selected into it, a font before the DC it is selected into (a
// font still selected cannot be deleted, but once the DC is gone nothing holds it).
#pragma once

#include <utility>

#include "vcl/Windows.h"

namespace vcl {

namespace detail {

// A handle owned by the scope and handed to `Free` when the scope ends.
template <typename Handle, auto Free>
class ScopedHandle {
 public:
  ScopedHandle() = default;
  explicit ScopedHandle(Handle handle) noexcept : FHandle(handle) {}
  ScopedHandle(ScopedHandle&& other) noexcept : FHandle(other.Release()) {}
  ScopedHandle& operator=(ScopedHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~ScopedHandle() { Reset(); }

  Handle Get() const noexcept { return FHandle; }
  explicit operator bool() const noexcept { return FHandle != nullptr; }
  // Gives up ownership: the caller frees the handle.
  Handle Release() noexcept { return std::exchange(FHandle, nullptr); }
  // Frees the handle held so far and holds `handle` instead.
  void Reset(Handle handle = nullptr) noexcept {
    const Handle old = std::exchange(FHandle, handle);
    if (old == nullptr) return;
    try {
      Free(old);
    } catch (...) {  // see the file comment
    }
  }

 private:
  Handle FHandle = nullptr;
};

}  // namespace detail

// A pen, brush, font, bitmap or region made for the scope; deleted when it ends.
using ScopedObject = detail::ScopedHandle<HGDIOBJ, &DeleteObject>;

// A DC from CreateCompatibleDC; deleted when the scope ends, which also ends whatever is still
// selected into it.
using ScopedMemoryDC = detail::ScopedHandle<HDC, &DeleteDC>;

// A DC from GetDC or GetWindowDC for `wnd` (nullptr for the screen); released when the scope ends.
class ScopedDC {
 public:
  ScopedDC() = default;
  ScopedDC(HWND wnd, HDC dc) noexcept : FWnd(wnd), FDc(dc) {}
  ScopedDC(ScopedDC&& other) noexcept : FWnd(other.FWnd), FDc(std::exchange(other.FDc, nullptr)) {}
  ScopedDC& operator=(ScopedDC&& other) noexcept {
    if (this != &other) {
      Reset();
      FWnd = other.FWnd;
      FDc = std::exchange(other.FDc, nullptr);
    }
    return *this;
  }
  ~ScopedDC() { Reset(); }

  HDC Get() const noexcept { return FDc; }
  explicit operator bool() const noexcept { return FDc != nullptr; }
  void Reset() noexcept {
    const HDC dc = std::exchange(FDc, nullptr);
    if (dc == nullptr) return;
    try {
      ReleaseDC(FWnd, dc);
    } catch (...) {  // see the file comment
    }
  }

 private:
  HWND FWnd = nullptr;
  HDC FDc = nullptr;
};

// An object selected into a DC for the scope; what it replaced is selected again when the
// scope ends. A selection that failed replaced nothing, so nothing is put back. A failing
// SelectObject in the constructor propagates, with nothing selected.
class SelectedObject {
 public:
  SelectedObject() = default;
  SelectedObject(HDC dc, HGDIOBJ object) : FDc(dc), FPrevious(SelectObject(dc, object)) {}
  SelectedObject(SelectedObject&& other) noexcept
      : FDc(other.FDc), FPrevious(std::exchange(other.FPrevious, nullptr)) {}
  SelectedObject& operator=(SelectedObject&& other) noexcept {
    if (this != &other) {
      Restore();
      FDc = other.FDc;
      FPrevious = std::exchange(other.FPrevious, nullptr);
    }
    return *this;
  }
  ~SelectedObject() { Restore(); }

  // Whether the selection replaced something, which the end of the scope puts back.
  explicit operator bool() const noexcept { return FPrevious != nullptr; }
  // Selects the replaced object again now instead of at the end of the scope.
  void Restore() noexcept {
    const HGDIOBJ previous = std::exchange(FPrevious, nullptr);
    if (previous == nullptr) return;
    try {
      SelectObject(FDc, previous);
    } catch (...) {  // see the file comment; deleting or releasing the DC deselects it anyway
    }
  }

 private:
  HDC FDc = nullptr;
  HGDIOBJ FPrevious = nullptr;
};

}  // namespace vcl
