// Runs the formtool of the same build as a user does (the tests' working directory is the
// build directory): exit status and everything it printed.
#pragma once

#include <string>

#include "common/Programs.h"

namespace vcl::test {

struct ToolRun {
  int status;
  std::string output;  // stdout and stderr together
};

// `args` as typed in a shell, quotes included. A sanitizer build renders slowly, hence the
// generous limit.
inline ToolRun Formtool(const std::string& args) {
  const test_programs::RunResult run =
      test_programs::Run({"/bin/sh", "-c", "./formtool " + args + " 2>&1"}, 300000);
  return {run.status, run.out + run.err};
}

// A shell command line (the tests' own, quoted by them), stdout and stderr together.
inline ToolRun Shell(const std::string& command) {
  const test_programs::RunResult run = test_programs::Run({"/bin/sh", "-c", command + " 2>&1"}, 300000);
  return {run.status, run.out + run.err};
}

}  // namespace vcl::test
