// A program under test that answers commands: one line written to its standard input, one
// line read back from its standard output (the demo's --replay mode).
#pragma once

#include <string>
#include <vector>

namespace e2e {

class ReplayProcess {
 public:
  // Starts `argv` (argv[0] a path) with its standard error in `errorFile`.
  ReplayProcess(const std::vector<std::string>& argv, const std::string& errorFile);
  ~ReplayProcess();  // closes its input and waits for it to end, then kills it
  ReplayProcess(const ReplayProcess&) = delete;
  ReplayProcess& operator=(const ReplayProcess&) = delete;

  bool Started() const { return FPid > 0; }
  // Sends `command` and waits for its answer line; false when none came within `timeoutMs`.
  bool Ask(const std::string& command, std::string& answer, int timeoutMs = 10000);

 private:
  int FPid = -1;
  int FIn = -1, FOut = -1;
  std::string FPending;  // read but not yet answered
};

}  // namespace e2e
