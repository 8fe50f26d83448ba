// The group list and the rules for the active group. Every change of the active group goes
// through SetActiveGroupIndex.
#include <algorithm>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

TDeckPage* TCustomGroupDeck::GetGroup(Integer index) const {
  if (index < 0 || index >= GetGroupCount()) return nullptr;
  return static_cast<TDeckPage*>(FGroups->Get(index));
}

Integer TCustomGroupDeck::GetGroupCount() const { return FGroups->Count(); }

Integer TCustomGroupDeck::GroupIndexOf(const TDeckPage* page) const {
  const Integer known = page->FGroupIndex;
  if (known >= 0 && known < FGroups->Count() && FGroups->Get(known) == page) return known;
  page->FGroupIndex = FGroups->IndexOf(page);
  return page->FGroupIndex;
}

void TCustomGroupDeck::AppendGroup(TDeckPage* page) {
  FGroups->Add(page);
  page->FGroupIndex = FGroups->Count() - 1;
  if (page->FListedIn != nullptr && page->FListedIn != this) {
    page->FListedIn->FMayShowExact = false;  // it no longer hears of this page's changes
    FMayShowExact = false;
  }
  page->FListedIn = this;
  if (page->GetVisible()) NoteMayShow(page);
}

void TCustomGroupDeck::UnlistGroup(TDeckPage* page) {
  if (page->FListedIn != this) return;
  page->FListedIn = nullptr;
  if (!page->FMayShow) return;
  page->FMayShow = false;
  std::erase(FMayShow, page);
}

void TCustomGroupDeck::NoteMayShow(TDeckPage* page) {
  if (page->FMayShow) return;
  page->FMayShow = true;
  FMayShow.push_back(page);
}

Integer TCustomGroupDeck::NextGroupToRebuild(Integer from) {
  if (!FMayShowExact) return from;
  const Integer count = GetGroupCount();
  Integer next = FActiveGroupIndex >= from && FActiveGroupIndex < count ? FActiveGroupIndex : count;
  for (std::size_t k = 0; k < FMayShow.size();) {
    TDeckPage* page = FMayShow[k];
    if (!page->GetVisible()) {  // it comes back through VisibleChanging before it shows
      page->FMayShow = false;
      FMayShow[k] = FMayShow.back();
      FMayShow.pop_back();
      continue;
    }
    const Integer index = GroupIndexOf(page);
    if (index >= from && index < next) next = index;
    ++k;
  }
  return next;
}

void TCustomGroupDeck::RenumberGroups(Integer from) {
  for (Integer i = std::max<Integer>(from, 0); i < FGroups->Count(); ++i) {
    static_cast<TDeckPage*>(FGroups->Get(i))->FGroupIndex = i;
  }
}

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
  AppendGroup(page);
  page->SetCaption("Group" + IntToStr(GetGroupCount()));
  if (FActiveGroupIndex == -1) FActiveGroupIndex = 0;
  const Integer result = GroupIndexOf(page);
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
  UnlistGroup(page);
  RenumberGroups(index);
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
  RenumberGroups(index);
  ActivateAfterRemoval(index);
}

void TCustomGroupDeck::MoveGroup(Integer index1, Integer index2) {
  const Integer saved = FActiveGroupIndex;
  FActiveGroupIndex = -1;
  try {
    FGroups->Exchange(index1, index2);
    static_cast<TDeckPage*>(FGroups->Get(index1))->FGroupIndex = index1;
    static_cast<TDeckPage*>(FGroups->Get(index2))->FGroupIndex = index2;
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
  // The pages skipped are hidden and not active: nothing would be done to them.
  for (Integer i = NextGroupToRebuild(0); i < GetGroupCount(); i = NextGroupToRebuild(i + 1)) {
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
