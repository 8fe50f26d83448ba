// The SDL2 backend: each top-level window is an SDL window showing the window's surface.
// Drawing is presented as it happens, at most every few milliseconds, and always when the
// loop asks for events; presenting copies into the SDL window surface and never waits for
// vertical sync. Drawing on a shown window is paced (SdlPacing.h), so the steps of an
// animation drawn inside one message can be seen.

#include "sdl/SdlBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "sdl/SdlModule.h"

namespace vcl::win32::sdl {
namespace {

// The shortest time between two presents caused by drawing alone: a frame of a 60 Hz screen.
constexpr Uint32 kPresentIntervalMs = 16;

TRect UnionOf(const TRect& a, const TRect& b) {
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

Uint32 WindowFlags(HWND hwnd) {
  auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
  Uint32 flags = SDL_WINDOW_HIDDEN;
  // Overlapped windows always have a caption on the classic desktop; popups only when asked.
  bool popup = (style & WS_POPUP) != 0;
  if (IsBarePopup(hwnd)) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (!popup || (style & WS_THICKFRAME)) flags |= SDL_WINDOW_RESIZABLE;
  return flags;
}

// A close request waiting in SDL's queue: the window manager's for a window, or the quit that
// SIGINT and SIGTERM become. The events are only looked at; the loop takes them in order later.
bool CloseRequestWaiting() {
  SDL_PumpEvents();
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
  const int count = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  if (count <= 0) return false;
  std::vector<SDL_Event> events(static_cast<std::size_t>(count));
  const int got = SDL_PeepEvents(events.data(), count, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  return std::any_of(events.begin(), events.begin() + std::max(got, 0),
                     [](const SDL_Event& e) { return e.window.event == SDL_WINDOWEVENT_CLOSE; });
}

}  // namespace

bool IsBarePopup(HWND topLevel) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(topLevel, GWL_STYLE));
  return (style & WS_POPUP) != 0 && (style & WS_CAPTION) != WS_CAPTION;
}

SdlBackend::~SdlBackend() {
  for (auto& [hwnd, p] : FWindows) {
    if (p.window != nullptr) SDL_DestroyWindow(p.window);
    if (p.surface != nullptr) pixman_image_unref(p.surface);
  }
}

HWND SdlBackend::WindowFor(Uint32 id) const {
  for (const auto& [hwnd, p] : FWindows) {
    if (p.window != nullptr && SDL_GetWindowID(p.window) == id) return hwnd;
  }
  return nullptr;
}

void SdlBackend::SurfaceCreated(HWND topLevel, pixman_image_t* surface) {
  Presented& p = FWindows[topLevel];
  pixman_image_ref(surface);
  if (p.surface != nullptr) pixman_image_unref(p.surface);
  p.surface = surface;
  int w = pixman_image_get_width(surface);
  int h = pixman_image_get_height(surface);
  if (p.window == nullptr) {
    TRect r;
    GetWindowRect(topLevel, &r);
    // The title comes with Shown: asking for the text now would run the window procedure
    // in the middle of the window manager's work.
    p.window = SDL_CreateWindow("", r.Left, r.Top, w, h, WindowFlags(topLevel));
    if (p.window == nullptr) std::fprintf(stderr, "vcl: SDL_CreateWindow: %s\n", SDL_GetError());
  } else {
    int cw = 0, ch = 0;
    SDL_GetWindowSize(p.window, &cw, &ch);
    if (cw != w || ch != h) SDL_SetWindowSize(p.window, w, h);
  }
  p.dirty = true;
  p.damage = TRect{0, 0, w, h};
  // A window shown while its size was empty had no SDL window to show yet.
  if (p.window != nullptr && IsWindowVisible(topLevel)) Shown(topLevel, true);
}

void SdlBackend::SurfaceDestroyed(HWND topLevel) {
  auto it = FWindows.find(topLevel);
  if (it == FWindows.end()) return;
  if (it->second.window != nullptr) Withdraw(topLevel, it->second.window, SDL_DestroyWindow);
  if (it->second.surface != nullptr) pixman_image_unref(it->second.surface);
  FWindows.erase(it);
}

void SdlBackend::Withdraw(HWND topLevel, SDL_Window* window, void (*go)(SDL_Window*)) {
  constexpr Uint32 kBare = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;  // as WindowFlags gives them
  const bool bare = (SDL_GetWindowFlags(window) & kBare) == kBare;
  const bool ours = SDL_GetKeyboardFocus() != nullptr;  // the program has the keyboard
  go(window);
  // A drop-down shown and closed by keys may go before its focus event is read (which hands the
  // keys back, SdlEvents.cpp); the X server then leaves the focus on no window.
  const HWND active = GetActiveWindow();
  if (bare && ours && active != topLevel) GiveKeyboardTo(active);
}

void SdlBackend::Damaged(HWND topLevel, const TRect& surfaceRect) {
  auto it = FWindows.find(topLevel);
  if (it == FWindows.end()) return;
  Presented& p = it->second;
  p.damage = p.dirty ? UnionOf(p.damage, surfaceRect) : surfaceRect;
  p.dirty = true;
  if (p.window == nullptr || (SDL_GetWindowFlags(p.window) & SDL_WINDOW_SHOWN) == 0) return;
  const bool presentDue = SDL_GetTicks() - FLastPresent >= kPresentIntervalMs;
  if (FUnpaced) {
    if (presentDue) PresentAll();
    return;
  }
  const auto now = DrawingPace::Clock::now();
  const auto until = FPace.Charge(std::int64_t{surfaceRect.Width()} * surfaceRect.Height(), now);
  if (presentDue) PresentAll();
  if (until <= now) return;
  // Looked for only before a wait, which is 2 ms or more: a look costs microseconds.
  if (CloseRequestWaiting()) {
    FUnpaced = true;
    return;
  }
  std::this_thread::sleep_until(until);
}

void SdlBackend::Shown(HWND topLevel, bool visible) {
  auto it = FWindows.find(topLevel);
  if (it == FWindows.end() || it->second.window == nullptr) return;
  Presented& p = it->second;
  if (!visible) {
    Withdraw(topLevel, p.window, SDL_HideWindow);
    return;
  }
  SDL_SetWindowTitle(p.window, WindowTitle(topLevel).c_str());
  SDL_ShowWindow(p.window);
  p.dirty = true;
  p.damage = TRect{0, 0, pixman_image_get_width(p.surface), pixman_image_get_height(p.surface)};
  Present(topLevel, p);
}

void SdlBackend::Activated(HWND topLevel) {
  auto it = FWindows.find(topLevel);
  if (it == FWindows.end() || it->second.window == nullptr) return;
  // The program chose it (a menu or a dialog closed, a window shown): it takes the keyboard.
  SDL_Window* focused = SDL_GetKeyboardFocus();
  if (focused == it->second.window) return;
  SDL_RaiseWindow(it->second.window);
  SDL_SetWindowInputFocus(it->second.window);
}

void SdlBackend::GiveKeyboardTo(HWND topLevel) {
  auto it = FWindows.find(topLevel);
  if (it != FWindows.end() && it->second.window != nullptr) SDL_SetWindowInputFocus(it->second.window);
}

void SdlBackend::TitleChanged(HWND topLevel) {
  auto it = FWindows.find(topLevel);
  if (it != FWindows.end() && it->second.window != nullptr)
    SDL_SetWindowTitle(it->second.window, WindowTitle(topLevel).c_str());
}

void SdlBackend::PresentAll() {
  for (auto& [hwnd, p] : FWindows) {
    if (p.dirty) Present(hwnd, p);
  }
  FLastPresent = SDL_GetTicks();
}

void SdlBackend::FollowPositions() {
  // The backend hears of sizes through surfaces but not of moves: SetWindowPos on a top-level
  // window shows here. Moves made by the user arrive as SDL events first and agree already.
  for (auto& [hwnd, p] : FWindows) {
    if (p.window == nullptr) continue;
    TRect r;
    GetWindowRect(hwnd, &r);
    int x = 0, y = 0;
    SDL_GetWindowPosition(p.window, &x, &y);
    if (x != r.Left || y != r.Top) SDL_SetWindowPosition(p.window, r.Left, r.Top);
  }
}

void SdlBackend::Present(HWND topLevel, Presented& p) {
  if (p.window == nullptr || p.surface == nullptr || (SDL_GetWindowFlags(p.window) & SDL_WINDOW_SHOWN) == 0)
    return;
  SDL_Surface* target = SDL_GetWindowSurface(p.window);
  if (target == nullptr) return;
  int w = pixman_image_get_width(p.surface);
  int h = pixman_image_get_height(p.surface);
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(pixman_image_get_data(p.surface), w, h, 32,
                                         pixman_image_get_stride(p.surface), SDL_PIXELFORMAT_XRGB8888);
  if (source == nullptr) return;
  SDL_Rect r{std::max(p.damage.Left, 0), std::max(p.damage.Top, 0), 0, 0};
  r.w = std::min(p.damage.Right, std::min(w, target->w)) - r.x;
  r.h = std::min(p.damage.Bottom, std::min(h, target->h)) - r.y;
  if (r.w > 0 && r.h > 0) {
    SDL_Rect dst = r;
    SDL_BlitSurface(source, &r, target, &dst);
    SDL_UpdateWindowSurfaceRects(p.window, &r, 1);
  }
  SDL_FreeSurface(source);
  p.dirty = false;
}

bool SdlBackend::PumpEvents(int timeoutMs) {
  FUnpaced = false;  // the request is answered now; drawing after it is paced again
  FollowPositions();
  PresentAll();
  SDL_Event ev;
  bool any = false;
  while (SDL_PollEvent(&ev) != 0) {
    TranslateEvent(*this, ev);
    any = true;
  }
  if (!any && timeoutMs > 0 && SDL_WaitEventTimeout(&ev, timeoutMs) != 0) {
    TranslateEvent(*this, ev);
    while (SDL_PollEvent(&ev) != 0) TranslateEvent(*this, ev);
  }
  return true;
}

void SdlBackend::SetClipboardText(const String& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Backend::SetClipboardText(text);
}

String SdlBackend::GetClipboardText() {
  if (SDL_HasClipboardText() != SDL_TRUE) return Backend::GetClipboardText();
  char* text = SDL_GetClipboardText();
  String result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace vcl::win32::sdl

// The module's entry (SdlModule.h), run by the class library when it chooses this backend.
extern "C" __attribute__((visibility("default"))) vcl::win32::Backend* vcl_sdl_backend_start() {
  using namespace vcl::win32;
  // Without an explicit driver SDL falls back to an offscreen one when no display answers.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    if (x11 != nullptr && x11[0] != '\0') {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else if (wayland != nullptr && wayland[0] != '\0') {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    }
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "vcl: SDL_Init: %s\n", SDL_GetError());
    return nullptr;
  }
  // Typed text arrives as UTF-8 text-input events, whatever the keyboard layout.
  SDL_StartTextInput();
  return new sdl::SdlBackend;
}
