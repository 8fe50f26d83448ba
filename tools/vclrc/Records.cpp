// Compiling the statements of a resource script into resources: the package description, the
// options, the version block and bitmaps.
#include <fstream>
#include <iterator>

#include "Script.h"
#include "vcl/Packages.h"

namespace vclrc {

namespace {

// Turns the split lines of a resource script into binary resources in one forward pass. Run reads
// a statement and hands it to the method for its kind; the block methods fetch their body through
// Block, which moves the shared cursor FAt past the closing "end", so Run resumes at the next
// statement. Finished data goes through Add into FOut, in script order. A fault throws Failure and
// abandons the whole compilation. A compiler object serves for one Run, since the lines are
// consumed and the result is moved out.
class Compiler {
 public:
  Compiler(std::vector<Line> lines, std::filesystem::path base)
      : FLines(std::move(lines)), FBase(std::move(base)) {}

  std::vector<Resource> Run() {
    while (FAt < FLines.size()) {
      // The cursor moves before the statement is handled, because Block expects it just past the
      // opening line. The reference stays valid, as FLines is not changed during the run.
      const Line& line = FLines[FAt++];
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
    return std::move(FOut);
  }

 private:
  [[noreturn]] static void Fail(const Line& line, const std::string& message) {
    throw Failure("line " + std::to_string(line.number) + ": " + message);
  }
  // The count includes the statement word itself, while the message leaves it out: Arity(line, 3)
  // for an alias reports "takes 2 values".
  static void Arity(const Line& line, std::size_t words) {
    if (line.words.size() != words)
      Fail(line, line.words[0] + " takes " + std::to_string(words - 1) + " values");
  }

  void Add(std::uint32_t type, std::string name, std::uint16_t language, Bytes data) {
    // Type, name and language together identify a resource. A second version block therefore
    // fails, while one bitmap name may appear again under another language.
    for (const auto& r : FOut)
      if (r.type == type && r.name == name && r.language == language)
        throw Failure("resource " + name + " twice");
    FOut.push_back({type, std::move(name), language, std::move(data)});
  }

  // The lines of a block up to its "end".
  std::vector<const Line*> Block() {
    // The body holds pointers into FLines rather than copies, which works as long as nothing adds
    // or removes lines while a block is compiled.
    std::vector<const Line*> body;
    // The opening line is one behind the cursor; its number is kept so that a missing "end" is
    // reported where the block starts, not at the end of the script.
    const int start = FLines[FAt - 1].number;
    while (FAt < FLines.size()) {
      const Line& line = FLines[FAt++];
      if (line.words[0] == "end") return body;
      body.push_back(&line);
    }
    throw Failure("line " + std::to_string(start) + ": block without end");
  }

  Bytes PackageInfo() {
    std::uint32_t flags = 0;
    unsigned module = vcl::mtPackage;
    std::vector<std::string> required;
    // Units are encoded while the lines are read, but their count must precede them in the output,
    // so they wait in a buffer of their own. This also lets requires and contains lines be mixed
    // freely.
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
        Put8(units, unitFlags);
        PutShort(units, w[1]);
        ++unitCount;
      } else {
        Fail(*line, "unknown packageinfo statement " + w[0]);
      }
    }
    // Layout: 32-bit flags, module byte, 16-bit count and names of the requirements, 16-bit count
    // of units, then a flag byte and a name for each. With "requires rtl" and "contains Main main"
    // that is 4 + 1 + 2 + 4 + 2 + 1 + 5 = 19 bytes.
    Bytes out;
    Put32(out, flags);
    Put8(out, module);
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
    // Two counted lists follow each other, switches and then alias pairs; an empty block still
    // gives four zero bytes, one 16-bit count for each list.
    Bytes out;
    Put16(out, static_cast<unsigned>(switches.size()));
    for (const auto& s : switches) PutShort(out, s);
    Put16(out, static_cast<unsigned>(aliases.size()));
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
        PutVersion(w[0] == "fileversion" ? fileVersion : productVersion, w[1], *line);
      } else if (w[0] == "translation") {
        Arity(*line, 3);
        Put16(translation, Number(w[1], 0xFFFF, *line));
        Put16(translation, Number(w[2], 0xFFFF, *line));
      } else if (w[0] == "string") {
        Arity(*line, 3);
        // The name gets a one-byte length from PutShort and the value a 16-bit one, hence the
        // limit of 65535 bytes here. An empty value is accepted, an empty name is not.
        if (w[1].empty() || w[2].size() > 0xFFFF) Fail(*line, "bad version string");
        PutShort(strings, w[1]);
        Put16(strings, static_cast<unsigned>(w[2].size()));
        strings.insert(strings.end(), w[2].begin(), w[2].end());
        ++stringCount;
      } else {
        Fail(*line, "unknown version statement " + w[0]);
      }
    }
    // An empty buffer means the statement was not seen. The three parts have fixed places in the
    // output, so none can be left out.
    if (fileVersion.empty() || productVersion.empty() || translation.empty())
      throw Failure("version needs fileversion, productversion and translation");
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
    // The two keywords count as words, which makes six with the statement itself.
    if (w.size() != 6 || w[2] != "language" || w[4] != "file")
      Fail(line, "bitmap NAME language LANG file PATH");
    const auto path = FBase / w[5];
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(line, "cannot read " + path.string());
    Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is tested first, so the signature bytes and the 14-byte cut below stay inside the
    // file.
    if (file.size() < 14 || file[0] != 'B' || file[1] != 'M')
      Fail(line, path.string() + " is not a BMP file");
    Bytes dib(file.begin() + 14, file.end());
    try {
      // The parsed result is dropped; the call is there to reject a bitmap that the reader could
      // not use, and its message gains the script line and path.
      vcl::ParsePaletteBitmap(dib);
    } catch (const vcl::Exception& e) {
      Fail(line, path.string() + ": " + e.Message());
    }
    Add(vcl::rtBitmap, w[1], static_cast<std::uint16_t>(Number(w[3], 0xFFFF, line)), std::move(dib));
  }

  std::vector<Line> FLines;
  std::filesystem::path FBase;
  // Index of the next unread line, shared by Run and Block.
  std::size_t FAt = 0;
  std::vector<Resource> FOut;
};

}  // namespace

std::vector<Resource> Compile(std::vector<Line> lines, const std::filesystem::path& base) {
  return Compiler(std::move(lines), base).Run();
}

}  // namespace vclrc
