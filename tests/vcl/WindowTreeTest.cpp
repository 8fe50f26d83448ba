// The window tree: z-order, reparenting, checked handles and destruction.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "WindowFixture.h"

namespace vcl::wmtest {
namespace {

using WindowTree = WindowTest;

// Builds small families of windows, restacks, reparents or destroys them, and reads the tree back
// through the public window calls. ChildrenInOrder is the main probe: it starts at GW_CHILD, the
// topmost child, and follows GW_HWNDNEXT down to null, so it lists siblings from top to bottom and
// gives an empty list for a window without children. Order tests compare that list with a
// handwritten one or with a vector that is restacked in parallel. Destruction tests go by the
// recorded messages and by IsWindow on handles kept after their windows are gone.
std::vector<HWND> ChildrenInOrder(HWND parent) {
  std::vector<HWND> out;
  for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) out.push_back(h);
  return out;
}

TEST_F(WindowTree, NewChildrenGoOnTopAndTheChainWalksBothWays) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND c = Create(kChild, Rect(0, 0, 10, 10), top);
  // Each new child is placed above its siblings, so the order is the reverse of creation.
  // GW_HWNDFIRST therefore leads from a, the lowest, to c.
  EXPECT_EQ(ChildrenInOrder(top), (std::vector<HWND>{c, b, a}));
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDPREV), nullptr);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDLAST), a);
  EXPECT_EQ(GetParent(b), top);
  EXPECT_TRUE(IsChild(top, b));
  EXPECT_FALSE(IsChild(b, top));
}

TEST_F(WindowTree, SetWindowPosRestacks) {
  struct Case {
    const char* name;
    int moved;                  // index into {a, b, c}
    int insertAfter;            // -1 HWND_TOP, -2 HWND_BOTTOM, else index
    std::vector<int> expected;  // topmost first
  };
  // Every case starts from {2, 1, 0}, since c was created last. The window given as insertAfter
  // ends up directly above the moved one: "a below c" takes a out and puts it behind c, giving {2,
  // 0, 1}. Naming the window itself succeeds and changes nothing.
  const Case cases[] = {
      {"a to top", 0, -1, {0, 2, 1}}, {"c to bottom", 2, -2, {1, 0, 2}},   {"c below b", 2, 1, {1, 2, 0}},
      {"a below c", 0, 2, {2, 0, 1}}, {"b after itself", 1, 1, {2, 1, 0}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    HWND top = Create(kTop, Rect(0, 0, 100, 100));
    HWND w[3];
    for (HWND& h : w) h = Create(kChild, Rect(0, 0, 10, 10), top);
    // The markers -1 and -2 must be sorted out before w is indexed.
    HWND after = tc.insertAfter == -1 ? HWND_TOP : tc.insertAfter == -2 ? HWND_BOTTOM : w[tc.insertAfter];
    EXPECT_TRUE(SetWindowPos(w[tc.moved], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    std::vector<HWND> expected;
    for (int i : tc.expected) expected.push_back(w[i]);
    EXPECT_EQ(ChildrenInOrder(top), expected);
    DestroyWindow(top);
  }
}

// Restacks up and down a longer list, against a plain list model: the order after each one,
// and WM_WINDOWPOSCHANGED exactly when the order changed.
TEST_F(WindowTree, RestacksOfManySiblingsFollowTheListModel) {
  constexpr int kCount = 9;
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  std::vector<HWND> w;
  for (int i = 0; i < kCount; ++i) w.push_back(Create(kChild, Rect(0, 0, 10, 10), top));
  // Creation stacks upwards, so the model, topmost first, begins as w reversed.
  std::vector<HWND> model(w.rbegin(), w.rend());
  auto restackModel = [&model](HWND moved, HWND after) {
    // The moved window is taken out before the position of after is looked up, so the position
    // fits the shortened list. After must be another window in the model: a failed find would give
    // end(), and stepping one past that is invalid. The caller therefore skips the case where both
    // are the same.
    std::erase(model, moved);
    if (after == HWND_BOTTOM) {
      model.push_back(moved);
    } else if (after == HWND_TOP) {
      model.insert(model.begin(), moved);
    } else {
      model.insert(std::find(model.begin(), model.end(), after) + 1, moved);
    }
  };
  // {moved, after}: after -1 HWND_TOP, -2 HWND_BOTTOM, else an index into w.
  const int steps[][2] = {{8, -1}, {0, -1}, {0, -1}, {3, -2}, {3, -2}, {5, 1},  {1, 5}, {7, 2},
                          {2, 6},  {4, 4},  {6, 0},  {0, 8},  {8, -2}, {2, -1}, {5, 7}, {7, 5}};
  // Several steps change nothing on purpose. Window 8 is already on top at the first step, and the
  // repeated {0, -1} and {3, -2} find their window in place, so these must bring no
  // WM_WINDOWPOSCHANGED.
  for (const auto& step : steps) {
    HWND moved = w[static_cast<std::size_t>(step[0])];
    HWND after = step[1] == -1   ? HWND_TOP
                 : step[1] == -2 ? HWND_BOTTOM
                                 : w[static_cast<std::size_t>(step[1])];
    SCOPED_TRACE(::testing::Message() << step[0] << " after " << step[1]);
    const std::vector<HWND> before = model;
    if (after != moved) restackModel(moved, after);
    // Cleared at each step, so that the count below belongs to this restack alone.
    log().clear();
    EXPECT_TRUE(SetWindowPos(moved, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(ChildrenInOrder(top), model);
    EXPECT_EQ(Messages({WM_WINDOWPOSCHANGED}, moved).size(), before != model ? 1U : 0U);
  }
}

TEST_F(WindowTree, InsertAfterAWindowThatIsNoSiblingFails) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(0, 0, 10, 10), top);
  // A child of b and so no sibling of a. The call has to fail as a whole and leave the order as it
  // was.
  HWND nephew = Create(kChild, Rect(0, 0, 5, 5), b);
  EXPECT_FALSE(SetWindowPos(a, nephew, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(ChildrenInOrder(top), (std::vector<HWND>{b, a}));
}

TEST_F(WindowTree, StaleAndForeignHandlesGetTheOrdinaryAnswer) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND stale = Create(kChild, Rect(0, 0, 10, 10), top);
  ASSERT_TRUE(DestroyWindow(stale));
  HWND reused = Create(kChild, Rect(0, 0, 10, 10), top);  // may take the freed slot
  ASSERT_NE(reused, nullptr);
  // Even if the new window takes over the freed slot, its handle value must differ; otherwise the
  // old handle would silently address the new window.
  EXPECT_NE(reused, stale);

  // Four ways to be no window: a destroyed one, a made-up number, the handle of a GDI object, and
  // a constant that has a meaning only as an insert-after argument.
  const HWND bad[] = {stale, reinterpret_cast<HWND>(std::uintptr_t{0x1234}),
                      reinterpret_cast<HWND>(GetStockObject(WHITE_BRUSH)), HWND_BOTTOM};
  for (HWND h : bad) {
    SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(h));
    TRect r{1, 2, 3, 4};
    TPoint p{5, 6};
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(GetParent(h), nullptr);
    EXPECT_EQ(GetWindow(h, GW_CHILD), nullptr);
    EXPECT_EQ(SendMessageA(h, WM_USER, 1, 2), 0);
    EXPECT_FALSE(PostMessageA(h, WM_USER, 1, 2));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(SetWindowPos(h, nullptr, 0, 0, 5, 5, SWP_NOZORDER));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(ClientToScreen(h, &p));
    // A failed conversion must leave the caller's point untouched.
    EXPECT_EQ(p, (TPoint{5, 6}));
    EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
    EXPECT_FALSE(UpdateWindow(h));
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 0);
    EXPECT_EQ(SetParent(h, top), nullptr);
    // The bad handle is tried as the window to move and here as the new parent. The check after
    // the loop confirms that none of these refusals moved reused away from top.
    EXPECT_EQ(SetParent(reused, h), nullptr);
    EXPECT_EQ(SetFocus(h), nullptr);
    EXPECT_EQ(SetCapture(h), nullptr);
    EXPECT_EQ(CreateWindowExA(0, kPlainClass, "", kChild, 0, 0, 5, 5, h, nullptr, nullptr, nullptr), nullptr);
  }
  EXPECT_EQ(GetParent(reused), top);
}

TEST_F(WindowTree, CreationFailsForUnknownClassesAndOrphanChildren) {
  // Three separate reasons to fail: a class name nobody registered, no class name at all, and a
  // WS_CHILD window without a parent.
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", kTop, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(CreateWindowExA(0, nullptr, "", kTop, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExA(0, kPlainClass, "", kChild, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr),
            nullptr);
}

TEST_F(WindowTree, DestroyWindowTakesChildrenFirstAndEveryHandleGoesStale) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND child = Create(kChild, Rect(0, 0, 50, 50), top);
  HWND grandchild = Create(kChild, Rect(0, 0, 10, 10), child);
  HWND sibling = Create(kChild, Rect(60, 0, 70, 10), top);
  log().clear();
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> order;
  for (const Recorded& r : Messages({WM_DESTROY, WM_NCDESTROY})) order.emplace_back(r.hwnd, r.msg);
  // Children go before their parent and the topmost sibling goes first, so sibling precedes the
  // branch under child. Each window gets WM_DESTROY and WM_NCDESTROY back to back, which means
  // that a parent's WM_DESTROY handler runs after its children have received both.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {sibling, WM_DESTROY}, {sibling, WM_NCDESTROY}, {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
      {child, WM_DESTROY},   {child, WM_NCDESTROY},   {top, WM_DESTROY},        {top, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  for (HWND h : {top, child, grandchild, sibling}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowTree, DestroyingFromInsideDestroyHandlersIsSafe) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND a = Create(kChild, Rect(0, 0, 10, 10), top);
  HWND b = Create(kChild, Rect(0, 0, 10, 10), top);
  // b, destroyed first, takes its sibling and its parent down with it.
  On(b, [&](HWND self, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) {
      DestroyWindow(a);
      // At this point top is already being destroyed by the outer call and self is handling its
      // own WM_DESTROY, so both calls re-enter a destruction under way.
      DestroyWindow(top);
      DestroyWindow(self);
    }
    return std::nullopt;
  });
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_FALSE(IsWindow(a));
  EXPECT_FALSE(IsWindow(b));
  EXPECT_FALSE(IsWindow(top));
  // Exactly one each: the nested calls must not send the final message a second time.
  EXPECT_EQ(Messages({WM_NCDESTROY}, a).size(), 1u);
  EXPECT_EQ(Messages({WM_NCDESTROY}, top).size(), 1u);
}

TEST_F(WindowTree, PostedMessagesDieWithTheirWindow) {
  HWND top = Create(kTop, Rect(0, 0, 10, 10));
  HWND other = Create(kTop, Rect(0, 0, 10, 10));
  Drain();
  PostMessageA(top, WM_USER + 1, 0, 0);
  PostMessageA(other, WM_USER + 2, 0, 0);
  DestroyWindow(top);
  // Cleared after the destruction, so the log holds only what Drain delivers. The message for top
  // was queued first, yet only the one for other may arrive.
  log().clear();
  Drain();
  EXPECT_EQ(MessageIds({WM_USER + 1, WM_USER + 2}), (std::vector<UINT>{WM_USER + 2}));
}

TEST_F(WindowTree, SetParentMovesTheWindowOnTopOfItsNewSiblings) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND p1 = Create(kChild, Rect(0, 0, 100, 100), top);
  HWND p2 = Create(kChild, Rect(100, 0, 200, 100), top);
  HWND existing = Create(kChild, Rect(0, 0, 10, 10), p2);
  HWND moved = Create(kChild, Rect(5, 5, 15, 15), p1);
  // The return value is the former parent, which also marks success, as refusals answer null.
  EXPECT_EQ(SetParent(moved, p2), p1);
  EXPECT_EQ(GetParent(moved), p2);
  EXPECT_EQ(ChildrenInOrder(p2), (std::vector<HWND>{moved, existing}));
  EXPECT_TRUE(ChildrenInOrder(p1).empty());
  TRect r;
  GetWindowRect(moved, &r);
  EXPECT_EQ(r, Rect(105, 5, 115, 15));  // same position, now relative to p2
}

TEST_F(WindowTree, SetParentRefusesCycles) {
  HWND top = Create(kTop, Rect(0, 0, 200, 200));
  HWND child = Create(kChild, Rect(0, 0, 100, 100), top);
  HWND grandchild = Create(kChild, Rect(0, 0, 10, 10), child);
  // Child would become its own descendant, and a walk up the parents would never end. The refusal
  // answers null and leaves the old parent in place.
  EXPECT_EQ(SetParent(child, grandchild), nullptr);
  EXPECT_EQ(SetParent(child, child), nullptr);
  EXPECT_EQ(GetParent(child), top);
}

TEST_F(WindowTree, SetParentBetweenTopLevelAndChildMovesTheSurface) {
  HWND top = Create(kTop, Rect(0, 0, 100, 100));
  HWND floating = Create(kTop, Rect(10, 10, 30, 30));
  // A top-level window reports the desktop as its former parent, and a null new parent makes it
  // top-level again.
  EXPECT_EQ(SetParent(floating, top), GetDesktopWindow());
  EXPECT_EQ(win32::TopLevelOf(floating), top);
  EXPECT_EQ(SetParent(floating, nullptr), top);
  EXPECT_EQ(win32::TopLevelOf(floating), floating);
  // Any colour other than CLR_INVALID shows that the window has a surface to read from once it is
  // top-level again.
  EXPECT_NE(SurfacePixel(floating, 0, 0), CLR_INVALID);
}

TEST_F(WindowTree, UserDataAndStylesAreKept) {
  HWND top = Create(kTop | WS_CLIPCHILDREN, Rect(0, 0, 10, 10));
  // The call returns the previous value, which is 0 for user data that was never set.
  EXPECT_EQ(SetWindowLongPtrA(top, GWLP_USERDATA, 42), 0);
  EXPECT_EQ(GetWindowLongPtrA(top, GWLP_USERDATA), 42);
  // The style comes back as a signed, pointer-sized value; the cast reduces it to the 32 bits that
  // the style constants use.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(top, GWL_STYLE)), kTop | WS_CLIPCHILDREN);
}

}  // namespace
}  // namespace vcl::wmtest
