// The clipboard, through the backend in use.
#include "platform/Platform.h"
#include "vcl/Clipbrd.h"

namespace vcl {

String TClipboard::GetAsText() const { return win32::CurrentBackend().GetClipboardText(); }

void TClipboard::SetAsText(const String& text) const { win32::CurrentBackend().SetClipboardText(text); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace vcl
