// The packages the design host runs on: the class library's and the deck's, found beside the
// executable or in the class library's own folder (an install's library folder), loaded,
// registered, and the palette bitmaps their files carry.
#pragma once

#include <vcl/Packages.h>

#include <map>
#include <vector>

namespace deckdesigner {

using vcl::String;

class TDesignPackages {
 public:
  // Loads lib<name>.so for each name, in order, from the first of `folders` that holds it, and
  // runs each one's Register. Raises vcl::EPackageError naming the package that failed; what was
  // loaded is unloaded.
  TDesignPackages(const std::vector<String>& folders, const std::vector<String>& names);
  ~TDesignPackages();
  TDesignPackages(const TDesignPackages&) = delete;
  TDesignPackages& operator=(const TDesignPackages&) = delete;

  // The palette bitmap of a class (the resource named like the class, in capitals), or nullptr.
  const vcl::TPaletteBitmap* BitmapOf(const String& className) const;

 private:
  void Unload() noexcept;
  std::vector<vcl::HPACKAGE> FLoaded;
  std::map<String, vcl::TPaletteBitmap> FBitmaps;
};

// The folder the running executable lies in.
String ExecutableFolder();
// The folder of the class library this program runs on, where an install keeps the packages.
String ClassLibraryFolder();

}  // namespace deckdesigner
