// formtool check FILE [--strict] [--ancestors DIR]: reads the form as live components and
// prints what the read kept that the platform does not know (notes, with their places in the
// file) and the tree of components; or the error with its place. --strict makes notes errors.
#include <cstdio>

#include "Commands.h"

namespace formtool {

namespace {

void PrintTree(vcl::TComponent* component, vcl::TComponent* root, int depth) {
  const std::string name = component->GetName().empty() ? "" : component->GetName() + ": ";
  std::printf("%*s%s%s%s\n", depth * 2, "", name.c_str(), component->ClassName().c_str(),
              component->IsPlaceholder() ? " (placeholder)" : "");
  vcl::GetFormChildren(component, root,
                       [root, depth](vcl::TComponent* child) { PrintTree(child, root, depth + 1); });
}

}  // namespace

// check -r DIR: each form's notes and errors (no trees), then a summary line.
int CheckAll(const std::string& folder, const std::vector<std::string>& ancestors, bool strict) {
  std::vector<std::string> files;
  if (!FormFilesUnder(folder, files)) return Failure(folder + ": not a folder");
  size_t failed = 0, notes = 0;
  for (const std::string& file : files) {
    try {
      const vcl::TDesignFormFile form = OpenForm(file, ancestors);
      for (const vcl::TFormNote& note : form.Notes) {
        std::fprintf(strict ? stderr : stdout, "%s: %s: %s\n", file.c_str(), strict ? "error" : "note",
                     DescribeNote(note).c_str());
      }
      notes += form.Notes.size();
      if (strict && !form.Notes.empty()) ++failed;
    } catch (const std::bad_alloc&) {
      std::fprintf(stderr, "formtool: %s: out of memory\n", file.c_str());
      ++failed;
    } catch (const vcl::Exception& e) {
      std::fprintf(stderr, "formtool: %s: %s\n", file.c_str(), e.Message().c_str());
      ++failed;
    }
  }
  std::printf("%zu forms: %zu read, %zu failed, %zu notes\n", files.size(), files.size() - failed, failed,
              notes);
  return failed == 0 ? 0 : 1;
}

int Check(const Args& given) {
  Args args = given;
  std::vector<std::string> ancestors;
  if (!TakeAncestors(args, ancestors)) return UsageError("--ancestors needs a folder");
  bool strict = false, recursive = false;
  while (!args.empty() && (args[0] == "--strict" || args[0] == "-r")) {
    (args[0] == "-r" ? recursive : strict) = true;
    args.erase(args.begin());
  }
  if (recursive)
    return args.size() == 1 ? CheckAll(args[0], ancestors, strict) : UsageError("check -r needs DIR");
  if (args.size() != 1) return UsageError("check needs FILE");
  try {
    const vcl::TDesignFormFile file = OpenForm(args[0], ancestors);
    for (const vcl::TFormNote& note : file.Notes) {
      std::fprintf(strict ? stderr : stdout, "%s: %s: %s\n", args[0].c_str(), strict ? "error" : "note",
                   DescribeNote(note).c_str());
    }
    if (strict && !file.Notes.empty()) return 1;
    PrintTree(file.Form.get(), file.Form.get(), 0);
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
