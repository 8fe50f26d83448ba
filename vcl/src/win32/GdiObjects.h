// The table of GDI objects. Every handle the GDI gives out (DCs included) names a slot of one
// table by index and generation, so a stale, foreign or null handle is recognised and answered
// with the ordinary failure value instead of being dereferenced.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>

#include "vcl/Windows.h"

namespace vcl::win32 {

enum class ObjectKind : std::uint8_t { kDC, kRegion, kFont, kBrush, kPen, kBitmap };

struct GdiObject {
  explicit GdiObject(ObjectKind k) : kind(k) {}
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  virtual ~GdiObject() = default;

  const ObjectKind kind;
  bool stock = false;  // stock objects are never deleted and not counted
  int selections = 0;  // DCs that currently have this object selected
};

// Adds an object and returns its handle; `stock` objects are left out of GetGdiCounts.
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object, bool stock = false);
// The live object a handle names, or nullptr.
GdiObject* FindObject(const void* handle);
// Destroys the object a handle names (no checks: callers decide whether that is allowed).
void RemoveObject(const void* handle);

template <class T>
T* Find(const void* handle) {
  GdiObject* object = FindObject(handle);
  return object != nullptr && object->kind == T::kKind ? static_cast<T*>(object) : nullptr;
}

inline HDC AsDC(HGDIOBJ h) { return reinterpret_cast<HDC>(h); }
inline HGDIOBJ AsObject(HDC h) { return reinterpret_cast<HGDIOBJ>(h); }

struct Brush final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::kBrush;
  explicit Brush(const LOGBRUSH& lb) : GdiObject(kKind), style(lb.lbStyle), color(lb.lbColor & 0xFFFFFF) {}
  UINT style;
  COLORREF color;
  bool IsNull() const { return style == BS_NULL; }
};

struct Pen final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::kPen;
  Pen(Integer s, Integer w, COLORREF c) : GdiObject(kKind), style(s), width(w), color(c & 0xFFFFFF) {}
  Integer style;
  Integer width;
  COLORREF color;
};

struct Region final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::kRegion;
  Region() : GdiObject(kKind) { pixman_region32_init(&data); }
  ~Region() override { pixman_region32_fini(&data); }
  pixman_region32_t data;  // device coordinates
};

// The solid colour `brush` fills with, or false for a null or unknown brush. Accepts the
// classic "system colour index + 1" values in place of a brush handle.
bool BrushColor(HBRUSH brush, COLORREF* color);

// Test hooks (see SetGdiFaultHook and SetGdiRecorder).
void RunFaultHook(const char* operation);
void RecordCall(const TGdiCall& call);

}  // namespace vcl::win32
