// vclrc: the resource compiler of the build. Reads a package's resource script and writes a C++
// source that places the compiled resources in the package's resource section.
//
//   vclrc [-D NAME=VALUE]... -o OUT.cpp SCRIPT
//
// Script: one statement a line, '#' starts a comment, "quoted" texts may hold spaces (a backslash
// escapes the next character). @NAME@ is replaced by the value given with -D. Blocks:
//   packageinfo            flags [neverbuild] [designonly] [runonly]
//                          module package|library|program
//                          requires NAME
//                          contains NAME [main] [package] [weak]
//   end
//   packageoptions         switch TEXT / alias ALIAS UNIT
//   end
//   version                fileversion A.B.C.D / productversion A.B.C.D
//                          translation LANGUAGE CODEPAGE / string NAME TEXT
//   end
//   bitmap NAME language LANGUAGE file PATH.bmp     (a 4-bit BMP file, relative to the script)
// Every error names the script's line; nothing is written then.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/Packages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Compiles a resource script into a C++ source that holds one byte array, the package's resource
// section. Main reads the options and the script, and each line passes through Substitute and then
// Split. The Compiler turns the resulting lines into a list of resources, Section packs that list
// into one binary block with an entry table, and CppSource prints the block as an array. Failure
// carries script and argument faults up to the outer main, which prints the message and returns 1.
// The output file is opened after all these steps have succeeded.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Put8(Bytes& out, unsigned v) { out.push_back(static_cast<std::uint8_t>(v)); }
// Low byte first, whatever the byte order of the build machine: 0x0409 is stored as 09 04. Put32
// builds on this, so its low half comes first too.
void Put16(Bytes& out, unsigned v) {
  Put8(out, v & 0xFF);
  Put8(out, (v >> 8) & 0xFF);
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// A length byte and then the text, without a terminator: "abc" becomes 03 61 62 63. One byte
// cannot count past 255, so longer text is refused rather than cut.
void PutShort(Bytes& out, const std::string& s) {
  if (s.size() > 255) throw Failure("text longer than 255 bytes: " + s);
  Put8(out, static_cast<unsigned>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// A stored line has at least one word, because Main drops lines that split into nothing; Run and
// Block rely on this when they read words[0].
struct Line {
  int number;
  std::vector<std::string> words;
};

std::vector<std::string> Split(const std::string& text, int number) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Carriage return counts as space, so a script with Windows line ends gives the same words.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // A quoted word is kept even when it is empty, so "" can stand as a value and counts towards
      // the number of words.
      std::string word;
      for (++i;; ++i) {
        if (i >= text.size()) throw Failure("line " + std::to_string(number) + ": unterminated text");
        if (text[i] == '"') break;
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
      }
      ++i;
      words.push_back(word);
    } else {
      // A quote inside an unquoted word has no special meaning: ab"c stays one word. The word ends
      // at a space, a tab, a carriage return or the start of a comment.
      std::size_t end = text.find_first_of(" \t\r#", i);
      if (end == std::string::npos) end = text.size();
      words.push_back(text.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

std::string Substitute(std::string text, const std::map<std::string, std::string>& defines, int number) {
  std::size_t at = 0;
  while ((at = text.find('@', at)) != std::string::npos) {
    // Substitution runs before comments are recognised, so an @ in a comment also needs its
    // partner and a defined name.
    const std::size_t end = text.find('@', at + 1);
    if (end == std::string::npos) throw Failure("line " + std::to_string(number) + ": unmatched @");
    const auto it = defines.find(text.substr(at + 1, end - at - 1));
    if (it == defines.end())
      throw Failure("line " + std::to_string(number) + ": @" + text.substr(at + 1, end - at - 1) +
                    "@ is not defined");
    text.replace(at, end - at + 1, it->second);
    // Stepping over the value keeps its own @ signs from being expanded. With A=1.2, "v@A@" is
    // replaced from position 1 to 3, and the search resumes at 4, the end of "v1.2".
    at += it->second.size();
  }
  return text;
}

unsigned Number(const std::string& text, unsigned max, const Line& line) {
  std::size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    // A failed conversion leaves no characters used, which differs from the length of a text such
    // as "abc", so it ends in the same message as trailing characters do in "12x".
    used = 0;
  }
  if (used != text.size() || value > max)
    throw Failure("line " + std::to_string(line.number) + ": bad number " + text);
  return static_cast<unsigned>(value);
}

void PutVersion(Bytes& out, const std::string& text, const Line& line) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
  if (parts.size() != 4) throw Failure("line " + std::to_string(line.number) + ": a version has four parts");
  for (const auto& part : parts) Put16(out, Number(part, 0xFFFF, line));
}

// One entry of the section before packing; Section later adds the offsets and sizes that a reader
// needs to find the name and data.
struct Resource {
  std::uint32_t type;
  std::string name;
  std::uint16_t language;
  Bytes data;
};

// Walks the lines once with the cursor at_, which Run and Block share. Run takes the opening line
// of a block, and Block takes the rest including "end", so neither sees a line twice.
class Compiler {
 public:
  Compiler(std::vector<Line> lines, std::filesystem::path base)
      : lines_(std::move(lines)), base_(std::move(base)) {}

  std::vector<Resource> Run() {
    while (at_ < lines_.size()) {
      const Line& line = lines_[at_++];
      const std::string& what = line.words[0];
      if (what == "packageinfo") {
        Add(vcl::rtRCData, "PACKAGEINFO", vcl::kLangNeutral, PackageInfo());
      } else if (what == "packageoptions") {
        Add(vcl::rtRCData, "PACKAGEOPTIONS", vcl::kLangNeutral, PackageOptions());
      } else if (what == "version") {
        Add(vcl::rtVersion, "1", vcl::kLangNeutral, Version());
      } else if (what == "bitmap") {
        Bitmap(line);
      } else {
        Fail(line, "unknown statement " + what);
      }
    }
    // Moving the list out leaves the compiler spent, with its cursor at the end.
    return std::move(out_);
  }

 private:
  [[noreturn]] static void Fail(const Line& line, const std::string& message) {
    throw Failure("line " + std::to_string(line.number) + ": " + message);
  }
  static void Arity(const Line& line, std::size_t words) {
    if (line.words.size() != words)
      Fail(line, line.words[0] + " takes " + std::to_string(words - 1) + " values");
  }

  void Add(std::uint32_t type, std::string name, std::uint16_t language, Bytes data) {
    // Repeated blocks are caught here: both packageinfo blocks would carry the same type, name and
    // language. Bitmaps can share a name if their languages differ.
    for (const auto& r : out_)
      if (r.type == type && r.name == name && r.language == language)
        throw Failure("resource " + name + " twice");
    out_.push_back({type, std::move(name), language, std::move(data)});
  }

  // The lines of a block up to its "end".
  std::vector<const Line*> Block() {
    std::vector<const Line*> body;
    // Run has already stepped past the opening line, so it sits at at_ - 1. Its number serves for
    // the message about a missing "end".
    const int start = lines_[at_ - 1].number;
    while (at_ < lines_.size()) {
      const Line& line = lines_[at_++];
      if (line.words[0] == "end") return body;
      body.push_back(&line);
    }
    throw Failure("line " + std::to_string(start) + ": block without end");
  }

  Bytes PackageInfo() {
    std::uint32_t flags = 0;
    // A block without a module line describes an ordinary package.
    unsigned module = vcl::mtPackage;
    std::vector<std::string> required;
    Bytes units;
    unsigned unitCount = 0;
    for (const Line* line : Block()) {
      const auto& w = line->words;
      if (w[0] == "flags") {
        for (std::size_t i = 1; i < w.size(); ++i) {
          if (w[i] == "neverbuild")
            flags |= vcl::pfNeverBuild;
          else if (w[i] == "designonly")
            flags |= vcl::pfDesignOnly;
          else if (w[i] == "runonly")
            flags |= vcl::pfRunOnly;
          else
            Fail(*line, "unknown flag " + w[i]);
        }
      } else if (w[0] == "module") {
        Arity(*line, 2);
        const std::map<std::string, unsigned> kinds{
            {"package", vcl::mtPackage}, {"library", vcl::mtLibrary}, {"program", vcl::mtProgram}};
        if (!kinds.count(w[1])) Fail(*line, "unknown module type " + w[1]);
        module = kinds.at(w[1]);
      } else if (w[0] == "requires") {
        Arity(*line, 2);
        if (!vcl::IsValidPackageName(w[1])) Fail(*line, "bad package name " + w[1]);
        required.push_back(w[1]);
      } else if (w[0] == "contains") {
        if (w.size() < 2 || !vcl::IsValidPackageName(w[1])) Fail(*line, "contains takes a unit name");
        unsigned unitFlags = 0;
        for (std::size_t i = 2; i < w.size(); ++i) {
          if (w[i] == "main")
            unitFlags |= vcl::ufMainUnit;
          else if (w[i] == "package")
            unitFlags |= vcl::ufPackageUnit;
          else if (w[i] == "weak")
            unitFlags |= vcl::ufWeakUnit;
          else
            Fail(*line, "unknown unit flag " + w[i]);
        }
        // The flag byte comes before the unit's name, and units keep the order of the script.
        Put8(units, unitFlags);
        PutShort(units, w[1]);
        ++unitCount;
      } else {
        Fail(*line, "unknown packageinfo statement " + w[0]);
      }
    }
    Bytes out;
    Put32(out, flags);
    Put8(out, module);
    // Each list is preceded by its count, because the names vary in length and nothing else marks
    // where a list ends.
    Put16(out, static_cast<unsigned>(required.size()));
    for (const auto& r : required) PutShort(out, r);
    Put16(out, unitCount);
    out.insert(out.end(), units.begin(), units.end());
    vcl::ParsePackageInfo(out);  // the loader's own checks, so a bad script fails the build
    return out;
  }

  Bytes PackageOptions() {
    std::vector<std::string> switches;
    std::vector<std::pair<std::string, std::string>> aliases;
    for (const Line* line : Block()) {
      const auto& w = line->words;
      if (w[0] == "switch") {
        Arity(*line, 2);
        switches.push_back(w[1]);
      } else if (w[0] == "alias") {
        Arity(*line, 3);
        aliases.emplace_back(w[1], w[2]);
      } else {
        Fail(*line, "unknown packageoptions statement " + w[0]);
      }
    }
    Bytes out;
    Put16(out, static_cast<unsigned>(switches.size()));
    for (const auto& s : switches) PutShort(out, s);
    Put16(out, static_cast<unsigned>(aliases.size()));
    // An alias is stored as two length-prefixed texts in a row, the alias first; the count above
    // is of pairs, not of texts.
    for (const auto& [alias, unit] : aliases) {
      PutShort(out, alias);
      PutShort(out, unit);
    }
    return out;
  }

  Bytes Version() {
    Bytes fileVersion, productVersion, translation, strings;
    unsigned stringCount = 0;
    for (const Line* line : Block()) {
      const auto& w = line->words;
      if (w[0] == "fileversion" || w[0] == "productversion") {
        Arity(*line, 2);
        // Each version goes to its own buffer, so the script may give the statements in another
        // order than the output needs.
        PutVersion(w[0] == "fileversion" ? fileVersion : productVersion, w[1], *line);
      } else if (w[0] == "translation") {
        Arity(*line, 3);
        Put16(translation, Number(w[1], 0xFFFF, *line));
        Put16(translation, Number(w[2], 0xFFFF, *line));
      } else if (w[0] == "string") {
        Arity(*line, 3);
        if (w[1].empty() || w[2].size() > 0xFFFF) Fail(*line, "bad version string");
        PutShort(strings, w[1]);
        Put16(strings, static_cast<unsigned>(w[2].size()));
        strings.insert(strings.end(), w[2].begin(), w[2].end());
        ++stringCount;
      } else {
        Fail(*line, "unknown version statement " + w[0]);
      }
    }
    // This concerns the block as a whole, so the message carries no line number.
    if (fileVersion.empty() || productVersion.empty() || translation.empty())
      throw Failure("version needs fileversion, productversion and translation");
    // Four signature bytes, two versions of eight bytes, the language and code page in four, and a
    // 16-bit string count make 26 bytes before the first string.
    Bytes out{'V', 'V', 'E', 'R'};
    for (const Bytes* part : {&fileVersion, &productVersion, &translation})
      out.insert(out.end(), part->begin(), part->end());
    Put16(out, stringCount);
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
  }

  // A bitmap resource is the BMP file without its 14-byte file header.
  void Bitmap(const Line& line) {
    const auto& w = line.words;
    if (w.size() != 6 || w[2] != "language" || w[4] != "file")
      Fail(line, "bitmap NAME language LANG file PATH");
    // The path is taken from the script's folder, not the current one; an absolute path replaces
    // the base altogether.
    const auto path = base_ / w[5];
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(line, "cannot read " + path.string());
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 14 || file[0] != 'B' || file[1] != 'M')
      Fail(line, path.string() + " is not a BMP file");
    Bytes dib(file.begin() + 14, file.end());
    try {
      // The check gets the data without the file header, which is exactly what will be stored.
      vcl::ParsePaletteBitmap(dib);
    } catch (const vcl::Exception& e) {
      Fail(line, path.string() + ": " + e.Message());
    }
    // The limit given to Number makes the cast to 16 bits lossless.
    Add(vcl::rtBitmap, w[1], static_cast<std::uint16_t>(Number(w[3], 0xFFFF, line)), std::move(dib));
  }

  std::vector<Line> lines_;
  std::filesystem::path base_;
  std::size_t at_ = 0;
  std::vector<Resource> out_;
};

Bytes Section(const std::vector<Resource>& resources) {
  Bytes out{'V', 'R', 'E', 'S'};
  Put16(out, vcl::kResourceFormat);
  Put16(out, 0);
  Put32(out, static_cast<std::uint32_t>(resources.size()));
  // Offsets count from the start of the section, and the payload begins after the whole table. The
  // code here writes 12 bytes of header and 20 for each entry, and the two constants have to match
  // that. One resource named "1" then has its name at 32 and its data at 33.
  std::size_t next = vcl::kResourceHeaderSize + resources.size() * vcl::kResourceEntrySize;
  Bytes payload;
  for (const auto& r : resources) {
    Put32(out, r.type);
    Put16(out, r.language);
    Put16(out, static_cast<unsigned>(r.name.size()));
    // The offset is taken before the name is appended, and the data offset after it, so the
    // payload's current size is the right position both times. Changing this order would shift the
    // offsets.
    Put32(out, static_cast<std::uint32_t>(next + payload.size()));
    payload.insert(payload.end(), r.name.begin(), r.name.end());
    Put32(out, static_cast<std::uint32_t>(next + payload.size()));
    Put32(out, static_cast<std::uint32_t>(r.data.size()));
    payload.insert(payload.end(), r.data.begin(), r.data.end());
  }
  out.insert(out.end(), payload.begin(), payload.end());
  // The finished block is run through the library's own parser as a check; the result is not used.
  vcl::ParseResourceSection(out.data(), out.size());
  return out;
}

std::string CppSource(const Bytes& section, const std::string& script) {
  std::ostringstream out;
  // The attribute "used" keeps the compiler from dropping a static array that nothing refers to,
  // and "section" puts it where the package's resources are looked for.
  out << "// Written by vclrc from " << script << ": the package's resource section.\n"
      << "// NOLINTBEGIN\n"
      << "__attribute__((used, section(\"" << vcl::kPackageResourceSection << "\"), aligned(16)))\n"
      << "static const unsigned char package_resources[] = {";
  // The cast prints each byte as a number rather than a character, sixteen to a line; the
  // signature starts the array as 86, 82, 69, 83.
  for (std::size_t i = 0; i < section.size(); ++i)
    out << (i % 16 == 0 ? "\n  " : " ") << int(section[i]) << ",";
  out << "\n};\n// NOLINTEND\n";
  return out.str();
}

int Main(int argc, char** argv) {
  std::map<std::string, std::string> defines;
  std::string output, script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-D" && i + 1 < argc) {
      const std::string def = argv[++i];
      // The first '=' divides name and value, so the value may contain more of them. A name given
      // twice keeps the later value.
      const auto eq = def.find('=');
      if (eq == std::string::npos) throw Failure("-D takes NAME=VALUE");
      defines[def.substr(0, eq)] = def.substr(eq + 1);
    } else if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (script.empty() && arg[0] != '-') {
      script = arg;
    } else {
      throw Failure("usage: vclrc [-D NAME=VALUE]... -o OUT.cpp SCRIPT");
    }
  }
  if (output.empty() || script.empty()) throw Failure("usage: vclrc [-D NAME=VALUE]... -o OUT.cpp SCRIPT");

  std::ifstream in(script);
  if (!in) throw Failure("cannot read " + script);
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Blank and comment lines are counted before they are dropped, so messages match the line
    // numbers in an editor.
    ++number;
    auto words = Split(Substitute(text, defines, number), number);
    if (!words.empty()) lines.push_back({number, std::move(words)});
  }
  Compiler compiler(std::move(lines), std::filesystem::path(script).parent_path());
  const std::string source =
      CppSource(Section(compiler.Run()), std::filesystem::path(script).filename().string());

  // Written beside the target and renamed into place, so a failed run leaves no half file.
  const std::string temporary = output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << source;
    // Flushing forces buffered bytes out, so a full disk shows up here, before the rename. The
    // surrounding braces then close the file.
    if (!out.flush()) throw Failure("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    // The message goes to standard error, and the nonzero status makes the build step fail.
    std::cerr << "vclrc: " << e.what() << "\n";
    return 1;
  }
}
