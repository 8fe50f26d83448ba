// Fixtures for the controls and forms tests: a shown form that is freed after each test, and a
// control that records what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace vcl::ctltest {

// A windowed control that counts the messages it is sent and can run a hook on each.
class Probe : public TCustomControl {
 public:
  explicit Probe(TComponent* owner) : TCustomControl(owner) {}

  Integer Count(UINT msg) const {
    Integer n = 0;
    for (const TMessage& m : seen) n += m.Msg == msg ? 1 : 0;
    return n;
  }
  const TMessage* Last(UINT msg) const {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
      if (it->Msg == msg) return &*it;
    }
    return nullptr;
  }

  std::vector<TMessage> seen;  // as they arrived, before any handling
  std::function<void(TMessage&)> onMessage;

 protected:
  void Dispatch(TMessage& message) override {
    seen.push_back(message);
    if (onMessage) onMessage(message);
    inherited::Dispatch(message);
  }
};

// Each test gets a 300 x 200 form at the screen's corner; it is freed afterwards.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->ProcessMessages();
    FForm = new TForm(nullptr);
    FForm->SetBounds(0, 0, 300, 200);
  }

  void TearDown() override {
    delete FForm;
    FForm = nullptr;
    ReleaseCapture();
    Application->ProcessMessages();
    Application->SetOnException(nullptr);
  }

  void ShowForm() {
    FForm->Show();
    Application->ProcessMessages();
  }

  template <class T>
  T* Add(TWinControl* parent, TRect bounds) {
    auto* control = new T(FForm);
    control->SetParent(parent);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }

  TForm* FForm = nullptr;
};

}  // namespace vcl::ctltest
