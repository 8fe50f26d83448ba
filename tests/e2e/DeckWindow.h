// A group deck on a form shown in a real SDL window on the private X server, and the ways the
// tests drive it: the real pointer, and screenshots of the real screen.
#pragma once

#include <gtest/gtest.h>
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <functional>
#include <string>
#include <vector>

#include "XScreen.h"
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck::e2e_test {

using vcl::testing::Image;

class DeckWindow : public ::testing::Test {
 protected:
  static constexpr const char* kTitle = "Group deck under X";
  static constexpr vcl::TPoint kFormAt{60, 50};  // screen; the pointer's start (512, 384) is outside
  static constexpr vcl::TRect kDeckBounds{12, 12, 172, 342};  // form client
  static constexpr vcl::TPoint kAway{1000, 740};              // a screen point outside the form

  void SetUp() override;
  void TearDown() override;

  // Pumps messages until `done` holds; false when it still does not after `timeoutMs`.
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
  // Pumps messages and reads the screen until the window part of it satisfies `done`; `shown`
  // is left with the last window part read.
  bool ScreenUntil(const std::function<bool(const Image&)>& done, Image& shown, int timeoutMs = 5000);

  // Deck client coordinates to the coordinates of the real window (its top left pixel is 0, 0).
  vcl::TPoint InWindow(vcl::TPoint deckPoint);
  vcl::TRect InWindow(const vcl::TRect& deckRect);
  vcl::TPoint HeaderCentre(vcl::Integer index);
  vcl::TRect HeaderInterior(vcl::Integer index);  // inside the header's raised edges, in the window
  vcl::TPoint PageCentre();

  // Real pointer input; each one fails the test when xdotool does.
  void PointAt(vcl::TPoint windowPoint);
  void PointAway();
  void ClickAt(vcl::TPoint windowPoint, int button);

  // The header shows its caption in the hot-tracking colour and not in the normal one.
  bool LooksHot(const Image& shown, vcl::Integer index);
  bool LooksNormal(const Image& shown, vcl::Integer index);

  // "" when `shown` has exactly the pixels of the form's surface; else the first difference.
  std::string DifferenceFromSurface(const Image& shown);
  // Where the screenshots go: next to the test binary, in the build directory.
  std::string ScreenshotPath();

  vcl::TForm* form = nullptr;
  TGroupDeck* deck = nullptr;
  e2e::XWindow window;
  std::vector<vcl::TColor> pageColors = {vcl::clAqua, vcl::clYellow, vcl::clLime, vcl::clFuchsia};
  std::vector<vcl::Integer> activeAtChange;  // ActiveGroupIndex each time OnChangeActiveGroup fired
  std::vector<vcl::TMouseButton> mouseUps;   // the deck ignores presses of other buttons than the left
  vcl::Integer leaves = 0;
};

}  // namespace groupdeck::e2e_test
