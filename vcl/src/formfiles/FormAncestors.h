// Finding the ancestor of an inherited form or frame among the user's files.
#pragma once

#include <vector>

#include "vcl/SysUtils.h"

namespace vcl::formfiles {

String FolderOf(const String& path);    // "." for a bare file name
String UnitFileOf(const String& path);  // the unit's file name beside a form file: Main.dfm -> Main.pas

// The class `className` derives from, as the unit beside `formPath` (same name, .pas)
// declares it; empty when there is no such unit or declaration.
String FindAncestorClass(const String& formPath, const String& className);
// The form file in `folders` whose root is of class `className`, other than `except`; empty
// when none is.
String FindFormOfClass(const String& className, const std::vector<String>& folders, const String& except);

}  // namespace vcl::formfiles
