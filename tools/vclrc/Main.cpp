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
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>

#include "Script.h"
#include "vcl/Packages.h"

namespace vclrc {

namespace {

// The resource section: header, entry table, then each name and its data.
Bytes Section(const std::vector<Resource>& resources) {
  Bytes out{'V', 'R', 'E', 'S'};
  Put16(out, vcl::kResourceFormat);
  Put16(out, 0);
  Put32(out, static_cast<std::uint32_t>(resources.size()));
  std::size_t next = vcl::kResourceHeaderSize + resources.size() * vcl::kResourceEntrySize;
  Bytes payload;
  for (const auto& r : resources) {
    Put32(out, r.type);
    Put16(out, r.language);
    Put16(out, static_cast<unsigned>(r.name.size()));
    Put32(out, static_cast<std::uint32_t>(next + payload.size()));
    payload.insert(payload.end(), r.name.begin(), r.name.end());
    Put32(out, static_cast<std::uint32_t>(next + payload.size()));
    Put32(out, static_cast<std::uint32_t>(r.data.size()));
    payload.insert(payload.end(), r.data.begin(), r.data.end());
  }
  out.insert(out.end(), payload.begin(), payload.end());
  vcl::ParseResourceSection(out.data(), out.size());
  return out;
}

std::string CppSource(const Bytes& section, const std::string& script) {
  std::ostringstream out;
  out << "// Written by vclrc from " << script << ": the package's resource section.\n"
      << "// NOLINTBEGIN\n"
      << "__attribute__((used, section(\"" << vcl::kPackageResourceSection << "\"), aligned(16)))\n"
      << "static const unsigned char package_resources[] = {";
  for (std::size_t i = 0; i < section.size(); ++i)
    out << (i % 16 == 0 ? "\n  " : " ") << int(section[i]) << ",";
  // The library's own way to its section: the class library reads its resources from memory
  // instead of opening its file again. Hidden, so each library answers with its own.
  out << "\n};\nextern \"C\" __attribute__((visibility(\"hidden\"))) const unsigned char* "
         "vcl_own_package_resources(unsigned long* size) {\n  *size = sizeof package_resources;\n"
         "  return package_resources;\n}\n// NOLINTEND\n";
  return out.str();
}

int Main(int argc, char** argv) {
  std::map<std::string, std::string> defines;
  std::string output, script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-D" && i + 1 < argc) {
      const std::string def = argv[++i];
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
    ++number;
    auto words = Split(Substitute(text, defines, number), number);
    if (!words.empty()) lines.push_back({number, std::move(words)});
  }
  const auto resources = Compile(std::move(lines), std::filesystem::path(script).parent_path());
  const std::string source = CppSource(Section(resources), std::filesystem::path(script).filename().string());

  // Written beside the target and renamed into place, so a failed run leaves no half file.
  const std::string temporary = output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << source;
    if (!out.flush()) throw Failure("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, output);
  return 0;
}

}  // namespace

}  // namespace vclrc

int main(int argc, char** argv) {
  try {
    return vclrc::Main(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "vclrc: out of memory\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "vclrc: " << e.what() << "\n";
    return 1;
  }
}
