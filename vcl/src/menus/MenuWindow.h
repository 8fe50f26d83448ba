// A drop-down: a pop-up window of the platform showing the visible items of one menu item.
#pragma once

#include "menus/MenusInternal.h"

namespace vcl::menus {

class TMenuWindow : public TCustomForm {
  VCL_DECLARE_CLASS(TMenuWindow, TCustomForm)
 public:
  TMenuWindow(TMenuItem* parent);
  TMenuItem* GetParentItem() const { return FParentItem; }
  // Shows it at a point of the screen without taking the activation from the form.
  void OpenAt(TPoint screen);
  void Close();
  Integer GetHot() const { return FHot; }  // index among the parent's items, -1 when none
  void SetHot(Integer index);
  TRect ItemRect(Integer index);  // client coordinates; empty for a hidden item
  Integer ItemAt(TPoint screen);  // -1 outside the items or over a hidden one
  bool ContainsScreen(TPoint screen);
  // The next item the keyboard can select after `from` going down or up (separators and hidden
  // items are skipped); -1 when none.
  Integer NextSelectable(Integer from, bool down) const;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void Dispatch(TMessage& message) override;

 private:
  void WMMouse(TMessage& message);
  TMenuItem* FParentItem;
  Integer FHot = -1;
};

}  // namespace vcl::menus
