// The X server of an end-to-end test binary: a private Xvfb started before the first test, so
// that the platform, which picks its backend on first use, opens real SDL windows on it.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// What a finished program left behind. `status` is its exit status, or -1 when it could not be
// started, was killed by a signal or ran out of time.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `argv` (argv[0] is looked up on PATH) with the process environment and waits for it at
// most `timeoutMs`; a program still running then is killed.
RunResult Run(const std::vector<std::string>& argv, int timeoutMs = 5000);

// The full path of `name` on PATH, or "" when it is not there.
std::string FindProgram(const std::string& name);

// Why the tests cannot run here (a program is missing), or "" when they can. Only a missing
// prerequisite is a reason to skip; a server that fails to start is a failure (StartError).
const std::string& SkipReason();

// Why the X server did not start although everything was installed, or "".
const std::string& StartError();

// The display the server answers on, e.g. ":3"; "" when none runs.
const std::string& Display();

}  // namespace e2e
