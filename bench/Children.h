// What the benchmarks that time whole programs share: finding the child programs built beside
// the benchmark and running one to its end.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace deckbench {

// A program built beside the benchmark (bench/startup/).
std::string BesideBenchmark(const std::string& name);

// This process's environment with the entries named in `drop` (NAME=) left out and `add` put in.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& drop,
                                          const std::vector<std::string>& add);

struct ChildRun {
  bool ok = false;       // started and exited with status 0
  double wall = 0;       // seconds from its start to its end
  double processor = 0;  // user + system seconds of the child
  std::string output;    // what it printed on standard output
};

// Runs `argv` (argv[0] a path) in `env` and waits for it.
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env);

}  // namespace deckbench
