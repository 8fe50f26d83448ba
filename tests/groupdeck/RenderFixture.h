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
#include "common/Pixels.h"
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
  explicit GdiLog(std::function<void(const vcl::TGdiCall&)> also = {}) : FAlso(std::move(also)) {
    vcl::SetGdiRecorder([this](const vcl::TGdiCall& call) {
      calls.push_back(call);
      if (FAlso) FAlso(call);
    });
  }
  GdiLog(const GdiLog&) = delete;
  GdiLog& operator=(const GdiLog&) = delete;
  ~GdiLog() { vcl::SetGdiRecorder({}); }

  std::vector<vcl::TGdiCall> calls;

 private:
  std::function<void(const vcl::TGdiCall&)> FAlso;
};

// The failure a fault hook injects.
struct InjectedFault : std::runtime_error {
  InjectedFault() : std::runtime_error("injected") {}
};

// Makes the named GDI operation fail while it lives.
class GdiFault {
 public:
  explicit GdiFault(std::string operation) : FOperation(std::move(operation)) {
    vcl::SetGdiFaultHook([this](const char* op) {
      if (armed && FOperation == op) throw InjectedFault();
    });
  }
  GdiFault(const GdiFault&) = delete;
  GdiFault& operator=(const GdiFault&) = delete;
  ~GdiFault() { vcl::SetGdiFaultHook({}); }
  bool armed = true;

 private:
  std::string FOperation;
};

using test_pixels::InkPixels;
using test_pixels::Rgb;

inline vcl::TGdiCounts SettledGdiCounts() {
  vcl::Application->ProcessMessages();
  vcl::FreeDeviceContexts();
  return vcl::GetGdiCounts();
}

// The message a call fails with, or "" when it does not fail.
inline std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const vcl::Exception& e) {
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
    form = new vcl::TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    form->Show();
    deck = new ProbeDeck(form);
    deck->SetParent(form);
    deck->SetBounds(8, 8, 150, 300);
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    vcl::SetGdiRecorder({});
    vcl::SetGdiFaultHook({});
    delete form;
    vcl::Application->ProcessMessages();
  }

  void AddGroups(vcl::Integer count) {
    for (vcl::Integer i = 0; i < count; ++i) deck->AddGroup();
    vcl::Application->ProcessMessages();
  }
  vcl::testing::Image Shot() {
    vcl::Application->ProcessMessages();
    return vcl::testing::Capture(deck);
  }
  // Form client coordinates of a point in the deck's client area (the deck has no frame).
  void MoveTo(vcl::Integer x, vcl::Integer y) {
    vcl::testing::PostMouseMove(form, 8 + x, 8 + y);
    vcl::Application->ProcessMessages();
  }
  void Click(vcl::TMouseButton button, vcl::Integer x, vcl::Integer y) {
    vcl::testing::PostMouseMove(form, 8 + x, 8 + y);
    vcl::testing::PostMouseDown(form, button, 8 + x, 8 + y);
    vcl::testing::PostMouseUp(form, button, 8 + x, 8 + y);
    vcl::Application->ProcessMessages();
  }

  vcl::TForm* form = nullptr;
  ProbeDeck* deck = nullptr;
};

}  // namespace groupdeck::render_test
