// Finding a named section in an ELF image with libelf.
#pragma once

#include <vector>

#include "vcl/Packages.h"

namespace vcl::packages {

// The bytes of the one section called `name` in `image`. Raises EPackageError (prefixed with
// `what`, the file's name) for a non-ELF image, a damaged section table, a missing, empty-typed
// or repeated section, one that reaches past the image or one above kMaxResourceSectionSize.
std::vector<Byte> ReadElfSection(const std::vector<Byte>& image, const char* name, const String& what);
// The same, read from the file at `path`, which names it in messages.
std::vector<Byte> ReadElfFileSection(const String& path, const char* name);

}  // namespace vcl::packages
