// The table of GDI objects. Every handle the GDI gives out (DCs included) names a slot of one
// table by index and generation, so a stale, foreign or null handle is recognised and answered
// with the ordinary failure value instead of being dereferenced.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

// Handle layout (64-bit): a tag in the top 16 bits, the slot's generation in the next 24 and
// the slot index + 1 in the low 24. The tag keeps small integers (such as the 1 that some
// callers pass to mean "everything") and pointers from ever looking like a handle.
static_assert(sizeof(void*) == 8, "handle encoding assumes 64-bit pointers");
constexpr std::uint64_t kTag = 0x6744ull << 48;
constexpr std::uint64_t kTagMask = 0xFFFFull << 48;
constexpr std::uint64_t kIndexMask = 0xFFFFFFull;
constexpr std::uint64_t kGenerationMask = 0xFFFFFFull;

struct HandleSlot {
  std::uint32_t generation = 1;
  std::unique_ptr<GdiObject> object;
  bool stock = false;
};

struct HandleTable {
  std::vector<HandleSlot> slots;
  std::vector<std::uint32_t> free;
  TGdiCounts counts;
  std::function<void(const char*)> faultHook;
  std::function<void(const TGdiCall&)> recorder;
};

// Made by the first use and never destroyed: objects may still be released by other static
// destructors at exit. Lookups read it inline (every GDI call makes one or more), and find
// nothing before anything was added.
extern HandleTable* gTable;

// The live slot a handle names, or nullptr. Always inlined: every GDI call makes one or more.
[[gnu::always_inline]] inline HandleSlot* SlotOf(const void* handle) {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  if ((value & kTagMask) != kTag) return nullptr;
  const std::uint64_t index1 = value & kIndexMask;
  const std::uint64_t generation = (value >> 24) & kGenerationMask;
  if (gTable == nullptr || index1 == 0 || index1 > gTable->slots.size()) return nullptr;
  HandleSlot& slot = gTable->slots[index1 - 1];
  if (slot.object == nullptr || slot.generation != generation) return nullptr;
  return &slot;
}

// Adds an object and returns its handle; `stock` objects are left out of GetGdiCounts.
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object, bool stock = false);
// The live object a handle names, or nullptr.
[[gnu::always_inline]] inline GdiObject* FindObject(const void* handle) {
  HandleSlot* slot = SlotOf(handle);
  return slot != nullptr ? slot->object.get() : nullptr;
}
// Destroys the object a handle names (no checks: callers decide whether that is allowed).
void RemoveObject(const void* handle);
// Takes the object a handle names out of the table (the handle goes stale) and hands it over,
// or nullptr.
std::unique_ptr<GdiObject> TakeObject(const void* handle);

template <class T>
[[gnu::always_inline]] inline T* Find(const void* handle) {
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
inline void RunFaultHook(const char* operation) {
  if (gTable != nullptr && gTable->faultHook) gTable->faultHook(operation);
}
inline void RecordCall(const TGdiCall& call) {
  if (gTable != nullptr && gTable->recorder) gTable->recorder(call);
}

}  // namespace vcl::win32
