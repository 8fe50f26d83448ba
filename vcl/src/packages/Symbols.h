// Looking up the code of a mapped package.
#pragma once

#include "vcl/Packages.h"

namespace vcl::packages {

// The exported symbol `name` of the library `handle` itself, or nullptr. dlsym alone would also
// find a symbol of the same name in a library it requires (every package exports Initialize).
void* OwnSymbol(void* handle, const String& name);

// Whether `address` lies in the library `handle` itself.
bool InLibrary(void* handle, const void* address);

// The file of the mapped library that holds `address`.
String FileOfAddress(const void* address);

}  // namespace vcl::packages
