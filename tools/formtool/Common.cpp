// What the subcommands share: files, messages and loading a form without its code.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "groupdeck/deck/GroupDeck.h"
#include "groupdeck/design/Register.h"
#include "vcl/Forms.h"

namespace formtool {

std::string ReadFile(const std::string& path) {
  vcl::TFileStream file(path, vcl::fmOpenRead);
  return file.ReadRest();
}

// A non-zero result from the replace is an error code, turned here into an EWriteError naming the
// path; zero means the file was replaced.
void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  if (const int error = vcl::ReplaceFileContents(path, bytes.data(), bytes.size()))
    throw vcl::EWriteError("Cannot write file \"" + path + "\": " + vcl::ReplaceFileError(error));
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "formtool: %s (see formtool --help)\n", message.c_str());
  return 2;
}

int Failure(const std::string& message) {
  std::fprintf(stderr, "formtool: %s\n", message.c_str());
  return 1;
}

void RegisterDeckClasses() {
  // TDeckPage is registered by the first deck constructed, before its pages are read.
  vcl::RegisterClasses({groupdeck::TCustomGroupDeck::StaticClass(), groupdeck::TGroupDeck::StaticClass()});
}

vcl::TDesignFormFile OpenForm(const std::string& path, const std::vector<std::string>& ancestors) {
  // The comma expression runs both registrations once, on the first call, because the read below
  // needs the classes to be known; if one throws, the next call tries again.
  static const bool registered = (RegisterDeckClasses(), groupdeck::Register(), true);
  (void)registered;
  return vcl::OpenDesignFormFile(path, std::vector<vcl::String>(ancestors.begin(), ancestors.end()));
}

// Arguments that are not part of an --ancestors pair keep their order: {"--ancestors", "base",
// "a.dfm"} leaves {"a.dfm"} in args and adds "base" to ancestors. On false, args is unchanged,
// though ancestors may already hold earlier folders.
bool TakeAncestors(Args& args, std::vector<std::string>& ancestors) {
  Args rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--ancestors") {
      rest.push_back(args[i]);
    } else if (i + 1 < args.size()) {
      ancestors.push_back(args[++i]);
    } else {
      return false;
    }
  }
  args = std::move(rest);
  return true;
}

bool FormFilesUnder(const std::string& folder, std::vector<std::string>& files) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  for (auto it = fs::recursive_directory_iterator(folder, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::string ext = it->path().extension().string();
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char above 0x7F can be. Lowering lets "MAIN.DFM" match too.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".dfm" && it->is_regular_file(error)) files.push_back(it->path().string());
  }
  // Directory iteration has no fixed order; sorting makes the recursive commands report in a
  // repeatable one.
  std::sort(files.begin(), files.end());
  return true;
}

// The file is named only when the note carries one, and the "note" or "error" in front comes from
// the caller.
std::string DescribeNote(const vcl::TFormNote& note) {
  return note.Message + " (" + (note.File.empty() ? "" : "in " + note.File + " ") + "at " + note.Position() +
         ")";
}

}  // namespace formtool
