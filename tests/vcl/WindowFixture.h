// A fixture for window-manager tests: windows whose procedure records every message and can
// be given a per-window handler, and helpers to run the queue and read surface pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "vcl/Messages.h"
#include "vcl/Windows.h"

namespace vcl::wmtest {

struct Recorded {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Returns a result to answer the message itself, or nothing to fall through to DefWindowProcA.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline const char* const kPlainClass = "WmTestPlain";
inline const char* const kRedrawClass = "WmTestRedraw";  // CS_HREDRAW | CS_VREDRAW
inline const char* const kWhiteClass = "WmTestWhite";    // white class background

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses();
    Drain();
    log().clear();
  }

  void TearDown() override {
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) {
      if (IsWindow(*it)) DestroyWindow(*it);
    }
    ReleaseCapture();
    Drain();
    handlers().clear();
    log().clear();
  }

  HWND Create(DWORD style, TRect r, HWND parent = nullptr, const char* cls = kPlainClass, DWORD exStyle = 0) {
    HWND h = CreateWindowExA(exStyle, cls, "", style, r.Left, r.Top, r.Width(), r.Height(), parent, nullptr,
                             nullptr, nullptr);
    if (h != nullptr) FCreated.push_back(h);
    return h;
  }

  static void On(HWND hwnd, Handler h) { handlers()[hwnd] = std::move(h); }

  // Dispatches everything that waits, paints included; gives up after `limit` messages.
  static int Drain(int limit = 10000) {
    MSG m;
    int n = 0;
    while (n < limit && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageA(&m);
      ++n;
    }
    return n;
  }

  // The recorded messages with one of the given numbers, in order.
  static std::vector<Recorded> Messages(std::initializer_list<UINT> which, HWND hwnd = nullptr) {
    std::vector<Recorded> out;
    for (const Recorded& r : log()) {
      if (hwnd != nullptr && r.hwnd != hwnd) continue;
      for (UINT m : which) {
        if (r.msg == m) out.push_back(r);
      }
    }
    return out;
  }

  static std::vector<UINT> MessageIds(std::initializer_list<UINT> which, HWND hwnd = nullptr) {
    std::vector<UINT> ids;
    for (const Recorded& r : Messages(which, hwnd)) ids.push_back(r.msg);
    return ids;
  }

  // The colour of a pixel of `top`'s surface (window coordinates), 0x00BBGGRR; CLR_INVALID
  // outside the surface or while the window is hidden.
  static COLORREF SurfacePixel(HWND top, Integer x, Integer y) {
    HDC dc = GetWindowDC(top);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(top, dc);
    return c;
  }

  // The bounding box of what a DC of `hwnd` may draw on, in that DC's coordinates.
  static TRect ClipBox(HWND hwnd, bool client) {
    HDC dc = client ? GetDC(hwnd) : GetWindowDC(hwnd);
    TRect r;
    if (GetClipBox(dc, &r) == NULLREGION) r = TRect{};
    ReleaseDC(hwnd, dc);
    return r;
  }

  static void Fill(HWND hwnd, TRect r, COLORREF color, bool window = false) {
    HDC dc = window ? GetWindowDC(hwnd) : GetDC(hwnd);
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(hwnd, dc);
  }

  static std::vector<Recorded>& log() {
    static std::vector<Recorded> records;
    return records;
  }

 private:
  static std::map<HWND, Handler>& handlers() {
    static std::map<HWND, Handler> table;
    return table;
  }

  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    log().push_back({hwnd, msg, wParam, lParam});
    auto it = handlers().find(hwnd);
    if (it != handlers().end()) {
      Handler h = it->second;  // the handler may replace itself
      if (std::optional<LRESULT> r = h(hwnd, msg, wParam, lParam)) return *r;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  static void RegisterClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASSA wc;
    wc.lpfnWndProc = &WindowTest::Proc;
    wc.lpszClassName = kPlainClass;
    RegisterClassA(&wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpszClassName = kRedrawClass;
    RegisterClassA(&wc);
    wc.style = 0;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kWhiteClass;
    RegisterClassA(&wc);
  }

  std::vector<HWND> FCreated;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTop = WS_POPUP | WS_VISIBLE;

}  // namespace vcl::wmtest
