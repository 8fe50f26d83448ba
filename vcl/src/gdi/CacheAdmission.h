// When a cache of text drawn again and again takes an entry.
#pragma once

#include <cstddef>
#include <unordered_set>

namespace vcl::win32 {

// An entry is kept the second time it is asked for: text drawn once (a long list scrolled past)
// costs the cache nothing. A full cache takes nothing more, so entries asked for in turn (a long
// list repainted) keep their hits; after as many misses as it holds entries it starts again, to
// follow text that changed.
class CacheAdmission {
 public:
  explicit CacheAdmission(std::size_t capacity) : FCapacity(capacity) {}

  // After a miss on the entry `hash` names, with `full` telling whether the cache has room:
  // whether to keep it now. Calls `clear` (which empties the cache's entries) when it starts
  // again.
  template <class Clear>
  bool Admit(std::size_t hash, bool full, Clear&& clear) {
    if (full) {
      if (++FMissesWhenFull < FCapacity) return false;
      clear();
      FSeen.clear();
      FMissesWhenFull = 0;
    }
    if (FSeen.insert(hash).second) {
      if (FSeen.size() > 4 * FCapacity) FSeen.clear();
      return false;
    }
    return true;
  }

 private:
  std::size_t FCapacity;
  std::unordered_set<std::size_t> FSeen;  // hashes of entries asked for once
  std::size_t FMissesWhenFull = 0;
};

}  // namespace vcl::win32
