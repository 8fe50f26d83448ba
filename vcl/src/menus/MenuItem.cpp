// TMenuItem: the items tree, the item's state, its click and the action it may follow.
#include "menus/MenusInternal.h"

namespace vcl {

// Keeps the menu tree and reports its changes upward. Insert and Delete announce a structural
// change through TreeChanging before they touch the list and call Changed afterwards, which climbs
// the parents to the menu, if there is one. A linked action pushes its state in through
// ActionChanged, and the methods that decide what is stored compare with that same action, so only
// differences count. An item deletes the children still in it when it dies, while one taken out
// with Delete lives on.
VCL_DEFINE_CLASS(TMenuItem, TComponent, ComponentFactory<TMenuItem>, &detail::MenuItemProps)

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner), FBitmap(std::make_unique<TBitmap>()), FLink(this, [this] { ActionChanged(); }) {}

TMenuItem::~TMenuItem() {
  // Needs FParent still set, because GetParentMenu climbs through it to find the menu.
  menus::TreeChanging(GetParentMenu());
  Clear();
  if (FParent != nullptr) FParent->Remove(this);
  SetSubMenuImages(nullptr);
}

TMenuItem* TMenuItem::GetItem(Integer index) const {
  if (index < 0 || index >= GetCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return FItems[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(GetCount(), item); }

void TMenuItem::Insert(Integer index, TMenuItem* item) {
  if (item == nullptr) return;
  // An item is not moved implicitly: the caller has to remove it from its old parent first.
  if (item->FParent != nullptr) throw EMenuError("Menu inserted twice");
  if (index < 0 || index > GetCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  // An item cannot hold itself or one of the items above it.
  for (const TMenuItem* up = this; up != nullptr; up = up->FParent) {
    // A cycle would keep GetParentMenu climbing forever and make the destructors run in circles.
    if (up == item) throw EMenuError("A menu item cannot hold itself");
  }
  // Placed after the checks, so a refused insert disturbs neither the tree nor an open menu.
  menus::TreeChanging(GetParentMenu());
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  const Integer index = IndexOf(item);
  if (index >= 0) Delete(index);
}

// Only unlinks: the item is not freed and can be inserted elsewhere. A bad index throws in GetItem
// before anything has changed.
void TMenuItem::Delete(Integer index) {
  TMenuItem* item = GetItem(index);
  menus::TreeChanging(GetParentMenu());
  FItems.erase(FItems.begin() + index);
  item->FParent = nullptr;
  Changed();
}

void TMenuItem::Clear() {
  while (!FItems.empty()) {
    TMenuItem* item = FItems.back();
    FItems.pop_back();
    // With the parent link cut, the child's destructor does not call Remove on this item, whose
    // list has already dropped it.
    item->FParent = nullptr;
    delete item;
  }
}

Integer TMenuItem::IndexOf(const TMenuItem* item) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i] == item) return static_cast<Integer>(i);
  }
  return -1;
}

// Only the root of a menu carries FMenu, so a tree not attached to a menu yields null, and Changed
// then does nothing.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* top = this;
  while (top->FParent != nullptr) top = top->FParent;
  return top->FMenu;
}

// Counts hidden siblings too, which matches the indices the bar uses for its items.
Integer TMenuItem::GetMenuIndex() const { return FParent != nullptr ? FParent->IndexOf(this) : -1; }

TMenuItem* TMenuItem::FindAccelerator(char32_t letter) const {
  for (TMenuItem* item : FItems) {
    // Looks at direct children only, and the first of two equal letters wins. Disabled items are
    // returned as well, so the caller has to check.
    if (item->FVisible && !item->IsLine() && AcceleratorOf(item->FCaption) == letter) return item;
  }
  return nullptr;
}

void TMenuItem::Changed() {
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged();
}

void TMenuItem::SetCaption(const String& value) {
  if (FCaption == value) return;
  FCaption = value;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  // A radio group: one checked item among the parent's items of the same group.
  if (value && FRadioItem && FParent != nullptr) {
    for (TMenuItem* other : FParent->FItems) {
      // Writes the field directly, so the whole switch reports one change. With A checked in group
      // 1 and C checked in group 2, checking B in group 1 clears A and leaves C.
      if (other != this && other->FRadioItem && other->FGroupIndex == FGroupIndex) other->FChecked = false;
    }
  }
  Changed();
}

void TMenuItem::SetDefault(bool value) {
  if (FDefault == value) return;
  // One default item per sub-menu.
  if (value && FParent != nullptr) {
    // Clears this item too; the assignment below sets it again.
    for (TMenuItem* other : FParent->FItems) other->FDefault = false;
  }
  FDefault = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Changed();
}

void TMenuItem::SetGroupIndex(Integer value) {
  // Clamped to 0..255: -5 becomes 0 and 300 becomes 255.
  FGroupIndex = value < 0 ? 0 : value > 255 ? 255 : value;
  Changed();
}

void TMenuItem::SetImageIndex(Integer value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Changed();
}

void TMenuItem::SetRadioItem(bool value) {
  if (FRadioItem == value) return;
  FRadioItem = value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (FShortCut == value) return;
  FShortCut = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  if (FVisible == value) return;
  FVisible = value;
  Changed();
}

void TMenuItem::SetBreak(TMenuBreak value) {
  if (FBreak == value) return;
  FBreak = value;
  Changed();
}

void TMenuItem::SetSubMenuImages(TComponent* value) {
  if (FSubMenuImages == value) return;
  if (FSubMenuImages != nullptr) FSubMenuImages->RemoveFreeNotification(this);
  FSubMenuImages = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TMenuItem::SetBitmap(TBitmap* value) {
  // Copies the picture into the item's own bitmap, so the caller keeps value and the FBitmap
  // object stays the same.
  FBitmap->Assign(value);
  Changed();
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FSubMenuImages) FSubMenuImages = nullptr;
}

// ---- the action ----------------------------------------------------------------------------

TCustomAction* TMenuItem::LinkedAction() const { return As<TCustomAction>(FLink.GetAction()); }

void TMenuItem::SetAction(TBasicAction* value) {
  if (value == FLink.GetAction()) return;
  FLink.SetAction(value);
  // Makes the next ActionChanged treat the action as new; otherwise the properties would be
  // compared with what the previous action gave.
  FLinkedKnown = false;
  if (value != nullptr) ActionChanged();
}

void TMenuItem::ActionChanged() {
  TCustomAction* action = LinkedAction();
  if (action == nullptr) return;
  const TActionState now = TActionState::Of(action);
  // A property follows the action while the item still shows what the action last gave it; the
  // first time, everything is taken, except while the item is read: the file has set what it
  // stores, and the action fills in only what is still at its default.
  const TActionState was = FLinkedKnown ? FLinked : TActionState{};
  const bool all = !FLinkedKnown && !IsLoading();
  // Say the action gave "Open" and then changes to "Load": an item still showing "Open" follows,
  // one renamed to "Open file" keeps its text. The fields are set directly, so a single Changed at
  // the end covers them.
  if (all || FCaption == was.Caption) FCaption = now.Caption;
  if (all || FChecked == was.Checked) FChecked = now.Checked;
  if (all || FEnabled == was.Enabled) FEnabled = now.Enabled;
  if (all || FHint == was.Hint) FHint = now.Hint;
  if (all || FImageIndex == was.ImageIndex) FImageIndex = now.ImageIndex;
  if (all || FShortCut == was.ShortCut) FShortCut = now.ShortCut;
  if (all || FVisible == was.Visible) FVisible = now.Visible;
  if (all || FHelpContext == was.HelpContext) FHelpContext = now.HelpContext;
  FLinked = now;
  FLinkedKnown = true;
  Changed();
}

// Without an action the measure is the property's default, with one it is the action's present
// value. The methods below follow the same pattern, each with its own default, such as true for
// Enabled and Visible or -1 for ImageIndex.
bool TMenuItem::IsCaptionStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? !FCaption.empty() : FCaption != a->GetCaption();
}
bool TMenuItem::IsCheckedStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? FChecked : FChecked != a->GetChecked();
}
bool TMenuItem::IsEnabledStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? !FEnabled : FEnabled != a->GetEnabled();
}
bool TMenuItem::IsHintStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? !FHint.empty() : FHint != a->GetHint();
}
bool TMenuItem::IsImageIndexStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? FImageIndex != -1 : FImageIndex != a->GetImageIndex();
}
bool TMenuItem::IsShortCutStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? FShortCut != 0 : FShortCut != a->GetShortCut();
}
bool TMenuItem::IsVisibleStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? !FVisible : FVisible != a->GetVisible();
}
bool TMenuItem::IsHelpContextStored() const {
  const TCustomAction* a = LinkedAction();
  return a == nullptr ? FHelpContext != 0 : FHelpContext != a->GetHelpContext();
}
// An OnClick naming the action's OnExecute is the action's handler: the item has none of its own.
bool TMenuItem::HasOwnOnClick() const {
  // A method name alone is enough to count as a handler, even when nothing callable is assigned.
  if (!FOnClick.Assigned() && FOnClick.MethodName().empty()) return false;
  const TBasicAction* a = FLink.GetAction();
  return a == nullptr || FOnClick.MethodName().empty() ||
         FOnClick.MethodName() != a->GetOnExecute().MethodName();
}

bool TMenuItem::IsOnClickStored() const { return HasOwnOnClick(); }

void TMenuItem::Click() {
  if (!FEnabled) return;
  // With an action linked, the check mark is left to the action and does not toggle here.
  if (FAutoCheck && LinkedAction() == nullptr) SetChecked(!FChecked);
  TBasicAction* action = FLink.GetAction();
  if (action == nullptr || HasOwnOnClick()) {
    // Calls a copy, so the handler may replace FOnClick while it runs.
    if (auto handler = FOnClick) handler(this);
    return;
  }
  action->Execute();
}

// ---- form files ----------------------------------------------------------------------------

void TMenuItem::GetChildren(TGetChildProc proc, TComponent* root) {
  // By index: the callback may change the list.
  for (size_t i = 0; i < FItems.size(); ++i) proc(FItems[i]);
}

TComponent* TMenuItem::GetParentComponent() const {
  if (FParent == nullptr) return TComponent::GetParentComponent();
  // A top-level item names the menu as its parent, not the root item, which is never written.
  // ReadState does the reverse and puts such an item under the menu's root.
  if (FParent->FMenu != nullptr) return FParent->FMenu;
  return FParent;
}

void TMenuItem::ReadState(TReader* reader) {
  TComponent* parent = reader != nullptr ? reader->GetParent() : nullptr;
  // An item that already has a parent stays where it is; adding it again would throw in Insert.
  if (FParent == nullptr) {
    if (auto* menu = As<TMenu>(parent)) {
      menu->GetItems()->Add(this);
    } else if (auto* item = As<TMenuItem>(parent)) {
      item->Add(this);
    }
  }
  TComponent::ReadState(reader);
}

}  // namespace vcl
