// The clipboard's text: the display's clipboard where the backend has one, else one kept for
// the process.
#pragma once

#include "vcl/System.h"

namespace vcl {

class TClipboard {
 public:
  String GetAsText() const;
  void SetAsText(const String& text) const;
};

TClipboard* Clipboard();

}  // namespace vcl
