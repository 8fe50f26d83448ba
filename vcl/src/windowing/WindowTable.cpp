// The checked handle table and the class registry.
//
// A window handle is a number, never a pointer: a tag in the top bits marks it as a window
// handle, then a generation and a slot index. Freeing a slot bumps its generation, so a stale
// handle no longer matches and is detected without touching freed memory.

#include "windowing/WindowTable.h"

#include <strings.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vcl::win32::wm {
namespace {

static_assert(sizeof(std::uintptr_t) == 8, "handle layout assumes 64-bit pointers");

constexpr std::uintptr_t kTag = 0x5749;  // marks window handles; GDI handles use other tags
constexpr int kTagShift = 48;
constexpr int kGenShift = 24;
constexpr std::uintptr_t kFieldMask = (std::uintptr_t{1} << 24) - 1;

struct Slot {
  std::uint32_t generation = 1;
  std::unique_ptr<Window> window;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<HWND> topLevels;
  std::vector<std::unique_ptr<WindowClass>> classes;
};

// Made by the first use and never destroyed: windows may outlive static destructors of other
// units. LookUp reads it directly (a window call makes several lookups) and finds nothing
// before the first window.
constinit Table* gTable = nullptr;

Table& TheTable() {
  if (gTable == nullptr) gTable = new Table;
  return *gTable;
}

HWND Encode(std::uint32_t index, std::uint32_t generation) {
  std::uintptr_t v = (kTag << kTagShift) | (std::uintptr_t{generation} << kGenShift) | index;
  return reinterpret_cast<HWND>(v);
}

Window* Desktop() {
  static HWND desktop = [] {
    auto w = std::make_unique<Window>();
    w->desktop = true;
    w->style = WS_VISIBLE;
    w->rect = TRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    w->client = w->rect;
    return AddWindow(std::move(w));
  }();
  return LookUp(desktop);
}

}  // namespace

Window* LookUp(HWND hwnd) {
  auto v = reinterpret_cast<std::uintptr_t>(hwnd);
  if ((v >> kTagShift) != kTag) return nullptr;
  std::uintptr_t index = v & kFieldMask;
  std::uintptr_t generation = (v >> kGenShift) & kFieldMask;
  if (gTable == nullptr || index >= gTable->slots.size()) return nullptr;
  Slot& slot = gTable->slots[index];
  if (slot.generation != generation || !slot.window) return nullptr;
  return slot.window.get();
}

HWND AddWindow(std::unique_ptr<Window> window) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    if (t.slots.size() >= kFieldMask) return nullptr;
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  HWND hwnd = Encode(index, slot.generation);
  window->handle = hwnd;
  slot.window = std::move(window);
  return hwnd;
}

void RemoveWindow(HWND hwnd) {
  Window* w = LookUp(hwnd);
  if (w == nullptr) return;
  auto index = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd) & kFieldMask);
  Table& t = TheTable();
  Slot& slot = t.slots[index];
  slot.window.reset();
  slot.generation = (slot.generation % static_cast<std::uint32_t>(kFieldMask)) + 1;  // never 0
  t.freeSlots.push_back(index);
}

const WindowClass* FindClass(const char* name) {
  if (name == nullptr) return nullptr;
  for (const auto& c : TheTable().classes) {
    if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
  }
  return nullptr;
}

std::vector<HWND>& TopLevelOrder() { return TheTable().topLevels; }

std::vector<HWND>* SiblingList(const Window& w) {
  if (w.desktop) return nullptr;
  if (w.parent == nullptr) return &TopLevelOrder();
  Window* p = LookUp(w.parent);
  return p != nullptr ? &p->children : nullptr;
}

std::vector<HWND> Subtree(HWND root) {
  std::vector<HWND> out;
  std::vector<HWND> stack{root};
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    const Window* w = LookUp(h);
    if (w == nullptr) continue;
    out.push_back(h);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

}  // namespace vcl::win32::wm

namespace vcl {

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpszClassName[0] == '\0') return 0;
  if (wm::FindClass(wc->lpszClassName) != nullptr) return 0;
  auto& classes = wm::TheTable().classes;
  if (classes.size() >= 0xBFFF) return 0;  // atoms are 16-bit, starting at 0xC000
  auto c = std::make_unique<wm::WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->background = wc->hbrBackground;
  classes.push_back(std::move(c));
  return static_cast<ATOM>(0xC000 + classes.size() - 1);
}

BOOL GetClassInfoA(HINSTANCE, const char* className, WNDCLASSA* wc) {
  const wm::WindowClass* c = wm::FindClass(className);
  if (c == nullptr) return FALSE;
  if (wc != nullptr) {
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->hbrBackground = c->background;
    wc->lpszClassName = c->name.c_str();
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return LookUp(hwnd) != nullptr ? TRUE : FALSE; }

HWND GetDesktopWindow() { return wm::Desktop()->handle; }

}  // namespace vcl

namespace vcl::win32 {

constinit unsigned gWindowTreeGeneration = 1;

void wm::TreeChanged() { ++gWindowTreeGeneration; }

}  // namespace vcl::win32
