// Keyboard input: key and text events from the backends and tests, their delivery to the
// focus window, and the key state that GetKeyState reports.

#include <array>

#include "platform/Platform.h"
#include "text/TextEncoding.h"
#include "vcl/Messages.h"
#include "windowing/WindowTable.h"

namespace vcl::win32::wm {
namespace {

// Held keys as of the last keyboard message taken from the queue.
std::array<bool, 256> keyDown{};

// Repeat count 1; a release also has the previous-state and transition bits.
constexpr LPARAM kPressData = 1;
constexpr LPARAM kReleaseData = static_cast<LPARAM>(0xC0000001u);

bool IsControlCharacterKey(WPARAM vk) {
  return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
}

}  // namespace

HWND RouteKeyboardEvent(const MSG& msg) {
  if ((msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && msg.wParam < keyDown.size()) {
    keyDown[msg.wParam] = msg.message == WM_KEYDOWN;
  }
  // The focus window takes the keys; with none (or a disabled one), the window they were
  // typed into.
  HWND focus = GetFocus();
  if (focus != nullptr && IsWindowEnabled(focus)) return focus;
  const Window* top = LookUp(msg.hwnd);
  return top != nullptr && IsWindowEnabled(msg.hwnd) ? msg.hwnd : nullptr;
}

}  // namespace vcl::win32::wm

namespace vcl::win32 {

void InjectKey(HWND topLevel, bool down, WPARAM virtualKey) {
  const wm::Window* w = wm::LookUp(topLevel);
  if (w == nullptr || w->desktop || virtualKey == 0 || virtualKey > 0xFF) return;
  HWND top = wm::TopLevelWindow(*w)->handle;
  wm::PostKeyboardEvent(top, down ? WM_KEYDOWN : WM_KEYUP, virtualKey,
                        down ? wm::kPressData : wm::kReleaseData);
  if (down && wm::IsControlCharacterKey(virtualKey))
    wm::PostKeyboardEvent(top, WM_CHAR, virtualKey, wm::kPressData);
}

void InjectText(HWND topLevel, const char* utf8) {
  const wm::Window* w = wm::LookUp(topLevel);
  if (w == nullptr || w->desktop || utf8 == nullptr) return;
  HWND top = wm::TopLevelWindow(*w)->handle;
  for (char32_t cp : text::DecodeText(utf8, std::char_traits<char>::length(utf8))) {
    wm::PostKeyboardEvent(top, WM_CHAR, static_cast<WPARAM>(cp), wm::kPressData);
  }
}

}  // namespace vcl::win32

namespace vcl {

Smallint GetKeyState(Integer virtualKey) {
  if (virtualKey < 0 || virtualKey >= static_cast<Integer>(win32::wm::keyDown.size())) return 0;
  return win32::wm::keyDown[static_cast<size_t>(virtualKey)] ? static_cast<Smallint>(-32768) : Smallint{0};
}

}  // namespace vcl
