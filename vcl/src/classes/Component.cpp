// TPersistent, TComponent (ownership, names, notifications, state) and the reader/writer bases.
#include <algorithm>

#include "ListError.h"

namespace vcl {

VCL_DEFINE_CLASS(TPersistent, TObject, nullptr, nullptr)
VCL_DEFINE_CLASS(TComponent, TPersistent, ComponentFactory<TComponent>, nullptr)

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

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
  Destroying();
  // Partners learn of the destruction; each link is dropped on both sides first, so a partner
  // whose Notification does not reach the inherited one keeps no dangling pointer.
  while (!freeNotifies_.empty()) {
    TComponent* partner = freeNotifies_.back();
    freeNotifies_.pop_back();
    EraseOne(partner->freeNotifies_, this);
    partner->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::SetName(const String& name) {
  if (name_ == name) return;
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("Component name \"" + name + "\" is not a valid identifier");
  }
  if (owner_ != nullptr && !SameText(name_, name) && owner_->FindComponent(name) != nullptr) {
    throw EComponentError("A component named " + name + " already exists");
  }
  if (owner_ != nullptr && !name_.empty()) owner_->names_.erase(UpperCase(name_));
  name_ = name;
  if (owner_ != nullptr && !name_.empty()) owner_->names_[UpperCase(name_)] = this;
}

TComponent* TComponent::GetComponent(Integer index) const {
  if (index < 0 || index >= GetComponentCount()) classes_detail::ListIndexError(index);
  return components_[static_cast<size_t>(index)];
}

Integer TComponent::GetComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->components_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<Integer>(it - list.begin());
}

TComponent* TComponent::FindComponent(const String& name) const {
  if (name.empty()) return nullptr;
  const auto it = names_.find(UpperCase(name));
  return it == names_.end() ? nullptr : it->second;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr || component->owner_ == this) return;
  if (!component->name_.empty() && FindComponent(component->name_) != nullptr) {
    throw EComponentError("A component named " + component->name_ + " already exists");
  }
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  Insert(component);
  if (IsDesigning()) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) return;
  Notification(component, opRemove);
  Remove(component);
}

// Last to first; each leaves the list (and so forgets its owner) before it is freed, as the
// classic library does, so the owner being destroyed is not notified of each one.
void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* component = components_.back();
    Remove(component);
    delete component;
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) != freeNotifies_.end()) return;
  freeNotifies_.push_back(component);
  component->FreeNotification(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  EraseOne(freeNotifies_, component);
  EraseOne(component->freeNotifies_, this);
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

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::SetDesigning(bool value, bool setChildren) {
  SetComponentStateFlag(csDesigning, value);
  if (!setChildren) return;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SetDesigning(value, true);
}

void TComponent::SetLoading(bool value) { SetComponentStateFlag(csLoading, value); }

void TComponent::SetComponentStateFlag(TComponentStateItem item, bool value) {
  if (value)
    state_.Include(item);
  else
    state_.Exclude(item);
}

// The owner hears first, then (through this default) every component it owns, in list order.
// Indexes are re-read each step: a notified component may free another.
void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component != nullptr) RemoveFreeNotification(component);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Notification(component, operation);
}

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Destroying();
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
  if (!component->name_.empty()) names_[UpperCase(component->name_)] = component;
}

void TComponent::Remove(TComponent* component) {
  const auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
  if (!component->name_.empty()) names_.erase(UpperCase(component->name_));
}

}  // namespace vcl
