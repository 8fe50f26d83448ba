// The X server of an end-to-end test binary: a private Xvfb started before the first test, so
// that the platform, which picks its backend on first use, opens real SDL windows on it.
#pragma once

#include <string>

#include "common/Programs.h"

namespace e2e {

// The X tools and the programs under test run through the tests' one program runner.
using test_programs::FindProgram;
using test_programs::Run;
using test_programs::RunResult;

// Why the tests cannot run here (a program is missing), or "" when they can. Only a missing
// prerequisite is a reason to skip; a server that fails to start is a failure (StartError).
const std::string& SkipReason();

// Why the X server did not start although everything was installed, or "".
const std::string& StartError();

// The display the server answers on, e.g. ":3"; "" when none runs.
const std::string& Display();

}  // namespace e2e
