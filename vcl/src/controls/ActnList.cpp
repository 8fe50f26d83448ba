// Actions and action lists: the links that let clients follow an action, execution and update
// through the list, and the list as a component of the form holding its actions.
#include "vcl/ActnList.h"

#include "controls/PublishedTables.h"

namespace vcl {

// Keeps actions, the clients that follow them and the lists that group them pointing at each
// other. Each bond has two sides, a pointer in the link or action and an entry in the other side's
// vector, and SetAction and SetActionList change both together; the destructors go through them
// too. Most property setters drop an equal value, store a new one and call Change, which reaches
// the clients through their links. Execution runs from the state check through the list's handler
// to the action's own handler, and updating takes the same path.
VCL_DEFINE_CLASS(TBasicAction, TComponent, nullptr, nullptr)
VCL_DEFINE_CLASS(TContainedAction, TBasicAction, nullptr, nullptr)
VCL_DEFINE_CLASS(TCustomAction, TContainedAction, ComponentFactory<TCustomAction>, &detail::ActionProps)
VCL_DEFINE_CLASS(TAction, TCustomAction, ComponentFactory<TAction>, &detail::ActionProps)
VCL_DEFINE_CLASS(TCustomActionList, TComponent, nullptr, nullptr)
VCL_DEFINE_CLASS(TActionList, TCustomActionList, ComponentFactory<TActionList>, &detail::ActionListProps)

// ---- links ---------------------------------------------------------------------------------

TActionLink::TActionLink(TComponent* client, std::function<void()> changed)
    : FClient(client), FChanged(std::move(changed)) {}

// Leaving through SetAction takes this link out of the action's FLinks, so a later Change cannot
// call a destroyed link.
TActionLink::~TActionLink() { SetAction(nullptr); }

void TActionLink::SetAction(TBasicAction* action) {
  if (FAction == action) return;
  // The old action is left before FAction is overwritten, since FAction is the way to the vector
  // that holds this link.
  if (FAction != nullptr) EraseOnce(FAction->FLinks, this);
  FAction = action;
  if (action != nullptr) action->FLinks.push_back(this);
}

// ---- TBasicAction ------------------------------------------------------------------------

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
  // The clients forget the action (and keep the caption and state it gave them).
  while (!FLinks.empty()) FLinks.back()->SetAction(nullptr);
}

void TBasicAction::SetOnExecute(const TNotifyEvent& e) {
  // Unlike the property setters there is no equality test: assigning the same handler again still
  // notifies the clients.
  FOnExecute = e;
  Change();
}

void TBasicAction::Change() {
  // A client's handler may unlink itself: walk a copy.
  const std::vector<TActionLink*> links = FLinks;
  for (TActionLink* link : links) {
    // A link destroyed by an earlier handler has erased itself from FLinks, so its pointer in the
    // copy is only compared and not followed. Links added during the walk are not in the copy and
    // hear of the next change.
    if (std::find(FLinks.begin(), FLinks.end(), link) != FLinks.end()) link->Changed();
  }
}

bool TBasicAction::Execute() {
  // False means that no handler ran, so a caller can tell an action with nothing attached from one
  // that did its work.
  if (!FOnExecute.Assigned()) return false;
  FOnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!FOnUpdate.Assigned()) return false;
  FOnUpdate(this);
  return true;
}

// ---- TContainedAction --------------------------------------------------------------------

TContainedAction::TContainedAction(TComponent* owner) : TBasicAction(owner) {}

TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TCustomActionList* list) {
  if (FActionList == list) return;
  if (FActionList != nullptr) EraseOnce(FActionList->FActions, this);
  FActionList = list;
  // The action goes to the end, so moving it to another list makes it the last there, and those
  // behind it in the old list move down one index.
  if (list != nullptr) list->FActions.push_back(this);
}

void TContainedAction::SetCategory(const String& value) {
  if (FCategory == value) return;
  FCategory = value;
  Change();
}

Integer TContainedAction::GetIndex() const {
  return FActionList != nullptr ? FActionList->IndexOfAction(this) : -1;
}

// The list's OnExecute sees the action first and may handle it instead.
bool TContainedAction::Execute() {
  // Execution needs asNormal, while Update below is stopped by asSuspended alone. In
  // asSuspendedEnabled an action therefore still updates but does not execute.
  if (FActionList != nullptr && FActionList->GetState() != asNormal) return false;
  if (FActionList != nullptr && FActionList->GetOnExecute().Assigned()) {
    // Starts false, so a list handler that leaves it alone lets the action's own OnExecute run as
    // well.
    bool handled = false;
    FActionList->GetOnExecute()(this, handled);
    if (handled) return true;
  }
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (FActionList != nullptr && FActionList->GetState() == asSuspended) return false;
  if (FActionList != nullptr && FActionList->GetOnUpdate().Assigned()) {
    bool handled = false;
    FActionList->GetOnUpdate()(this, handled);
    if (handled) return true;
  }
  return TBasicAction::Update();
}

TComponent* TContainedAction::GetParentComponent() const {
  return FActionList != nullptr ? FActionList : TBasicAction::GetParentComponent();
}

void TContainedAction::ReadState(TReader* reader) {
  // The list is joined before the inherited read, so anything that read sets off already finds the
  // action in its list. A parent that is not an action list leaves the membership as it was.
  if (auto* list = As<TCustomActionList>(reader != nullptr ? reader->GetParent() : nullptr))
    SetActionList(list);
  TBasicAction::ReadState(reader);
}

// ---- TCustomAction -----------------------------------------------------------------------

TCustomAction::TCustomAction(TComponent* owner) : TContainedAction(owner) {}

void TCustomAction::SetCaption(const String& value) {
  // The equality test also ends a round trip: a client that writes the same value back while
  // handling Changed causes no second Change.
  if (FCaption == value) return;
  FCaption = value;
  Change();
}

void TCustomAction::SetChecked(bool value) {
  if (FChecked == value) return;
  // Stored before the group is walked. With A checked in group 2, checking B sets B, then A is
  // unchecked and tells its clients, and B's clients are told last. The nested call passes false,
  // so it does not walk the group again. Group 0 means no group, and unchecking an action leaves
  // the others alone.
  FChecked = value;
  // A group: one checked action among the list's actions of the same group.
  if (value && FGroupIndex > 0 && GetActionList() != nullptr) {
    // The count is read on each turn because unchecking another action runs its clients' handlers,
    // which may change the list.
    for (Integer i = 0; i < GetActionList()->GetActionCount(); ++i) {
      auto* other = As<TCustomAction>(GetActionList()->GetAction(i));
      if (other != nullptr && other != this && other->FGroupIndex == FGroupIndex) other->SetChecked(false);
    }
  }
  Change();
}

void TCustomAction::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Change();
}

void TCustomAction::SetHint(const String& value) {
  if (FHint == value) return;
  FHint = value;
  Change();
}

void TCustomAction::SetImageIndex(Integer value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Change();
}

void TCustomAction::SetShortCut(TShortCut value) {
  if (FShortCut == value) return;
  FShortCut = value;
  Change();
}

void TCustomAction::SetVisible(bool value) {
  if (FVisible == value) return;
  FVisible = value;
  Change();
}

void TCustomAction::SetGroupIndex(Integer value) {
  // Clamped before the comparison, so -3 on an action already in group 0 counts as no change.
  value = value < 0 ? 0 : value;
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  Change();  // speed buttons follow the group
}

bool TCustomAction::Execute() {
  Update();  // the program decides the state first, as before any use
  if (!FEnabled) return false;
  // Toggled ahead of the handlers, so OnExecute sees the new Checked value.
  if (FAutoCheck) SetChecked(!FChecked);
  return TContainedAction::Execute();
}

TActionState TActionState::Of(const TCustomAction* a) {
  TActionState s;
  s.Caption = a->GetCaption();
  s.Hint = a->GetHint();
  s.Checked = a->GetChecked();
  s.Enabled = a->GetEnabled();
  s.Visible = a->GetVisible();
  s.ImageIndex = a->GetImageIndex();
  s.GroupIndex = a->GetGroupIndex();
  s.ShortCut = a->GetShortCut();
  s.HelpContext = a->GetHelpContext();
  return s;
}

// ---- TCustomActionList -------------------------------------------------------------------

TCustomActionList::TCustomActionList(TComponent* owner) : TComponent(owner) {}

TCustomActionList::~TCustomActionList() {
  while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
  // Withdraws the request for a free notification, so the images do not notify a destroyed list.
  SetImages(nullptr);
}

Integer TCustomActionList::IndexOfAction(const TContainedAction* action) const {
  for (size_t i = 0; i < FActions.size(); ++i) {
    if (FActions[i] == action) return static_cast<Integer>(i);
  }
  return -1;
}

bool TCustomActionList::IsShortCut(TShortCut shortCut) {
  // 0 stands for no shortcut; without this test it would match the first action that has none.
  if (shortCut == 0 || FState != asNormal) return false;
  for (TContainedAction* contained : FActions) {
    auto* action = As<TCustomAction>(contained);
    if (action == nullptr || action->GetShortCut() != shortCut) continue;
    action->Update();
    // A disabled action takes its shortcut and does nothing, so it reaches no other command.
    if (action->GetEnabled()) action->Execute();
    // The first match ends the search, even when later actions share the shortcut. It also means
    // the loop does not step on after handlers that may have changed FActions.
    return true;
  }
  return false;
}

void TCustomActionList::UpdateActions() {
  const std::vector<TContainedAction*> actions = FActions;
  for (TContainedAction* action : actions) action->Update();
}

void TCustomActionList::SetImages(TComponent* value) {
  if (FImages == value) return;
  if (FImages != nullptr) FImages->RemoveFreeNotification(this);
  FImages = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TCustomActionList::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // The component is already going away, so the pointer is just cleared, without SetImages and its
  // RemoveFreeNotification call.
  if (operation == opRemove && component == FImages) FImages = nullptr;
}

void TCustomActionList::GetChildren(TGetChildProc proc, TComponent* root) {
  // The actions the form owns, in the list's order (the callback may change the list).
  for (size_t i = 0; i < FActions.size(); ++i) {
    // Actions in the list with another owner are skipped, as they do not belong to the root being
    // walked.
    if (FActions[i]->GetOwner() == root) proc(FActions[i]);
  }
}

}  // namespace vcl
