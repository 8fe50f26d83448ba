// formtool: converts, checks and renders form files.
//   formtool convert [-r] --to binary|text IN OUT|DIR
//   formtool check [--strict] [-r] FILE|DIR
//   formtool render FILE OUT.png
//   (check, render and verb also take --ancestors DIR: where inherited forms' ancestors are)
//   formtool verbs FILE COMPONENT
//   formtool verb FILE COMPONENT INDEX [--answer TEXT] [-o OUT]
//   formtool rewrite FILE OUT
//   formtool diff A B [--text]
//   formtool textconv FILE
//   formtool merge BASE OURS THEIRS [-o OUT]
//   formtool package PACKAGE
//   formtool palette PACKAGE OUT.png [--scale N]
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

#include "Commands.h"
#include "PackageCommands.h"

namespace {

int Package(const formtool::Args& args) { return RunPackageCommand(args, std::cout, std::cerr); }
int Palette(const formtool::Args& args) { return RunPaletteCommand(args, std::cout, std::cerr); }

const formtool::Command kCommands[] = {
    {"convert", "[-r] --to binary|text IN OUT|DIR", "IN in the other (or the same) format; -r: DIR in place",
     &formtool::Convert},
    {"check", "[--strict] [-r] FILE|DIR", "read as live components: notes (what is kept), the tree",
     &formtool::Check},
    {"render", "FILE OUT.png", "load FILE headless and save its picture", &formtool::Render},
    {"verbs", "FILE COMPONENT", "list the component editor's verbs, with their indexes", &formtool::Verbs},
    {"verb", "FILE COMPONENT INDEX [--answer T] [-o OUT]",
     "run a verb in design mode (answer or cancel its dialog), save to OUT or FILE", &formtool::Verb},
    {"rewrite", "FILE OUT", "FILE written whole in the writer's own layout (checks tables)",
     &formtool::Rewrite},
    {"diff", "A B [--text]", "what changed between two forms (exit 1 when they differ)", &formtool::Diff},
    {"textconv", "FILE", "the text form of a form file, for git diff", &formtool::Textconv},
    {"merge", "BASE OURS THEIRS [-o OUT]", "three-way merge of a form (exit 1 on conflicts)",
     &formtool::Merge},
    {"package", "PACKAGE", "show a package's description, units, version and bitmaps", &Package},
    {"palette", "PACKAGE OUT.png [--scale N]", "write its palette bitmap as PNG", &Palette},
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: formtool <command> [args...]\n");
  for (const auto& c : kCommands) std::fprintf(out, "  %-8s %-44s %s\n", c.name, c.usage, c.summary);
  std::fprintf(out, "Exit status: 0 done, 1 failed, 2 wrong usage.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  for (const auto& c : kCommands) {
    if (name != c.name) continue;
    try {
      return c.run(formtool::Args(argv + 2, argv + argc));
    } catch (const std::bad_alloc&) {
      // A command that ran out of memory fails with a message, never with an abort.
      std::fprintf(stderr, "formtool: %s: out of memory\n", c.name);
      return 1;
    }
  }
  std::fprintf(stderr, "formtool: unknown %s '%s'\n", name.rfind('-', 0) == 0 ? "option" : "command",
               name.c_str());
  PrintUsage(stderr);
  return 2;
}
