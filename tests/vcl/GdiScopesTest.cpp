// The scopes that hold GDI objects: each gives its object back exactly once, a move hands it
// on, a selection puts back what it replaced, and a failing clean-up stops no other clean-up.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GdiFixture.h"
#include "vcl/GdiScopes.h"

namespace vcl {
namespace {

using namespace gdi_test;

struct HeldCase {
  const char* name;
  Integer TGdiCounts::*kind;
  // Makes one scope, moves it into a second and lets both end; returns the count in between.
  Integer (*run)(Integer TGdiCounts::*kind);
};

template <typename Scope, typename Make>
Integer MoveAndEnd(Integer TGdiCounts::*kind, Make make) {
  Scope first = make();
  EXPECT_TRUE(first);
  Scope second(std::move(first));
  EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): a moved-from scope holds nothing
  EXPECT_TRUE(second);
  Scope third;
  third = std::move(second);
  return GetGdiCounts().*kind;
}

const HeldCase kHeld[] = {
    {"object", &TGdiCounts::Brushes,
     [](Integer TGdiCounts::*k) {
       return MoveAndEnd<ScopedObject>(k, [] { return ScopedObject(CreateSolidBrush(kRed)); });
     }},
    {"memory DC", &TGdiCounts::DCs,
     [](Integer TGdiCounts::*k) {
       return MoveAndEnd<ScopedMemoryDC>(k, [] { return ScopedMemoryDC(CreateCompatibleDC(nullptr)); });
     }},
    {"window DC", &TGdiCounts::DCs,
     [](Integer TGdiCounts::*k) {
       return MoveAndEnd<ScopedDC>(k, [] { return ScopedDC(nullptr, GetDC(nullptr)); });
     }},
};

TEST(GdiScopes, EachScopeGivesItsObjectBackOnceAfterMoves) {
  for (const HeldCase& c : kHeld) {
    SCOPED_TRACE(c.name);
    const TGdiCounts before = GetGdiCounts();
    EXPECT_EQ(c.run(c.kind), before.*c.kind + 1);  // still held once, by the last scope
    EXPECT_EQ(GetGdiCounts(), before);
  }
}

TEST(GdiScopes, ReleaseAndResetHandTheObjectOn) {
  const TGdiCounts before = GetGdiCounts();
  HGDIOBJ kept = nullptr;
  {
    ScopedObject brush(CreateSolidBrush(kRed));
    brush.Reset(CreateSolidBrush(kBlue));  // the red one goes now
    EXPECT_EQ(GetGdiCounts().Brushes, before.Brushes + 1);
    kept = brush.Release();
  }
  EXPECT_EQ(GetGdiCounts().Brushes, before.Brushes + 1);
  EXPECT_TRUE(DeleteObject(kept));
  EXPECT_EQ(GetGdiCounts(), before);
}

TEST(GdiScopes, SelectionPutsBackWhatItReplaced) {
  Canvas canvas(4, 4);
  const ScopedObject red(CreateSolidBrush(kRed)), blue(CreateSolidBrush(kBlue));
  const HGDIOBJ original = SelectObject(canvas.dc(), red.Get());
  {
    const SelectedObject outer(canvas.dc(), blue.Get());
    EXPECT_TRUE(outer);
    {
      SelectedObject inner(canvas.dc(), red.Get());
      SelectedObject moved;
      moved = std::move(inner);
      EXPECT_FALSE(inner);  // NOLINT(bugprone-use-after-move)
    }
    EXPECT_EQ(SelectObject(canvas.dc(), blue.Get()), blue.Get());  // the inner one put blue back
  }
  EXPECT_EQ(SelectObject(canvas.dc(), original), red.Get());  // the outer one put red back
}

TEST(GdiScopes, FailedSelectionPutsNothingBack) {
  Canvas canvas(4, 4);
  std::vector<std::string> calls;
  SetGdiFaultHook([&](const char* op) { calls.emplace_back(op); });
  {
    const SelectedObject none(canvas.dc(), nullptr);
    EXPECT_FALSE(none);
  }
  SetGdiFaultHook({});
  EXPECT_EQ(calls, std::vector<std::string>{"SelectObject"});
}

// The restore fails (a failing hook), yet the font is deleted once the DC is released: declared
// before the DC, the font outlives the selection and the DC.
TEST(GdiScopes, FailingRestoreStillGivesEverythingBack) {
  const TGdiCounts before = GetGdiCounts();
  {
    const ScopedObject font = TestFont("MS Sans Serif", -11);
    const ScopedDC dc(nullptr, GetDC(nullptr));
    const SelectedObject selected(dc.Get(), font.Get());
    ASSERT_TRUE(selected);
    SetGdiFaultHook([](const char* op) {
      if (std::string(op) == "SelectObject") throw std::runtime_error("SelectObject failed");
    });
  }
  SetGdiFaultHook({});
  EXPECT_EQ(GetGdiCounts(), before);
}

}  // namespace
}  // namespace vcl
