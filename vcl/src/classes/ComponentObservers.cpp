// Which owned components hear of inserts and removals. A broadcast passes over every component
// that could do nothing with it, so a form of N components is built and torn down in time
// linear in N rather than N squared.
#include <algorithm>
#include <typeinfo>

#include "vcl/Classes.h"

namespace vcl {

void class_detail::ComponentReachedListeningClass(TComponent* component) {
  component->FClassListens = true;
  component->UpdateObserving();
}

// The default Notification drops partners and passes the news to what the component owns:
// with neither, and a class that keeps the default, being told does nothing.
bool TComponent::MustHear() const {
  return FClassListens || !FClassChecked || !FComponents.empty() || !FFreeNotifies.empty();
}

void TComponent::UpdateObserving() {
  if (FOwner != nullptr) SetObserving(MustHear());
}

void TComponent::SetObserving(bool value) {
  if (FOwner == nullptr || value == FObserving) return;
  auto& observers = FOwner->FObservers;
  const auto at = observers.begin() + static_cast<std::ptrdiff_t>(FOwner->ObserverPosition(FOwnedOrder));
  if (value)
    observers.insert(at, this);
  else
    observers.erase(at);
  FObserving = value;
}

// Classes with metadata report an override as their construction begins. One without metadata
// of its own is seen only here, from outside, once it is built: its record is a base's, and
// it may override unseen, so it is heard.
void TComponent::CheckDynamicClass() {
  FClassChecked = true;
  const TClass cls = ClassType();
  if (!cls->DefaultNotification || cls->Type == nullptr || typeid(*this) != *cls->Type) FClassListens = true;
  UpdateObserving();
}

size_t TComponent::ObserverPosition(std::uint64_t order) const {
  const auto it = std::lower_bound(FObservers.begin(), FObservers.end(), order,
                                   [](const TComponent* c, std::uint64_t o) { return c->FOwnedOrder < o; });
  return static_cast<size_t>(it - FObservers.begin());
}

// In owned order. The next one is looked up by its number after each call, as a notified
// component may free others, gain children or free itself.
void TComponent::NotifyObservers(TComponent* component, TOperation operation) {
  size_t i = 0;
  while (i < FObservers.size()) {
    TComponent* observer = FObservers[i];
    const std::uint64_t order = observer->FOwnedOrder;
    // The one being inserted may still be inside its constructor, not yet of its own class.
    if (!observer->FClassChecked && observer != component) observer->CheckDynamicClass();
    if (observer->FObserving) observer->Notification(component, operation);
    i = (i < FObservers.size() && FObservers[i]->FOwnedOrder == order) ? i + 1 : ObserverPosition(order + 1);
  }
}

}  // namespace vcl
