// formtool's package commands: they read a package file's resources without running its code.
//   package PACKAGE                          the description, requirements, units, version, bitmaps
//   palette PACKAGE OUT.png [--scale N] [--name NAME]   a palette bitmap as PNG
// Both return 0 on success, 1 for a bad package or output file, 2 for bad arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunPackageCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPaletteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
