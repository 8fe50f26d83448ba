// The handle table, object accounting, DeleteObject, GetObjectA and the test hooks.
#include "win32/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "win32/GdiBitmap.h"
#include "win32/GdiFont.h"

namespace vcl::win32 {
namespace {

// Handle layout (64-bit): a tag in the top 16 bits, the slot's generation in the next 24 and
// the slot index + 1 in the low 24. The tag keeps small integers (such as the 1 that some
// callers pass to mean "everything") and pointers from ever looking like a handle.
static_assert(sizeof(void*) == 8, "handle encoding assumes 64-bit pointers");
constexpr std::uint64_t kTag = 0x6744ull << 48;
constexpr std::uint64_t kTagMask = 0xFFFFull << 48;
constexpr std::uint64_t kIndexMask = 0xFFFFFFull;
constexpr std::uint64_t kGenerationMask = 0xFFFFFFull;

struct Slot {
  std::uint32_t generation = 1;
  std::unique_ptr<GdiObject> object;
  bool stock = false;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
  TGdiCounts counts;
  std::function<void(const char*)> faultHook;
  std::function<void(const TGdiCall&)> recorder;
};

// Made by the first use and never destroyed: objects may still be released by other static
// destructors at exit. Lookups read it directly (most calls of the GDI make several), and find
// nothing before anything was added.
constinit Table* gTable = nullptr;

Table& TheTable() {
  if (gTable == nullptr) gTable = new Table;
  return *gTable;
}

Integer* CounterFor(TGdiCounts& counts, ObjectKind kind) {
  switch (kind) {
    case ObjectKind::kDC:
      return &counts.DCs;
    case ObjectKind::kRegion:
      return &counts.Regions;
    case ObjectKind::kFont:
      return &counts.Fonts;
    case ObjectKind::kBrush:
      return &counts.Brushes;
    case ObjectKind::kPen:
      return &counts.Pens;
    case ObjectKind::kBitmap:
      return &counts.Bitmaps;
  }
  return nullptr;
}

Slot* SlotOf(const void* handle) {
  auto value = reinterpret_cast<std::uintptr_t>(handle);
  if ((value & kTagMask) != kTag) return nullptr;
  std::uint64_t index1 = value & kIndexMask;
  std::uint64_t generation = (value >> 24) & kGenerationMask;
  if (gTable == nullptr || index1 == 0 || index1 > gTable->slots.size()) return nullptr;
  Slot& slot = gTable->slots[index1 - 1];
  if (slot.object == nullptr || slot.generation != generation) return nullptr;
  return &slot;
}

template <class T>
Integer CopyOut(const T& value, Integer size, void* buffer) {
  if (buffer == nullptr) return static_cast<Integer>(sizeof(T));
  if (size <= 0) return 0;
  auto n = std::min<std::size_t>(static_cast<std::size_t>(size), sizeof(T));
  std::memcpy(buffer, &value, n);
  return static_cast<Integer>(n);
}

}  // namespace

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object, bool stock) {
  Table& table = TheTable();
  std::uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    if (table.slots.size() >= kIndexMask) return nullptr;
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  Slot& slot = table.slots[index];
  object->stock = stock;
  if (!stock) ++*CounterFor(table.counts, object->kind);
  slot.object = std::move(object);
  slot.stock = stock;
  std::uint64_t value = kTag | (std::uint64_t{slot.generation} << 24) | (std::uint64_t{index} + 1);
  return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(value));
}

GdiObject* FindObject(const void* handle) {
  Slot* slot = SlotOf(handle);
  return slot != nullptr ? slot->object.get() : nullptr;
}

void RemoveObject(const void* handle) {
  Slot* slot = SlotOf(handle);
  if (slot == nullptr) return;
  Table& table = TheTable();
  if (!slot->stock) --*CounterFor(table.counts, slot->object->kind);
  // Detach first: a destructor may look handles up again.
  std::unique_ptr<GdiObject> dying = std::move(slot->object);
  slot->generation = (slot->generation % static_cast<std::uint32_t>(kGenerationMask)) + 1;
  table.free.push_back(static_cast<std::uint32_t>(slot - table.slots.data()));
}

void RunFaultHook(const char* operation) {
  if (gTable != nullptr && gTable->faultHook) gTable->faultHook(operation);
}

void RecordCall(const TGdiCall& call) {
  if (gTable != nullptr && gTable->recorder) gTable->recorder(call);
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

TGdiCounts GetGdiCounts() { return TheTable().counts; }

void SetGdiRecorder(std::function<void(const TGdiCall&)> recorder) {
  TheTable().recorder = std::move(recorder);
}

void SetGdiFaultHook(std::function<void(const char* operation)> hook) {
  TheTable().faultHook = std::move(hook);
}

// Classic behaviour: an object still selected into a DC is not deleted (FALSE), so the DC never
// draws with a dead pen, brush, font or bitmap. Stock objects "delete" successfully and stay.
// DCs are deleted with DeleteDC or ReleaseDC, never here.
BOOL DeleteObject(HGDIOBJ obj) {
  GdiObject* object = FindObject(obj);
  if (object == nullptr || object->kind == ObjectKind::kDC) return FALSE;
  if (object->stock) return TRUE;
  if (object->selections > 0) return FALSE;
  RemoveObject(obj);
  return TRUE;
}

Integer GetObjectA(HGDIOBJ obj, Integer size, void* buffer) {
  GdiObject* object = FindObject(obj);
  if (object == nullptr) return 0;
  switch (object->kind) {
    case ObjectKind::kFont:
      return CopyOut(static_cast<Font*>(object)->logFont, size, buffer);
    case ObjectKind::kBrush: {
      auto* brush = static_cast<Brush*>(object);
      LOGBRUSH lb;
      lb.lbStyle = brush->style;
      lb.lbColor = brush->color;
      return CopyOut(lb, size, buffer);
    }
    case ObjectKind::kBitmap:
      return CopyOut(static_cast<Bitmap*>(object)->Describe(), size, buffer);
    default:
      return 0;
  }
}

}  // namespace vcl
