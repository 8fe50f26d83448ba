// SDL events as window-manager input: pointer events for InjectPointer, keys and UTF-8 text
// for InjectKey and InjectText, and window events as moves, sizes and WM_CLOSE.

#include "sdl/SdlBackend.h"
#include "vcl/Messages.h"

namespace vcl::win32::sdl {
namespace {

// Virtual-key codes of the keys we pass on.
WPARAM VirtualKey(SDL_Keycode key) {
  // SDL's letter and digit keycodes are ASCII, with letters in lower case, so SDLK_c gives 'A' + 2
  // = 'C'. F1 to F12 are consecutive too: F5 gives 0x70 + 4 = 0x74.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<WPARAM>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<WPARAM>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<WPARAM>(0x70 + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return 0x08;
    case SDLK_TAB:
      return 0x09;
    case SDLK_RETURN:
      return 0x0D;
    // Left and right modifiers share one code, so the receiver can't tell the sides apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 0x11;
    case SDLK_LALT:
    case SDLK_RALT:
      return 0x12;
    case SDLK_ESCAPE:
      return 0x1B;
    case SDLK_SPACE:
      return 0x20;
    case SDLK_PAGEUP:
      return 0x21;
    case SDLK_PAGEDOWN:
      return 0x22;
    case SDLK_END:
      return 0x23;
    case SDLK_HOME:
      return 0x24;
    case SDLK_LEFT:
      return 0x25;
    case SDLK_UP:
      return 0x26;
    case SDLK_RIGHT:
      return 0x27;
    case SDLK_DOWN:
      return 0x28;
    case SDLK_INSERT:
      return 0x2D;
    case SDLK_DELETE:
      return 0x2E;
    default:
      // TranslateEvent does not filter this 0: a key not listed here still reaches InjectKey,
      // while any text it types comes separately as SDL_TEXTINPUT.
      return 0;
  }
}

// Window coordinates (SDL's) to the client coordinates InjectPointer takes.
TPoint ClientPoint(HWND topLevel, int x, int y) {
  TRect r;
  GetWindowRect(topLevel, &r);
  // Goes through screen coordinates: with the window at (100, 50), an event at (10, 5) becomes
  // (110, 55), which ScreenToClient then makes relative to the client area.
  TPoint p{r.Left + x, r.Top + y};
  ScreenToClient(topLevel, &p);
  return p;
}

// The order differs from SDL's, where middle is 2 and right is 3. The -1 makes TranslateEvent drop
// extra buttons.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

void WindowEvent(SdlBackend& backend, HWND hwnd, const SDL_WindowEvent& e) {
  TRect r;
  GetWindowRect(hwnd, &r);
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (e.data1 != r.Width() || e.data2 != r.Height()) {
        SetWindowPos(hwnd, nullptr, 0, 0, e.data1, e.data2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (e.data1 != r.Left || e.data2 != r.Top) {
        SetWindowPos(hwnd, nullptr, e.data1, e.data2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The surface keeps every pixel: showing it again is enough.
      backend.Damaged(hwnd, TRect{0, 0, r.Width(), r.Height()});
      break;
    case SDL_WINDOWEVENT_LEAVE:
      InjectPointer(hwnd, PointerKind::Leave, 0, TPoint{});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // An event read after the focus moved on (the program gave it to another of its windows
      // meanwhile) is old news: following it would take the focus back, raise that window over a
      // menu just shown, and start a tug of war between the windows.
      if (SDL_GetKeyboardFocus() != SDL_GetWindowFromID(e.windowID)) break;
      // Where no window manager decides, SDL puts the X focus on every window it shows, a
      // drop-down too; the X server then leaves it on no window once that one goes. A bare
      // pop-up never takes the activation this way: the keys stay with the active window.
      if (IsBarePopup(hwnd) && GetActiveWindow() != nullptr && GetActiveWindow() != hwnd) {
        backend.GiveKeyboardTo(GetActiveWindow());
        break;
      }
      if (GetActiveWindow() != hwnd) SetActiveWindow(hwnd);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      PostMessageA(hwnd, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

}  // namespace

void TranslateEvent(SdlBackend& backend, const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      // WindowFor gives nullptr for an id with no window in the map, such as one destroyed while
      // its events were still queued; those events are dropped.
      if (HWND hwnd = backend.WindowFor(ev.motion.windowID)) {
        InjectPointer(hwnd, PointerKind::Move, 0, ClientPoint(hwnd, ev.motion.x, ev.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (HWND hwnd = backend.WindowFor(ev.button.windowID);
          hwnd != nullptr && ButtonIndex(ev.button.button) >= 0) {
        PointerKind kind = ev.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up;
        InjectPointer(hwnd, kind, ButtonIndex(ev.button.button), ClientPoint(hwnd, ev.button.x, ev.button.y));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (HWND hwnd = backend.WindowFor(ev.key.windowID)) {
        // Auto-repeat also arrives as SDL_KEYDOWN, so a held key injects repeated downs before its
        // single up.
        InjectKey(hwnd, ev.type == SDL_KEYDOWN, VirtualKey(ev.key.keysym.sym));
      }
      break;
    case SDL_TEXTINPUT:
      if (HWND hwnd = backend.WindowFor(ev.text.windowID)) InjectText(hwnd, ev.text.text);
      break;
    case SDL_WINDOWEVENT:
      if (HWND hwnd = backend.WindowFor(ev.window.windowID)) WindowEvent(backend, hwnd, ev.window);
      break;
    case SDL_QUIT:
      // SDL turns SIGINT/SIGTERM into this: end the message loop as a quit request would.
      PostQuitMessage(0);
      break;
    default:
      break;
  }
}

}  // namespace vcl::win32::sdl
