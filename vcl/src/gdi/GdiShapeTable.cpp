/*
 * Keeps shapings in an append-only entry list and finds them through an open-addressed slot array
 * with linear probing. Find and Add share Probe, which needs a non-empty slot array, so Find
 * returns early without one and Add grows first. Entries are dropped only together, by Clear.
 */
#include "gdi/GdiShapeTable.h"

#include <utility>

namespace vcl::win32 {
namespace {

constexpr std::size_t kFirstSlots = 64;

std::uint64_t Tag(std::uint64_t hash) { return hash >> 32; }

}  // namespace

std::size_t ShapeTable::Probe(std::uint64_t serial, std::u32string_view text, std::uint64_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  // Ends because Add keeps at least half the slots empty: with 64 slots, the 33rd entry (2 * 33 >
  // 64) doubles them first.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = FSlots[i];
    if (slot == 0) return i;
    if ((slot >> 32) != Tag(hash)) continue;
    const Entry& e = FEntries[(slot & 0xFFFFFFFFu) - 1];
    if (e.hash == hash && e.serial == serial &&
        std::u32string_view(FText).substr(e.offset, e.length) == text) {
      return i;
    }
  }
}

const SharedShape* ShapeTable::Find(std::uint64_t serial, std::u32string_view text,
                                    std::uint64_t hash) const {
  if (FSlots.empty()) return nullptr;
  const std::uint64_t slot = FSlots[Probe(serial, text, hash)];
  // Points into FEntries, so a later Add that reallocates, or Clear, invalidates it.
  return slot != 0 ? &FEntries[(slot & 0xFFFFFFFFu) - 1].shape : nullptr;
}

bool ShapeTable::Add(std::uint64_t serial, std::u32string_view text, std::uint64_t hash, SharedShape shape) {
  // At most half the slots in use keeps the probes short.
  if (2 * (FEntries.size() + 1) > FSlots.size()) Grow();
  const std::size_t at = Probe(serial, text, hash);
  if (FSlots[at] != 0) return false;
  FEntries.push_back(Entry{hash, serial, static_cast<std::uint32_t>(FText.size()),
                           static_cast<std::uint32_t>(text.size()), std::move(shape)});
  FText.append(text);
  // The size after the push is the index + 1, so a used slot is never 0, even with a zero tag.
  FSlots[at] = (Tag(hash) << 32) | FEntries.size();
  return true;
}

void ShapeTable::Grow() {
  FSlots.assign(FSlots.empty() ? kFirstSlots : 2 * FSlots.size(), 0);
  const std::size_t mask = FSlots.size() - 1;
  // Kept keys are distinct, so reinserting needs no comparison, only an empty slot.
  for (std::size_t n = 0; n < FEntries.size(); ++n) {
    std::size_t i = FEntries[n].hash & mask;
    while (FSlots[i] != 0) i = (i + 1) & mask;
    FSlots[i] = (Tag(FEntries[n].hash) << 32) | (n + 1);
  }
}

void ShapeTable::Clear() {
  FSlots.clear();
  FEntries.clear();
  FText.clear();
}

}  // namespace vcl::win32
