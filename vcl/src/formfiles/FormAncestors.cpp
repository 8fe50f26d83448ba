// Where an inherited form's ancestor is. A form file does not name it: the unit beside the file
// declares the form's class (`TChild = class(TParent)`), and the ancestor's form is the form
// file, in the same folder or one of the folders given, whose root is of class TParent.
#include "formfiles/FormAncestors.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace vcl::formfiles {

namespace {

namespace fs = std::filesystem;

// Units and forms are small; a file far larger is not one.
constexpr std::uintmax_t kMaxUnitSize = 16 << 20;

// The first `most` bytes of a regular file; "" for anything else.
std::string ReadPrefix(const fs::path& path, std::uintmax_t most) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(most), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void SkipBlanks(const std::string& s, size_t& i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])) != 0) ++i;
}

// A dotted name; the last part is the class (`Vcl.Forms.TForm` -> TForm).
std::string QualifiedName(const std::string& s, size_t& i) {
  std::string last;
  for (;;) {
    const size_t start = i;
    while (i < s.size() && IsIdentChar(s[i])) ++i;
    last = s.substr(start, i - start);
    SkipBlanks(s, i);
    if (i < s.size() && s[i] == '.') {
      ++i;
      SkipBlanks(s, i);
      continue;
    }
    return last;
  }
}

// The class of a form file's root: the name after ':' in its first line (text), or the class
// name of its first object record (binary).
std::string RootClass(const std::string& bytes) {
  if (bytes.compare(0, 4, "TPF0") == 0) {
    size_t at = 4;
    if (at < bytes.size() && (static_cast<Byte>(bytes[at]) & 0xF0) == 0xF0)
      return {};  // flags: skip the rare case
    if (at >= bytes.size()) return {};
    const size_t length = static_cast<Byte>(bytes[at]);
    return bytes.substr(at + 1, length);
  }
  size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  SkipBlanks(bytes, i);
  while (i < bytes.size() && IsIdentChar(bytes[i])) ++i;  // object / inherited / inline
  SkipBlanks(bytes, i);
  while (i < bytes.size() && IsIdentChar(bytes[i])) ++i;  // the name
  SkipBlanks(bytes, i);
  if (i >= bytes.size() || bytes[i] != ':') return {};
  ++i;
  SkipBlanks(bytes, i);
  const size_t start = i;
  while (i < bytes.size() && IsIdentChar(bytes[i])) ++i;
  return bytes.substr(start, i - start);
}

}  // namespace

String FolderOf(const String& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? String(".") : folder.string();
}

String UnitFileOf(const String& path) { return fs::path(path).filename().replace_extension(".pas").string(); }

String FindAncestorClass(const String& formPath, const String& className) {
  fs::path unit = fs::path(formPath);
  unit.replace_extension(".pas");
  std::error_code error;
  const std::uintmax_t size = fs::file_size(unit, error);
  if (error || size > kMaxUnitSize) return {};
  const std::string text = ReadPrefix(unit, size);
  if (text.empty()) return {};
  const std::string lower = Lower(text), name = Lower(className);
  for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
    if (at > 0 && IsIdentChar(lower[at - 1])) continue;
    size_t i = at + name.size();
    if (i < lower.size() && IsIdentChar(lower[i])) continue;
    SkipBlanks(lower, i);
    if (i >= lower.size() || lower[i] != '=') continue;
    ++i;
    SkipBlanks(lower, i);
    if (lower.compare(i, 5, "class") != 0 || (i + 5 < lower.size() && IsIdentChar(lower[i + 5]))) continue;
    i += 5;
    SkipBlanks(lower, i);
    if (i >= lower.size() || lower[i] != '(') continue;
    ++i;
    SkipBlanks(lower, i);
    // The name as the unit writes it, not lower-cased.
    if (String parent = QualifiedName(text, i); !parent.empty()) return parent;
  }
  return {};
}

String FindFormOfClass(const String& className, const std::vector<String>& folders, const String& except) {
  std::error_code error;
  const fs::path skip = fs::weakly_canonical(fs::path(except), error);
  for (const String& folder : folders) {
    for (const auto& entry : fs::directory_iterator(fs::path(folder), error)) {
      const fs::path& path = entry.path();
      if (Lower(path.extension().string()) != ".dfm") continue;
      if (fs::weakly_canonical(path, error) == skip) continue;
      if (SameText(RootClass(ReadPrefix(path, 4096)), className)) return path.string();
    }
  }
  return {};
}

}  // namespace vcl::formfiles
