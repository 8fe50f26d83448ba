// The SDL2 backend's private declarations: one SDL window per top-level window, presented
// from the window's surface.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/Platform.h"
#include "sdl/SdlPacing.h"

namespace vcl::win32::sdl {

struct Presented {
  SDL_Window* window = nullptr;
  pixman_image_t* surface = nullptr;  // a reference of our own
  bool dirty = false;
  TRect damage;  // surface coordinates, valid while `dirty`
};

// A pop-up window without a caption: a drop-down, a list, a hint. It has no frame on the
// display, and the program shows it without the activation.
bool IsBarePopup(HWND topLevel);

class SdlBackend final : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;
  const char* Name() const override { return "sdl"; }
  void SurfaceCreated(HWND topLevel, pixman_image_t* surface) override;
  void SurfaceDestroyed(HWND topLevel) override;
  void Damaged(HWND topLevel, const TRect& surfaceRect) override;
  void Shown(HWND topLevel, bool visible) override;
  void Activated(HWND topLevel) override;
  void TitleChanged(HWND topLevel) override;
  bool PumpEvents(int timeoutMs) override;
  void SetClipboardText(const String& text) override;
  String GetClipboardText() override;

  // The top-level window shown in the SDL window `id`; nullptr if none.
  HWND WindowFor(Uint32 id) const;
  void PresentAll();
  void FollowPositions();
  // The keys go to `topLevel`'s SDL window, which is not raised.
  void GiveKeyboardTo(HWND topLevel);

 private:
  void Present(HWND topLevel, Presented& p);
  // Hides or destroys `topLevel`'s SDL window through `go`; the keyboard a bare pop-up may hold
  // goes back to the window the program has active.
  void Withdraw(HWND topLevel, SDL_Window* window, void (*go)(SDL_Window*));
  std::map<HWND, Presented> FWindows;
  Uint32 FLastPresent = 0;
  DrawingPace FPace;
  // A close request came while drawing was paced: the drawing under way (a slide at the
  // slowest speed lasts seconds) goes on unpaced until the loop next asks for events, so the
  // request is answered at once. Pixels and messages stay the same; only the waits go.
  bool FUnpaced = false;
};

// Turns one SDL event into window-manager input (SdlEvents.cpp).
void TranslateEvent(SdlBackend& backend, const SDL_Event& ev);

}  // namespace vcl::win32::sdl
