// Shared helpers of the drawing and mouse tests: a deck on a shown form, probes that record
// GDI calls and inject failures, and colour helpers for pixel checks.
#pragma once

#include <gtest/gtest.h>
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DeckTesting.h"
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck::render_test {

// Opens up the protected entry points the tests drive directly.
class ProbeDeck : public TGroupDeck {
 public:
  using TCustomGroupDeck::CreateParams;
  using TCustomGroupDeck::Paint;
  using TGroupDeck::TGroupDeck;
};

// Records every BitBlt and FillRect while it lives.
class GdiLog {
 public:
  explicit GdiLog(std::function<void(const TGdiCall&)> also = {}) : FAlso(std::move(also)) {
    SetGdiRecorder([this](const TGdiCall& call) {
      calls.push_back(call);
      if (FAlso) FAlso(call);
    });
  }
  GdiLog(const GdiLog&) = delete;
  GdiLog& operator=(const GdiLog&) = delete;
  ~GdiLog() { SetGdiRecorder({}); }

  std::vector<TGdiCall> calls;

 private:
  std::function<void(const TGdiCall&)> FAlso;
};

// The failure a fault hook injects.
struct InjectedFault : std::runtime_error {
  InjectedFault() : std::runtime_error("injected") {}
};

// Makes the named GDI operation fail while it lives.
class GdiFault {
 public:
  explicit GdiFault(std::string operation) : FOperation(std::move(operation)) {
    SetGdiFaultHook([this](const char* op) {
      if (armed && FOperation == op) throw InjectedFault();
    });
  }
  GdiFault(const GdiFault&) = delete;
  GdiFault& operator=(const GdiFault&) = delete;
  ~GdiFault() { SetGdiFaultHook({}); }
  bool armed = true;

 private:
  std::string FOperation;
};

inline TColor Rgb(TColor color) { return static_cast<TColor>(ColorToRGB(color)); }

// Pixels of `area` that show text in `ink` over `background`: smoothed glyph edges blend the
// two, so a pixel counts when it lies on the way from the background to the ink colour, at
// least half way.
inline Integer InkPixels(const vcl::testing::Image& shot, const TRect& area, TColor ink, TColor background) {
  const COLORREF c = ColorToRGB(ink), b = ColorToRGB(background);
  Integer count = 0;
  for (Integer y = area.Top; y < area.Bottom; ++y) {
    for (Integer x = area.Left; x < area.Right; ++x) {
      const auto p = static_cast<COLORREF>(shot.Pixel(x, y));
      double lo = 2, hi = -2;
      bool onTheWay = true;
      for (int shift = 0; shift < 24; shift += 8) {
        const int pc = static_cast<int>((p >> shift) & 0xFF), bc = static_cast<int>((b >> shift) & 0xFF);
        const int cc = static_cast<int>((c >> shift) & 0xFF);
        if (cc == bc) {
          onTheWay = onTheWay && std::abs(pc - bc) <= 8;
          continue;
        }
        const double a = static_cast<double>(pc - bc) / (cc - bc);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      if (onTheWay && hi - lo <= 0.15 && lo >= 0.5) ++count;
    }
  }
  return count;
}

inline TGdiCounts SettledGdiCounts() {
  Application->ProcessMessages();
  FreeDeviceContexts();
  return GetGdiCounts();
}

// The message a call fails with, or "" when it does not fail.
inline std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return std::string("other: ") + e.what();
  }
  return "";
}

// A shown 400 x 400 form holding a 150 x 300 deck at (8, 8).
class DeckOnForm : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    form->Show();
    deck = new ProbeDeck(form);
    deck->SetParent(form);
    deck->SetBounds(8, 8, 150, 300);
    Application->ProcessMessages();
  }
  void TearDown() override {
    SetGdiRecorder({});
    SetGdiFaultHook({});
    delete form;
    Application->ProcessMessages();
  }

  void AddGroups(Integer count) {
    for (Integer i = 0; i < count; ++i) deck->AddGroup();
    Application->ProcessMessages();
  }
  vcl::testing::Image Shot() {
    Application->ProcessMessages();
    return vcl::testing::Capture(deck);
  }
  // Form client coordinates of a point in the deck's client area (the deck has no frame).
  void MoveTo(Integer x, Integer y) {
    vcl::testing::PostMouseMove(form, 8 + x, 8 + y);
    Application->ProcessMessages();
  }
  void Click(TMouseButton button, Integer x, Integer y) {
    vcl::testing::PostMouseMove(form, 8 + x, 8 + y);
    vcl::testing::PostMouseDown(form, button, 8 + x, 8 + y);
    vcl::testing::PostMouseUp(form, button, 8 + x, 8 + y);
    Application->ProcessMessages();
  }

  TForm* form = nullptr;
  ProbeDeck* deck = nullptr;
};

}  // namespace groupdeck::render_test
