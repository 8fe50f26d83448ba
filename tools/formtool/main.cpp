// formtool: the command line for package files (this build carries the package commands only).
#include <iostream>
#include <string>
#include <vector>

#include "package_commands.h"

namespace {

// Picks the command from the first argument and hands the rest to the matching package command,
// whose return value becomes the exit status. The usage text goes to standard output with status 0
// for --help, and to standard error with status 2 when the command is missing or unknown.
void Usage(std::ostream& out) {
  out << "usage: formtool COMMAND [ARGS...]\n"
         "  package PACKAGE                       show a package's description, units, version and bitmaps\n"
         "  palette PACKAGE OUT.png [--scale N]   write its palette bitmap as PNG\n"
         "  --help                                this text\n"
         "Packages are read from their files; none of their code runs.\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> all(argv + 1, argv + argc);
  if (all.empty()) {
    Usage(std::cerr);
    return 2;
  }
  const std::vector<std::string> rest(all.begin() + 1, all.end());
  if (all[0] == "--help") {
    Usage(std::cout);
    return 0;
  }
  if (all[0] == "package") return RunPackageCommand(rest, std::cout, std::cerr);
  if (all[0] == "palette") return RunPaletteCommand(rest, std::cout, std::cerr);
  // Searching backwards from position 0 tests for a leading dash, so "-x" is called an option and
  // "show" a command.
  const char* kind = all[0].rfind("-", 0) == 0 ? "option" : "command";
  std::cerr << "formtool: unknown " << kind << " '" << all[0] << "'\n";
  Usage(std::cerr);
  return 2;
}
