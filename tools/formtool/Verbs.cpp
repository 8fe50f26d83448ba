// formtool verbs FILE COMPONENT: the captions of the component editor's verbs.
// formtool verb FILE COMPONENT INDEX [--answer TEXT] [-o OUT]: runs one verb on the form in
// design mode, answers its dialog with TEXT (or cancels it), and saves the form atomically to
// OUT, or over FILE, in the format FILE had. A verb that fails leaves every file as it was.
#include <cstdio>
#include <memory>
#include <optional>

#include "Commands.h"
#include "groupdeck/design/Register.h"
#include "vcl/DsgnIntf.h"
#include "vcl/Forms.h"

namespace formtool {

namespace {

// A non-negative decimal index; anything else is a usage error.
std::optional<vcl::Integer> ParseIndex(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  vcl::Integer value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int Verbs(const Args& args) {
  if (args.size() != 2) return UsageError("verbs needs FILE COMPONENT");
  try {
    const vcl::TDesignFormFile file = OpenForm(args[0]);
    const std::vector<vcl::String> verbs = vcl::DesignVerbs(file.Form.get(), args[1]);
    if (verbs.empty()) std::printf("%s has no verbs\n", args[1].c_str());
    for (size_t i = 0; i < verbs.size(); ++i) std::printf("%zu %s\n", i, verbs[i].c_str());
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

int Verb(const Args& given) {
  Args args = given;
  std::vector<std::string> ancestors;
  if (!TakeAncestors(args, ancestors)) return UsageError("--ancestors needs a folder");
  std::vector<std::string> positional;
  std::optional<vcl::String> answer;
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--answer" || args[i] == "-o") {
      if (i + 1 >= args.size()) return UsageError(args[i] + " needs a value");
      (args[i] == "-o" ? out : answer.emplace()) = args[i + 1];
      ++i;
    } else if (args[i].rfind("-", 0) == 0) {
      return UsageError("unknown option '" + args[i] + "'");
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 3) return UsageError("verb needs FILE COMPONENT INDEX");
  const std::optional<vcl::Integer> index = ParseIndex(positional[2]);
  if (!index) return UsageError("verb index '" + positional[2] + "' is not a number");
  const std::string& path = positional[0];
  try {
    const vcl::TDesignFormFile file = OpenForm(path, ancestors);
    const std::vector<vcl::String> verbs = vcl::DesignVerbs(file.Form.get(), positional[1]);
    const vcl::TVerbRun run = vcl::RunDesignVerb(file.Form.get(), positional[1], *index, answer);
    if (!run.Ran) return Failure(path + ": " + run.Error);
    // Silence would let the user think the answer went somewhere.
    if (answer && run.Asked.empty()) {
      const vcl::String caption = *index < static_cast<vcl::Integer>(verbs.size()) ? verbs[*index] : "";
      std::fprintf(stderr, "formtool: verb %d (%s) opened no dialog: --answer '%s' was not used\n", *index,
                   caption.c_str(), answer->c_str());
    }
    vcl::SaveDesignFormFile(file, out);
  } catch (const vcl::Exception& e) {
    return Failure(path + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
