// A context menu: a small top-level window without a frame listing the verbs of a component
// editor. A click on an item hides the menu and then reports the item; Escape or a click outside
// the items hides it without a choice. Whenever it closes, the window that had the keyboard
// before it opened gets it back.
#pragma once

#include <vcl/Forms.h>

#include <functional>
#include <vector>

namespace deckdesigner {

using vcl::Integer;
using vcl::String;

class TVerbMenu : public vcl::TForm {
 public:
  static constexpr Integer kItemHeight = 20;

  explicit TVerbMenu(vcl::TComponent* owner);

  // Shows `items` (a tab parts an item's text from its shortcut, drawn at the right) with the menu's top left
  // corner at `screen`; `chosen` gets the index of the item clicked.
  void Popup(vcl::TPoint screen, const std::vector<String>& items, std::function<void(Integer)> chosen);
  void Dismiss();
  bool IsOpen() const { return GetVisible(); }
  // After it closed, with or without a choice (before the choice is reported).
  std::function<void()> OnDismissed;
  // The item's rectangle in the menu's client coordinates.
  vcl::TRect ItemRect(Integer index);

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void Paint() override;
  void MouseMove(vcl::TShiftState shift, Integer x, Integer y) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, Integer x, Integer y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, Integer x, Integer y) override;
  void KeyDown(vcl::Word& key, vcl::TShiftState shift) override;

 private:
  Integer ItemAt(Integer y) const;
  std::vector<String> FItems;
  std::function<void(Integer)> FChosen;
  Integer FHot = -1;
  bool FPressed = false;
  vcl::HWND FFocusBefore = nullptr;
};

}  // namespace deckdesigner
