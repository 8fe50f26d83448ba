// TMenu, TMainMenu and TPopupMenu: the root item, shortcuts, and what shows the menu.
#include "menus/MenusInternal.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace vcl {

// Ties a tree of items to what shows it: a menu holds one hidden root item whose back pointer lets
// a change further down climb to MenuChanged. From there an open menu is told, OnChange runs, and
// a main menu also has the bar laid out anew on the forms that use it. Shortcuts are searched down
// the same tree and end in the item's Click. The image list and a pop-up's component are not
// owned, so free notifications clear those pointers.
VCL_DEFINE_CLASS(TMenu, TComponent, nullptr, nullptr)
VCL_DEFINE_CLASS(TMainMenu, TMenu, ComponentFactory<TMainMenu>, &detail::MainMenuProps)
VCL_DEFINE_CLASS(TPopupMenu, TMenu, ComponentFactory<TPopupMenu>, &detail::PopupMenuProps)

// The root item is no component of the form: it has no owner and is never written.
TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(nullptr)) { FItems->FMenu = this; }

TMenu::~TMenu() {
  // Comes first, while the item tree still exists, so tracking does not outlive the items it
  // shows.
  if (menus::TrackedMenu() == this) CloseMenus();
  SetImages(nullptr);
  // Items owned by the form are freed by it; take them out of the tree first so neither side
  // frees them twice.
  FItems->FMenu = nullptr;
  delete FItems;
  FItems = nullptr;
}

void TMenu::SetImages(TComponent* value) {
  if (FImages == value) return;
  if (FImages != nullptr) FImages->RemoveFreeNotification(this);
  FImages = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == FImages) FImages = nullptr;
}

namespace {

TMenuItem* FindShortCutIn(const TMenuItem* parent, TShortCut shortCut) {
  for (Integer i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* item = parent->GetItem(i);
    // A hidden item hides its whole branch from the search. A disabled one is only passed over
    // itself: the items below it are still searched, and the first match in depth-first order
    // wins.
    if (!item->GetVisible()) continue;
    if (item->GetShortCut() == shortCut && item->GetEnabled()) return item;
    if (TMenuItem* found = FindShortCutIn(item, shortCut)) return found;
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMenu::FindShortCut(TShortCut shortCut) const {
  return shortCut == 0 ? nullptr : FindShortCutIn(FItems, shortCut);
}

bool TMenu::IsShortCut(TShortCut shortCut) {
  TMenuItem* item = FindShortCut(shortCut);
  if (item == nullptr) return false;
  item->Click();
  return true;
}

void TMenu::GetChildren(TGetChildProc proc, TComponent* root) { FItems->GetChildren(proc, root); }

void TMenu::MenuChanged() {
  // Loading and destruction skip only the notice to an open menu; OnChange still runs in both.
  if (!IsLoading() && !IsDestroying()) menus::MenuChangedWhileOpen(this);
  if (auto handler = FOnChange) handler(this);
}

void TMainMenu::MenuChanged() {
  TMenu::MenuChanged();
  if (Screen == nullptr || IsDestroying()) return;
  for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
    TCustomForm* form = Screen->GetForm(i);
    if (form->GetMenu() == this) menus::BarLayoutChanged(form);
  }
}

void TPopupMenu::SetPopupComponent(TComponent* value) {
  if (FPopupComponent == value) return;
  if (FPopupComponent != nullptr) FPopupComponent->RemoveFreeNotification(this);
  FPopupComponent = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == FPopupComponent) FPopupComponent = nullptr;
}

// The loop needs SetPopupMenu(nullptr) to take the control out of FClients through RemoveClient;
// otherwise it would not end.
TPopupMenu::~TPopupMenu() {
  while (!FClients.empty()) FClients.back()->SetPopupMenu(nullptr);
  SetPopupComponent(nullptr);
}

void TPopupMenu::AddClient(TControl* control) { FClients.push_back(control); }

void TPopupMenu::RemoveClient(TControl* control) { EraseOnce(FClients, control); }

void TPopupMenu::Popup(Integer x, Integer y) {
  // Runs before the menu opens, so the handler can still add, hide or check items for this
  // showing.
  if (auto handler = FOnPopup) handler(this);
  menus::OpenPopup(this, Point(x, y));
}

bool MenuIsOpen() { return menus::TrackedMenu() != nullptr; }

void CloseMenus() { menus::CloseAll(); }

}  // namespace vcl
