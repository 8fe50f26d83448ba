// The links from a control to the label that names it. Kept beside the controls instead of in
// them, so a control carries nothing for screen readers until a link is made.
#include <unordered_map>

#include "vcl/Accessibility.h"
#include "vcl/Controls.h"

namespace vcl {

namespace {

struct Link {
  TAliveCheck control;
  TControl* label;
  TAliveCheck labelAlive;
};

std::unordered_map<const TControl*, Link>& Links() {
  static auto* links = new std::unordered_map<const TControl*, Link>;
  return *links;
}

}  // namespace

void SetAccessibleLabel(TControl* control, TControl* label) {
  if (control == nullptr) return;
  auto& links = Links();
  // Links of freed controls go whenever one is made, so the table never outgrows the live ones.
  std::erase_if(links, [](const auto& entry) { return !entry.second.control.Alive(); });
  links.erase(control);
  if (label != nullptr) links.emplace(control, Link{TAliveCheck(control), label, TAliveCheck(label)});
}

TControl* GetAccessibleLabel(const TControl* control) {
  auto& links = Links();
  auto it = links.find(control);
  if (it == links.end()) return nullptr;
  const Link& link = it->second;
  // A control made later at a freed one's address must not inherit its label.
  if (!link.control.Alive() || !link.labelAlive.Alive()) return nullptr;
  return link.label;
}

}  // namespace vcl
