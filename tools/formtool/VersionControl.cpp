// formtool's commands for forms under version control:
//   diff A B [--text]             components added, removed, moved and properties changed (exit 1
//                                 when they differ, as diff does); --text: a unified diff of the
//                                 two text forms
//   textconv FILE                 the text form of any form file, for git's diff.<driver>.textconv
//   merge BASE OURS THEIRS [-o OUT]  a three-way merge by components and properties; conflicts
//                                 keep ours, are listed, and make the exit status 1 (what git's
//                                 merge drivers report)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Commands.h"

extern char** environ;

namespace formtool {

namespace {

std::string TextForm(const std::string& data) {
  if (!vcl::IsBinaryFormData(data)) return data;
  vcl::TStringStream in(data);
  vcl::TMemoryStream out;
  vcl::ObjectBinaryToText(in, out);
  return out.Data();
}

// `diff -u` of two texts, run directly (no shell), its status passed on.
int UnifiedDiff(const std::string& a, const std::string& aLabel, const std::string& b,
                const std::string& bLabel) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("formtool-diff-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path pa = dir / "a.dfm", pb = dir / "b.dfm";
  std::ofstream(pa, std::ios::binary) << a;
  std::ofstream(pb, std::ios::binary) << b;
  std::vector<std::string> argv = {"diff",    "-u",   "--label",   aLabel,
                                   "--label", bLabel, pa.string(), pb.string()};
  std::vector<char*> raw;
  for (std::string& s : argv) raw.push_back(s.data());
  raw.push_back(nullptr);
  std::fflush(stdout);
  pid_t pid = 0;
  int status = 2;
  if (posix_spawnp(&pid, "diff", nullptr, nullptr, raw.data(), environ) == 0 &&
      waitpid(pid, &status, 0) == pid) {
    status = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
  } else {
    std::fprintf(stderr, "formtool: cannot run diff (diffutils) for --text\n");
    status = 2;
  }
  fs::remove_all(dir);
  return status;
}

}  // namespace

int Diff(const Args& given) {
  Args args;
  bool text = false;
  for (const std::string& a : given) {
    if (a == "--text") {
      text = true;
    } else if (a.rfind("-", 0) == 0) {
      return UsageError("unknown option '" + a + "'");
    } else {
      args.push_back(a);
    }
  }
  if (args.size() != 2) return UsageError("diff needs A B");
  try {
    const std::string a = ReadFile(args[0]), b = ReadFile(args[1]);
    if (text) return UnifiedDiff(TextForm(a), args[0], TextForm(b), args[1]);
    const std::vector<vcl::TFormChange> changes = vcl::DiffForms(a, b);
    for (const vcl::TFormChange& change : changes) std::printf("%s\n", change.Describe().c_str());
    return changes.empty() ? 0 : 1;
  } catch (const vcl::Exception& e) {
    std::fprintf(stderr, "formtool: %s\n", e.Message().c_str());
    return 2;  // as diff: trouble
  }
}

int Textconv(const Args& args) {
  if (args.size() != 1) return UsageError("textconv needs FILE");
  try {
    const std::string text = TextForm(ReadFile(args[0]));
    std::fwrite(text.data(), 1, text.size(), stdout);
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

int Merge(const Args& given) {
  Args args;
  std::string out;
  for (size_t i = 0; i < given.size(); ++i) {
    if (given[i] == "-o") {
      if (i + 1 >= given.size()) return UsageError("-o needs a file");
      out = given[++i];
    } else if (given[i].rfind("-", 0) == 0) {
      return UsageError("unknown option '" + given[i] + "'");
    } else {
      args.push_back(given[i]);
    }
  }
  if (args.size() != 3) return UsageError("merge needs BASE OURS THEIRS");
  try {
    const vcl::TFormMerge merge = vcl::MergeForms(ReadFile(args[0]), ReadFile(args[1]), ReadFile(args[2]));
    for (const vcl::TFormConflict& c : merge.Conflicts) {
      std::fprintf(stderr, "formtool: conflict: %s: ours %s, theirs %s (ours kept)\n", c.Path.c_str(),
                   c.Ours.c_str(), c.Theirs.c_str());
    }
    if (out.empty()) {
      std::fwrite(merge.Bytes.data(), 1, merge.Bytes.size(), stdout);
    } else {
      WriteFileAtomically(out, merge.Bytes);
    }
    return merge.Conflicts.empty() ? 0 : 1;
  } catch (const vcl::Exception& e) {
    return Failure(e.Message());
  }
}

}  // namespace formtool
