// The handle table, object accounting, DeleteObject, GetObjectA and the test hooks.
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/GdiBitmap.h"
#include "gdi/GdiFont.h"

namespace vcl::win32 {

// Owns the GDI objects in a table of slots and hands out handles that pack a tag, the slot's
// generation and its index plus one. AddObject fills a freed slot or appends a new one; TakeObject
// empties a slot, moves its generation on and puts the index on the free list for reuse. Both keep
// the per-kind counts in step, leaving stock objects out. DeleteObject and GetObjectA start from a
// handle lookup and treat a failed one as an ordinary failure result. The recorder and fault hook
// live in the same table, which is created on first use.
constinit HandleTable* gTable = nullptr;

namespace {

// Allocated with new, so no static destructor tears the table down at exit.
HandleTable& TheTable() {
  if (gTable == nullptr) gTable = new HandleTable;
  return *gTable;
}

// Callers dereference the result unchecked, so a new ObjectKind needs a case here before objects
// of that kind are added.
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

// A null buffer asks for the size needed. Otherwise the smaller of the two sizes is copied: for a
// 60-byte T, size 20 copies the first 20 bytes and size 100 copies 60. T must be trivially
// copyable.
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
  HandleTable& table = TheTable();
  std::uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    // Keeps index + 1 within kIndexMask. On this return the unique_ptr destroys the object, and no
    // count has changed.
    if (table.slots.size() >= kIndexMask) return nullptr;
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  HandleSlot& slot = table.slots[index];
  object->stock = stock;
  if (!stock) ++*CounterFor(table.counts, object->kind);
  slot.object = std::move(object);
  slot.stock = stock;
  // Index 4 at generation 3 gives 0x3000005 beside the tag. Adding one keeps the index field from
  // being zero for slot 0.
  std::uint64_t value = kTag | (std::uint64_t{slot.generation} << 24) | (std::uint64_t{index} + 1);
  return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(value));
}

// Passes ownership to the caller, or returns null when the handle finds no slot.
std::unique_ptr<GdiObject> TakeObject(const void* handle) {
  HandleSlot* slot = SlotOf(handle);
  if (slot == nullptr) return nullptr;
  HandleTable& table = TheTable();
  if (!slot->stock) --*CounterFor(table.counts, slot->object->kind);
  std::unique_ptr<GdiObject> taken = std::move(slot->object);
  // Runs from 1 to kGenerationMask and back to 1, never 0; a handle to the old object then carries
  // a generation that the slot has left.
  slot->generation = (slot->generation % static_cast<std::uint32_t>(kGenerationMask)) + 1;
  table.free.push_back(static_cast<std::uint32_t>(slot - table.slots.data()));
  return taken;
}

// Detached before it is destroyed: a destructor may look handles up again.
void RemoveObject(const void* handle) { TakeObject(handle); }

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

// Returns a copy, so a caller can compare counts taken before and after an operation.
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
  // Tested before the selections, so a stock object reports success even while it is selected.
  if (object->stock) return TRUE;
  if (object->selections > 0) return FALSE;
  RemoveObject(obj);
  return TRUE;
}

// Returns the bytes copied, or the size needed when `buffer` is null. DCs, regions and pens give
// 0, like an unknown handle.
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
