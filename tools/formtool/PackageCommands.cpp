// formtool package / palette.
#include "PackageCommands.h"

#include <vcl/Graphics.h>
#include <vcl/Packages.h>

#include <cstdio>
#include <filesystem>

using namespace vcl;

namespace {

// Pads with zeros to at least `digits` and never cuts a longer value: Hex(0x409, 4) gives "0409".
// The buffer holds 15 characters and the terminator, ample for the 8 digits of a 32-bit value.
String Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

String LanguageName(Word language) {
  switch (language) {
    case kLangNeutral:
      return "neutral";
    case kLangRussian:
      return "Russian";
    case 0x0409:
      return "English (United States)";
    // An unlisted language still shows its number, so 0x0407 reads "language 0407".
    default:
      return "language " + Hex(language, 4);
  }
}

// Stored texts are bytes of the block's code page; what is not printable ASCII is shown escaped,
// so that the output is the same on any terminal and a hostile file cannot send control codes.
String Quoted(const String& bytes) {
  String out = "\"";
  // Reading as unsigned char keeps bytes above 0x7F positive: 0xE9 comes out as \xE9, where a
  // negative char would widen to FFFFFFE9. Quotes and backslashes are escaped as well, so an
  // escape in the output can't be confused with the same characters in the stored text.
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\')
      out += String("\\") + static_cast<char>(c);
    else if (c >= 0x20 && c < 0x7F)
      out += static_cast<char>(c);
    else
      out += "\\x" + Hex(c, 2);
  }
  return out + "\"";
}

String UnitFlags(Byte flags) {
  String out;
  auto add = [&](Byte flag, const char* name) {
    // The first flag found opens the bracket and later ones add a comma, so main unit plus weak
    // gives " [main unit, weak]". With no flag set the text stays empty and no bracket is closed.
    if (flags & flag) out += String(out.empty() ? " [" : ", ") + name;
  };
  add(ufMainUnit, "main unit");
  add(ufPackageUnit, "package unit");
  add(ufWeakUnit, "weak");
  return out.empty() ? out : out + "]";
}

// Design-only is tested first and wins if both bits are set; with neither bit the package serves
// both uses.
String PackageUse(Cardinal flags) {
  if (flags & pfDesignOnly) return "design time only";
  if (flags & pfRunOnly) return "run time only";
  return "design and run time";
}

void PrintDescription(const TPackageDescription& d, std::ostream& out) {
  const char* modules[] = {"package", "library", "program"};
  out << "package " << d.Name() << "\n"
      << "  module: " << modules[d.ModuleType] << "\n"
      << "  use: " << PackageUse(d.Flags) << "\n"
      << "  never build: " << ((d.Flags & pfNeverBuild) ? "yes" : "no") << "\n"
      << "requires\n";
  for (const auto& name : d.Requires) out << "  " << name << "\n";
  out << "contains, in order\n";
  for (std::size_t i = 0; i < d.Contains.size(); ++i)
    out << "  " << i + 1 << ". " << d.Contains[i].Name << UnitFlags(d.Contains[i].Flags) << "\n";
}

void PrintOptions(const TPackageOptions& o, std::ostream& out) {
  out << "options\n";
  for (const auto& s : o.Switches) out << "  switch " << Quoted(s) << "\n";
  for (const auto& [alias, unit] : o.UnitAliases)
    out << "  alias " << Quoted(alias) << " = " << Quoted(unit) << "\n";
}

void PrintVersion(const TVersionInfo& v, std::ostream& out) {
  out << "version\n"
      << "  file version: " << VersionToString(v.FileVersion) << "\n"
      << "  product version: " << VersionToString(v.ProductVersion) << "\n"
      << "  translation: " << LanguageName(v.Language) << " (" << Hex(v.Language, 4) << "), code page "
      << v.CodePage << "\n";
  for (const auto& [key, value] : v.Strings) out << "  " << Quoted(key) << " = " << Quoted(value) << "\n";
}

void PrintBitmap(const TPackageResource& r, std::ostream& out) {
  const TPaletteBitmap b = ParsePaletteBitmap(r.Data);
  // The bottom row is Height - 1, counting rows from the top. The index goes out through int
  // below, since a Byte would be written as a character.
  Byte lowerLeft = b.IndexAt(0, b.Height - 1);
  out << "  " << r.Name << ": " << b.Width << " x " << b.Height << ", " << b.BitsPerPixel
      << " bits per pixel, " << b.Colors.size() << " colours, language " << LanguageName(r.Language) << " ("
      << Hex(r.Language, 4) << "), transparent colour index " << int(lowerLeft) << " = $"
      << Hex(static_cast<unsigned>(b.TransparentColor()), 8) << "\n";
}

}  // namespace

// Returns 2 for wrong usage, 1 for a package error and 0 when done. Sections are written as they
// are read, so an error in a later one leaves the earlier ones in `out`.
int RunPackageCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: formtool package PACKAGE\n";
    return 2;
  }
  try {
    const TPackageFile file = ReadPackageFile(args[0]);
    const TPackageDescription description = file.Description();  // a bad one prints nothing
    out << "file " << std::filesystem::path(args[0]).filename().string() << "\n";
    PrintDescription(description, out);
    // Options and version are optional resources: a package without one just lacks that section.
    if (file.Find(rtRCData, "PACKAGEOPTIONS")) PrintOptions(file.Options(), out);
    if (file.Find(rtVersion, "1")) PrintVersion(file.Version(), out);
    out << "palette bitmaps\n";
    for (const TPackageResource* r : file.Bitmaps()) {
      try {
        PrintBitmap(*r, out);
      } catch (const EPackageError& e) {
        // Thrown from inside the inner handler, this reaches the outer catch, which prints it once
        // with the file and bitmap named.
        throw EPackageError(args[0] + ": bitmap " + r->Name + ": " + e.Message());
      }
    }
    return 0;
  } catch (const EPackageError& e) {
    err << "formtool: " << e.Message() << "\n";
    return 1;
  }
}

// Options may stand before, between or after the two positional arguments; these are counted only
// after the loop has taken the options out.
int RunPaletteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  String package, png, name;
  long scale = 1;
  std::vector<String> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scale" && i + 1 < args.size()) {
      char* end = nullptr;
      scale = std::strtol(args[++i].c_str(), &end, 10);
      // Text left after the number ("3x") is refused by *end, an empty argument parses as 0 and
      // fails the lower bound, and an overflowing one is clamped by strtol and fails the limits.
      if (*end || scale < 1 || scale > 64) {
        err << "formtool: --scale takes a whole number from 1 to 64\n";
        return 2;
      }
    } else if (args[i] == "--name" && i + 1 < args.size()) {
      name = args[++i];
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) {
    err << "usage: formtool palette PACKAGE OUT.png [--scale N] [--name NAME]\n";
    return 2;
  }
  package = positional[0];
  png = positional[1];
  try {
    const TPackageFile file = ReadPackageFile(package);
    file.Description();  // a package whose description is bad is refused here as by `package`
    const auto bitmaps = file.Bitmaps();
    const TPackageResource* chosen = nullptr;
    // Without --name the first bitmap is taken; with it, the first whose name matches exactly,
    // case included.
    for (const TPackageResource* r : bitmaps)
      if (name.empty() || r->Name == name) {
        chosen = r;
        break;
      }
    if (!chosen)
      throw EPackageError(package + ": no palette bitmap" + (name.empty() ? "" : " named " + name));
    // Declared outside the try so that only the parse gets the bitmap's name added to its error,
    // while the pixels stay usable below.
    TPaletteBitmap b;
    try {
      b = ParsePaletteBitmap(chosen->Data);
    } catch (const EPackageError& e) {
      throw EPackageError(package + ": bitmap " + chosen->Name + ": " + e.Message());
    }
    const auto s = static_cast<Integer>(scale);
    TBitmap picture;
    picture.SetSize(b.Width * s, b.Height * s);
    TCanvas* canvas = picture.GetCanvas();
    for (Integer y = 0; y < b.Height; ++y)
      for (Integer x = 0; x < b.Width; ++x) {
        canvas->GetBrush()->SetColor(b.PixelAt(x, y));
        // Each source pixel becomes an s by s square. FillRect leaves out the right and bottom
        // edges, so neighbours meet without overlapping: at scale 3, x = 2 fills columns 6 to 8
        // and x = 3 starts at 9.
        canvas->FillRect(TRect{x * s, y * s, (x + 1) * s, (y + 1) * s});
      }
    picture.SaveToPng(png);
    // The size reported is the source bitmap's: 24 x 24 at 4x means a PNG of 96 x 96.
    out << "wrote " << png << " (" << chosen->Name << ", " << b.Width << " x " << b.Height << " at " << s
        << "x)\n";
    return 0;
  } catch (const Exception& e) {
    err << "formtool: " << e.Message() << "\n";
    return 1;
  }
}
