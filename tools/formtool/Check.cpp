// formtool check FILE: reads the form as live components and prints their tree, or the error
// with its place in the file.
#include <cstdio>
#include <memory>

#include "Commands.h"

namespace formtool {

namespace {

void PrintTree(vcl::TComponent* component, vcl::TComponent* root, int depth) {
  const std::string name = component->GetName().empty() ? "" : component->GetName() + ": ";
  std::printf("%*s%s%s\n", depth * 2, "", name.c_str(), component->ClassName().c_str());
  component->GetChildren([root, depth](vcl::TComponent* child) { PrintTree(child, root, depth + 1); }, root);
}

}  // namespace

int Check(const Args& args) {
  if (args.size() != 1) return UsageError("check needs FILE");
  try {
    std::string note;
    std::unique_ptr<vcl::TComponent> form(LoadForm(ReadFile(args[0]), &note));
    if (!note.empty()) std::printf("note: %s\n", note.c_str());
    PrintTree(form.get(), form.get(), 0);
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
