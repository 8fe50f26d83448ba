// Kept properties put back among the written ones, each where the file had it.
#include <unordered_map>
#include <unordered_set>

#include "formfiles/FormStreamed.h"

namespace vcl::formfiles {

std::vector<FormProperty> MergeKept(const std::vector<FormProperty>& published,
                                    const std::vector<KeptProperty>& kept) {
  if (kept.empty()) return published;
  std::unordered_map<std::string, std::vector<size_t>> after;  // upper-case name -> kept ones after it
  std::unordered_set<std::string> overridden;
  for (size_t i = 0; i < kept.size(); ++i) {
    after[UpperCase(kept[i].After)].push_back(i);
    overridden.insert(UpperCase(kept[i].Prop.Name));
  }
  std::vector<bool> done(kept.size(), false);
  std::vector<FormProperty> out;
  out.reserve(published.size() + kept.size());
  // The kept ones that followed `name`, and the ones that followed those, in file order.
  auto follow = [&](const std::string& name) {
    std::vector<std::string> pending{UpperCase(name)};
    while (!pending.empty()) {
      const std::string key = std::move(pending.back());
      pending.pop_back();
      auto it = after.find(key);
      if (it == after.end()) continue;
      std::vector<size_t> list = std::move(it->second);
      after.erase(it);
      // Reversed onto the stack so that the first one's followers come before the second one.
      std::vector<std::string> next;
      for (size_t i : list) {
        if (done[i]) continue;
        done[i] = true;
        out.push_back(kept[i].Prop);
        next.push_back(UpperCase(kept[i].Prop.Name));
      }
      for (auto n = next.rbegin(); n != next.rend(); ++n) pending.push_back(*n);
    }
  };
  follow("");
  for (const FormProperty& prop : published) {
    if (overridden.count(UpperCase(prop.Name)) == 0) out.push_back(prop);
    follow(prop.Name);
  }
  for (size_t i = 0; i < kept.size(); ++i) {
    if (!done[i]) out.push_back(kept[i].Prop);
  }
  return out;
}

}  // namespace vcl::formfiles
