// The group list and the rules for the active group. Every change of the active group goes
// through SetActiveGroupIndex.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

TDeckPage* TCustomGroupDeck::GetGroup(Integer index) const {
  if (index < 0 || index >= GetGroupCount()) return nullptr;
  return static_cast<TDeckPage*>(FGroups->Get(index));
}

Integer TCustomGroupDeck::GetGroupCount() const { return FGroups->Count(); }

void TCustomGroupDeck::SetActiveGroupIndex(Integer value) {
  try {
    if (value == FActiveGroupIndex) return;
    // The stored index is checked once the whole form has been read (Loaded).
    if (IsLoading()) {
      FActiveGroupIndex = value;
      return;
    }
    const bool valid = value >= 0 && value < GetGroupCount();
    if (valid && !GetGroup(value)->GetEnabled() && !IsDesigning()) return;
    FPrevGroupIndex = FActiveGroupIndex;
    FActiveGroupIndex = valid ? value : 0;
    const TAliveCheck alive(this);
    if (FOnChangeActiveGroup.Assigned()) {
      const TNotifyEvent handler = FOnChangeActiveGroup;  // it may free the deck and its event
      handler(this);
      if (!alive.Alive()) return;
    }
    Repaint();  // runs the slide when one is pending
  } catch (...) {
    throw EdeckException("Error SetActiveGroupIndex");
  }
}

Integer TCustomGroupDeck::AddGroup() {
  auto* page = new TDeckPage(this);  // owned by the deck, freed with it or by DeleteGroup
  FGroups->Add(page);
  page->SetCaption("Group" + IntToStr(GetGroupCount()));
  if (FActiveGroupIndex == -1) FActiveGroupIndex = 0;
  const Integer result = FGroups->IndexOf(page);
  const TAliveCheck alive(this);
  RebuildGroups();
  if (alive.Alive()) Repaint();
  return result;
}

void TCustomGroupDeck::DeleteGroup(TDeckPage* page) {
  const Integer index = FGroups->IndexOf(page);
  // A page that is not ours is left alone: the list's index error goes to the caller before
  // anything is freed. Ours leaves the list before it goes, so nothing meets it half-destroyed.
  FGroups->Delete(index);
  delete page;  // its free notification finds it no longer listed
  ActivateAfterRemoval(index);
}

void TCustomGroupDeck::ActivateAfterRemoval(Integer index) {
  FActiveGroupIndex = -1;
  const TAliveCheck alive(this);
  const Integer count = GetGroupCount();
  if (index < count) {
    SetActiveGroupIndex(index);
  } else if (index > 0 && index - 1 < count) {
    SetActiveGroupIndex(index - 1);
  }
  if (alive.Alive()) RebuildGroups();  // show the new active page at once
}

void TCustomGroupDeck::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove || FGroups == nullptr || IsDestroying()) return;
  // A page freed directly, not through DeleteGroup: it leaves the list the same way, so that
  // nothing reads it afterwards.
  const Integer index = FGroups->IndexOf(component);
  if (index < 0) return;
  FGroups->Delete(index);
  ActivateAfterRemoval(index);
}

void TCustomGroupDeck::MoveGroup(Integer index1, Integer index2) {
  const Integer saved = FActiveGroupIndex;
  FActiveGroupIndex = -1;
  try {
    FGroups->Exchange(index1, index2);
  } catch (...) {
    FActiveGroupIndex = saved;  // a failed exchange leaves the activation as it was
    throw;
  }
  const TAliveCheck alive(this);
  SetActiveGroupIndex(saved);
  if (alive.Alive()) RebuildGroups();  // show the new active page at once
}

void TCustomGroupDeck::SetEnabledPage(TDeckPage* page) {
  const Integer active = FActiveGroupIndex;
  if (page == nullptr || GetGroup(active) != page) return;  // only the active page matters
  const Integer count = GetGroupCount();
  for (Integer i = active; i < count; ++i) {
    if (GetGroup(i)->GetEnabled()) {
      SetActiveGroupIndex(i);
      return;
    }
  }
  for (Integer i = active - 1; i >= 0; --i) {
    if (GetGroup(i)->GetEnabled()) {
      SetActiveGroupIndex(i);
      return;
    }
  }
  // No group is enabled: the disabled page stays active.
}

void TCustomGroupDeck::RebuildGroups() {
  if (FGroups == nullptr || FGroups->Count() == 0) return;
  const TAliveCheck alive(this);
  Realign();  // a page's OnResize may free the deck
  if (!alive.Alive()) return;
  for (Integer i = 0; i < GetGroupCount(); ++i) {
    TDeckPage* page = GetGroup(i);
    if (i == FActiveGroupIndex) {
      page->BringToFront();
      page->SetVisible(true);
    } else if (page->GetVisible()) {  // hiding a hidden page does nothing: skip the call
      page->SetVisible(false);
    }
  }
}

void TCustomGroupDeck::ShowControl(TControl* control) {
  for (Integer i = 0; i < GetGroupCount(); ++i) {
    if (GetGroup(i) == control) {
      SetActiveGroupIndex(i);
      return;
    }
  }
  inherited::ShowControl(control);
}

}  // namespace groupdeck
