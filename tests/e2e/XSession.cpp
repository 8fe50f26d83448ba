// Starts the private Xvfb before any test and points the platform at it.
#include "XSession.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace e2e {
namespace {

using test_programs::ArgvOf;
using test_programs::Clock;
using test_programs::MillisecondsLeft;

// One Xvfb for the life of the process.
class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  // Stopped when the process exits, after every test and every --gtest_repeat round: the
  // platform keeps its X connection until then.
  ~XServer() { Stop(); }

  // Lets Xvfb choose a free display (-displayfd) and waits until it reports that it listens.
  bool Start(const std::string& path, std::string& error) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      error = std::string("pipe: ") + std::strerror(errno);
      return false;
    }
    const std::vector<std::string> args = {path,        "-displayfd", std::to_string(fds[1]),
                                           "-screen",   "0",          "1024x768x24",
                                           "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv = ArgvOf(args);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
      // The server dies with this process however it ends, also when a test crashes.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(127);
      fcntl(fds[1], F_SETFD, 0);  // the one descriptor Xvfb must inherit
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
      }
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      error = std::string("fork: ") + std::strerror(errno);
      return false;
    }
    FPid = pid;
    std::string number;
    // Xvfb writes the number and a newline once it accepts clients, then keeps the pipe open.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (number.find('\n') == std::string::npos && MillisecondsLeft(deadline) > 0) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, MillisecondsLeft(deadline)) <= 0) continue;
      char c[16];
      const ssize_t n = read(fds[0], c, sizeof c);
      if (n <= 0) break;  // exited before reporting a display
      number.append(c, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      error = "Xvfb did not report a display within 10 s (its messages are above)";
      Stop();
      return false;
    }
    FDisplay = ":" + number.substr(0, number.find('\n'));
    return true;
  }

  void Stop() {
    if (FPid <= 0) return;
    test_programs::StopProcess(FPid, 5000);
    FPid = -1;
    FDisplay.clear();
  }

  const std::string& DisplayName() const { return FDisplay; }

 private:
  pid_t FPid = -1;
  std::string FDisplay;
};

XServer gServer;
std::string gSkipReason;
std::string gStartError;

// Runs before the first test. The platform chooses its backend when it is first used, so the
// environment must name the display, SDL's X11 driver and the SDL backend before then.
class XEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (FStarted) return;
    FStarted = true;
#ifndef VCL_HAVE_SDL
    gSkipReason = "the class library was built without SDL2, so it cannot open real windows";
    return;
#endif
    for (const char* tool : {"xdotool", "xwd"}) {
      if (FindProgram(tool).empty()) {
        gSkipReason = std::string(tool) + " is not installed (./dev installs it)";
        return;
      }
    }
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
      gSkipReason = "Xvfb is not installed (./dev installs the xvfb package)";
      return;
    }
    if (!gServer.Start(xvfb, gStartError)) return;
    setenv("DISPLAY", gServer.DisplayName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("VCL_BACKEND", "sdl", 1);  // ctest asks for headless; this binary is about real windows
  }

 private:
  bool FStarted = false;
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new XEnvironment);

}  // namespace

const std::string& SkipReason() { return gSkipReason; }
const std::string& StartError() { return gStartError; }
const std::string& Display() { return gServer.DisplayName(); }

}  // namespace e2e
