// Real X keys in a real window: Tab and Shift+Tab walk the tab order, the focused edit box and
// button show their focus rectangles on the screen, and typed text lands in the focused box.
#include <gtest/gtest.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <chrono>
#include <functional>
#include <thread>

#include "XScreen.h"
#include "XSession.h"
#include "platform/Platform.h"

namespace vcl {
namespace {

using testing::Image;

class KeysUnderX : public ::testing::Test {
 protected:
  static constexpr const char* kTitle = "Keys under X";

  void SetUp() override {
    if (!e2e::SkipReason().empty()) GTEST_SKIP() << "no end-to-end tests: " << e2e::SkipReason();
    ASSERT_EQ(e2e::StartError(), "");
    ASSERT_STREQ(win32::CurrentBackend().Name(), "sdl");
    form = new TForm(nullptr);
    form->SetCaption(kTitle);
    form->SetBounds(100, 100, 300, 200);
    first = Add<TEdit>(Bounds(10, 10, 120, 21));
    button = Add<TButton>(Bounds(10, 40, 75, 25));
    button->SetCaption("OK");
    second = Add<TEdit>(Bounds(10, 80, 120, 21));
    second->SetTabOrder(1);  // tab order: first, second, button
    form->Show();
    std::string error;
    ASSERT_TRUE(PumpUntil([&] { return e2e::FindWindow(kTitle, window, error); })) << error;
    first->SetFocus();
    // The X server gives the keyboard to the window under the pointer.
    ASSERT_TRUE(e2e::MovePointer(window, TPoint{250, 150}, error)) << error;
  }
  void TearDown() override {
    delete form;
    if (Application != nullptr) Application->ProcessMessages();
  }

  template <class C>
  C* Add(TRect bounds) {
    auto* c = new C(form);
    c->SetParent(form);
    c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return c;
  }
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      Application->ProcessMessages();
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> argv = {"xdotool", "key", "--delay", "40"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    const e2e::RunResult r = e2e::Run(argv);
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // The screen's pixel at a point of `control`'s window, once the screen shows `expected`.
  bool ScreenShows(TWinControl* control, TPoint p, TColor expected) {
    TRect r = control->GetBoundsRect();
    const TPoint at{window.bounds.Left + r.Left + p.X, window.bounds.Top + r.Top + p.Y};
    TColor last = clNone;
    const bool ok = PumpUntil([&] {
      Image screen;
      std::string error;
      if (!e2e::Screenshot(screen, error)) return false;
      last = screen.Pixel(at.X, at.Y);
      return last == static_cast<TColor>(ColorToRGB(expected));
    });
    if (!ok) ADD_FAILURE() << "pixel " << last << " instead of " << ColorToRGB(expected);
    return ok;
  }

  TForm* form = nullptr;
  TEdit* first = nullptr;
  TEdit* second = nullptr;
  TButton* button = nullptr;
  e2e::XWindow window;
};

TEST_F(KeysUnderX, TabAndShiftTabMoveTheFocusAndItsRectangleOnTheScreen) {
  Keys({"Tab"});
  ASSERT_TRUE(PumpUntil([&] { return second->Focused(); }));
  EXPECT_TRUE(ScreenShows(second, {2, 2}, clWindowText));  // the dotted frame inside the edge
  EXPECT_TRUE(ScreenShows(first, {2, 2}, clWindow));

  Keys({"Tab"});
  ASSERT_TRUE(PumpUntil([&] { return button->Focused(); }));
  EXPECT_TRUE(ScreenShows(button, {4, 4}, clWindowText));
  EXPECT_TRUE(ScreenShows(second, {2, 2}, clWindow));

  Keys({"shift+Tab"});
  ASSERT_TRUE(PumpUntil([&] { return second->Focused(); }));
  EXPECT_TRUE(ScreenShows(button, {4, 4}, clBtnFace));

  const e2e::RunResult typed = e2e::Run({"xdotool", "type", "--delay", "40", "ok "});
  ASSERT_EQ(typed.status, 0) << typed.err;
  Keys({"BackSpace"});
  EXPECT_TRUE(PumpUntil([&] { return second->GetText() == "ok"; })) << second->GetText();
  EXPECT_EQ(first->GetText(), "");
}

}  // namespace
}  // namespace vcl
