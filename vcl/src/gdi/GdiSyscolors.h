// The classic system colour table, shared by GetSysColor and the graphics layer.
#pragma once

#include "vcl/Windows.h"

namespace vcl::win32 {

// The colour (0x00BBGGRR) of a COLOR_ index; 0 for an index outside the table.
COLORREF SystemColor(int index);

// Whether `index` names an entry of the table.
bool IsSystemColorIndex(int index);

}  // namespace vcl::win32
