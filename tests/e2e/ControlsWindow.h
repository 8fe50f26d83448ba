// The form of the controls session (ControlsSession.dfm) shown in a real SDL window on the
// private X server, and the real input the session gives it: points of its controls on the X
// screen, clicks, keys and drags through xdotool.
#pragma once

#include <gtest/gtest.h>
#include <vcl/Testing.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlsForm.h"
#include "XReader.h"
#include "XScreen.h"

namespace e2e {

using vcl::Integer;
using vcl::testing::Image;

class ControlsWindow : public ::testing::Test {
 protected:
  static constexpr TPoint kAway{1000, 740};  // a screen point outside the form

  void SetUp() override;
  void TearDown() override;

  template <class T>
  T* Find(const char* name) {
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // A platform screen point as a point of the X screen (the window may lie elsewhere there).
  TPoint OnX(TPoint screen);
  // A point of `control`'s client area, on the X screen.
  TPoint At(vcl::TControl* control, Integer x, Integer y);
  TPoint Centre(vcl::TControl* control);
  TPoint FileOnBar();  // the first item of the menu bar
  // The centre of item `index` of the open drop-down or pop-up of `count` items of one height.
  TPoint MenuItem(Integer index, Integer count);
  bool MenuOpen();  // a drop-down, a pop-up menu or a combo box's list shows

  void Xdotool(std::vector<std::string> args);
  std::function<void()> Click(std::function<TPoint()> where, int button = 1);
  std::function<void()> Keys(std::vector<std::string> keys);
  std::function<void()> Drag(std::function<TPoint()> from, Integer dx);  // with the left button

  // Pumps until the window's part of the screen is the form's surface.
  bool ScreenShowsSurface(Image& shown);

  TControlsForm* form = nullptr;
  XWindow window;
  std::unique_ptr<ScreenReader> screen;
};

}  // namespace e2e
