// TPersistent, TComponent (ownership, names, notifications, state) and the reader/writer bases.
#include <algorithm>
#include <iterator>

#include "ListError.h"
#include "formfiles/FormStreamed.h"

namespace vcl {

// Keeps a tree of components in which an owner frees what it owns, finds it by name and passes
// notices down to it. Two kinds of link run between components: ownership, held in FComponents and
// FOwner, and free-notification, held in FFreeNotifies on both sides. InsertComponent and
// RemoveComponent check and notify, while Insert and Remove only change the lists, the name index
// and the observing state. FNames is keyed by the upper-case name and must change together with
// FName and the owner. Destruction marks the whole tree first, then tells partners, frees the
// owned components and leaves the owner.
VCL_DEFINE_CLASS(TPersistent, TObject, nullptr, nullptr)
VCL_DEFINE_CLASS(TComponent, TPersistent, ComponentFactory<TComponent>, nullptr)

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

// "Button1" passes; "1Button" and the empty string do not, so SetName lets the empty name through
// by a test of its own.
bool IsValidIdent(const String& name) {
  if (name.empty() || !IsIdentStart(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(), IsIdentChar);
}

void EraseOne(std::vector<TComponent*>& list, const TComponent* item) {
  const auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// ---- TPersistent ------------------------------------------------------------------------------

void TPersistent::Assign(TPersistent* source) {
  // The source is asked to do the copying, so a class can support new destinations by refining
  // AssignTo; where nothing does, the inherited AssignTo raises EConvertError.
  if (source != nullptr) {
    source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* dest) {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " +
                      (dest ? dest->ClassName() : String("nil")));
}

// ---- TComponent -------------------------------------------------------------------------------

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Marks this component and all it owns before any partner hears of it, so a Notification that
  // looks at the state already finds csDestroying.
  Destroying();
  SetComponentStateFlag(csDesigning, false);  // it no longer counts among the designing ones
  // Partners learn of the destruction; each link is dropped on both sides first, so a partner
  // whose Notification does not reach the inherited one keeps no dangling pointer.
  while (!FFreeNotifies.empty()) {
    // The back is read afresh each turn because a partner's Notification may itself change this
    // list.
    TComponent* partner = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    EraseOne(partner->FFreeNotifies, this);
    partner->UpdateObserving();
    partner->Notification(this, opRemove);
  }
  DestroyComponents();
  // Skipped when the owner is doing the freeing, since DestroyComponents has already cleared
  // FOwner through Remove.
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
  ForgetNesting();
}

// A nested component and the one it is nested in forget each other when either goes.
void TComponent::ForgetNesting() {
  if (!FStreamed) return;
  if (TComponent* container = FStreamed->NestedIn; container != nullptr && container->FStreamed) {
    EraseOne(container->FStreamed->Nested, this);
  }
  for (TComponent* nested : FStreamed->Nested) {
    if (nested->FStreamed) nested->FStreamed->NestedIn = nullptr;
  }
  FStreamed->Nested.clear();
  FStreamed->NestedIn = nullptr;
}

TComponent* TComponent::GetParentComponent() const { return FStreamed ? FStreamed->NestedIn : nullptr; }

// The record is made on first use. Code that only looks tests FStreamed instead of calling this,
// so a component that needs no record gets none.
formfiles::StreamedRecord& TComponent::Streamed() {
  if (!FStreamed) FStreamed = std::make_unique<formfiles::StreamedRecord>();
  return *FStreamed;
}

bool TComponent::IsPlaceholder() const { return FStreamed && FStreamed->Placeholder; }

void TComponent::SetName(const String& name) {
  if (FName == name) return;
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("Component name \"" + name + "\" is not a valid identifier");
  }
  // A change of case alone passes: going from "button1" to "Button1", FindComponent would find
  // this very component and refuse the name.
  if (FOwner != nullptr && !SameText(FName, name) && FOwner->FindComponent(name) != nullptr) {
    throw EComponentError("A component named " + name + " already exists");
  }
  // The old key must go while FName still holds it; afterwards the entry could not be found and
  // would keep answering to the old name.
  if (FOwner != nullptr && !FName.empty()) FOwner->FNames.erase(UpperCase(FName));
  FName = name;
  if (FOwner != nullptr && !FName.empty()) FOwner->FNames[UpperCase(FName)] = this;
}

TComponent* TComponent::GetComponent(Integer index) const {
  if (index < 0 || index >= GetComponentCount()) classes_detail::ListIndexError(index);
  return FComponents[static_cast<size_t>(index)];
}

Integer TComponent::GetComponentIndex() const {
  if (FOwner == nullptr) return -1;
  const auto& list = FOwner->FComponents;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<Integer>(it - list.begin());
}

TComponent* TComponent::FindComponent(const String& name) const {
  if (name.empty()) return nullptr;
  const auto it = FNames.find(UpperCase(name));
  return it == FNames.end() ? nullptr : it->second;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr || component->FOwner == this) return;
  // Checked before the old owner is left, so a clash raises the error with the component still
  // where it was.
  if (!component->FName.empty() && FindComponent(component->FName) != nullptr) {
    throw EComponentError("A component named " + component->FName + " already exists");
  }
  if (component->FOwner != nullptr) component->FOwner->RemoveComponent(component);
  Insert(component);
  if (IsDesigning()) component->SetDesigning(true);
  // Sent after Insert, as RemoveComponent sends its notice before Remove: in both cases the
  // component is in the list, with its owner set, while others hear of it.
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->FOwner != this) return;
  Notification(component, opRemove);
  Remove(component);
}

// Last to first; each leaves the list (and so forgets its owner) before it is freed, as the
// classic library does, so the owner being destroyed is not notified of each one.
void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* component = FComponents.back();
    Remove(component);
    delete component;
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  // This test also ends the mutual call below. A lists B and calls B; B lists A and calls A back;
  // A finds B already listed and returns.
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) != FFreeNotifies.end()) return;
  FFreeNotifies.push_back(component);
  UpdateObserving();
  component->FreeNotification(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  EraseOne(FFreeNotifies, component);
  EraseOne(component->FFreeNotifies, this);
  UpdateObserving();
  component->UpdateObserving();
}

void TComponent::ReadState(TReader* reader) {
  if (reader != nullptr) reader->ReadData(this);
}

void TComponent::WriteState(TWriter* writer) {
  if (writer != nullptr) writer->WriteData(this);
}

void TComponent::GetChildren(TGetChildProc proc, TComponent* root) {}

TComponent* TComponent::GetChildOwner() { return nullptr; }

TComponent* TComponent::GetChildParent() { return this; }

// May clear the flag directly because only csDesigning is counted; a change to that one has to go
// through SetComponentStateFlag.
void TComponent::Loaded() { FState.Exclude(csLoading); }

void TComponent::SetDesigning(bool value, bool setChildren) {
  SetComponentStateFlag(csDesigning, value);
  if (!setChildren) return;
  for (size_t i = 0; i < FComponents.size(); ++i) FComponents[i]->SetDesigning(value, true);
}

void TComponent::SetLoading(bool value) { SetComponentStateFlag(csLoading, value); }

namespace {
std::size_t gDesigningComponents = 0;  // components whose state holds csDesigning
}  // namespace

bool AnyComponentDesigning() { return gDesigningComponents != 0; }

void TComponent::SetComponentStateFlag(TComponentStateItem item, bool value) {
  // Only a real change moves the count, so setting the flag twice counts once and clearing it when
  // absent, as the destructor may do, cannot take the count below zero.
  if (item == csDesigning && FState.Contains(csDesigning) != value) {
    if (value)
      ++gDesigningComponents;
    else
      --gDesigningComponents;
  }
  if (value)
    FState.Include(item);
  else
    FState.Exclude(item);
}

// The owner hears first, then (through this default) every component it owns, in list order;
// those that could do nothing with it are passed over (ComponentObservers.cpp).
void TComponent::Notification(TComponent* component, TOperation operation) {
  // Any removal drops the link, not just destruction: a component taken out by RemoveComponent
  // also loses its free-notification link with the former owner.
  if (operation == opRemove && component != nullptr) RemoveFreeNotification(component);
  NotifyObservers(component, operation);
}

void TComponent::Destroying() {
  // Ends the repeat call that each owned component's destructor makes after its owner has already
  // marked it.
  if (FState.Contains(csDestroying)) return;
  FState.Include(csDestroying);
  for (size_t i = 0; i < FComponents.size(); ++i) FComponents[i]->Destroying();
}

// Neither checks for a duplicate name nor detaches from an earlier owner; InsertComponent does
// both first. Without that, a second "Edit1" would take over the first one's entry in FNames.
void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
  if (!component->FName.empty()) FNames[UpperCase(component->FName)] = component;
  // Remove never lowers the counter, so a later arrival has a higher number than all those before
  // it, even when some have left.
  component->FOwnedOrder = ++FInsertions;
  // Possibly still inside its constructor: its class is checked once it has one.
  component->FClassChecked = false;
  component->UpdateObserving();
  UpdateObserving();
}

void TComponent::Remove(TComponent* component) {
  // A component that is not in the list leaves everything as it is, its owner included.
  if (!EraseOnce(FComponents, component)) return;
  component->SetObserving(false);
  component->FOwner = nullptr;
  if (!component->FName.empty()) FNames.erase(UpperCase(component->FName));
  UpdateObserving();
}

}  // namespace vcl
