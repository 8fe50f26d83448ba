// The kept shapings of short texts, looked up by font serial and text. A repaint of a long deck
// asks for thousands of captions in the order they were first shaped: the probe array is small
// (8 bytes a slot), and the entries and their characters lie in that order, so a repaint reads
// them front to back instead of chasing a node, a key and a string per caption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/GdiFont.h"

namespace vcl::win32 {

class ShapeTable {
 public:
  // The kept shaping, or null. `hash` is the caller's hash of (serial, text).
  const SharedShape* Find(std::uint64_t serial, std::u32string_view text, std::uint64_t hash) const;
  // Keeps `shape` unless the key is kept already; whether it was added.
  bool Add(std::uint64_t serial, std::u32string_view text, std::uint64_t hash, SharedShape shape);
  void Clear();
  std::size_t Size() const { return FEntries.size(); }

 private:
  struct Entry {
    std::uint64_t hash;
    std::uint64_t serial;
    std::uint32_t offset, length;  // the text's characters in FText
    SharedShape shape;
  };
  // The slot where the key lies, or the empty slot where it would go.
  std::size_t Probe(std::uint64_t serial, std::u32string_view text, std::uint64_t hash) const;
  void Grow();

  // Per slot: the hash's upper half, then the entry's index + 1 (0: empty). A power of two.
  std::vector<std::uint64_t> FSlots;
  std::vector<Entry> FEntries;
  std::u32string FText;
};

}  // namespace vcl::win32
