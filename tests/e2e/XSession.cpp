// Starts the private Xvfb before any test and points the platform at it; runs the X tools.
#include "XSession.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

std::vector<char*> ArgvOf(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

int WaitForExit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads both pipes until they close or the deadline passes; returns false on the deadline.
bool Drain(int outFd, int errFd, std::string& out, std::string& err, Clock::time_point deadline) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open = 2;
  char buffer[65536];
  while (open > 0) {
    const int left = MillisecondsLeft(deadline);
    if (left == 0) return false;
    if (poll(fds, 2, left) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;  // poll ignores negative descriptors
        --open;
      }
    }
  }
  return true;
}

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
    kill(FPid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(FPid, &status, WNOHANG) == 0) {
      if (MillisecondsLeft(deadline) == 0) {
        kill(FPid, SIGKILL);
        WaitForExit(FPid);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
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

RunResult Run(const std::vector<std::string>& args, int timeoutMs) {
  RunResult result;
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return result;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> argv = ArgvOf(args);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    result.err = args[0] + ": " + std::strerror(spawned);
    return result;
  }
  const bool finished =
      Drain(out[0], err[0], result.out, result.err, Clock::now() + std::chrono::milliseconds(timeoutMs));
  close(out[0]);
  close(err[0]);
  if (!finished) kill(pid, SIGKILL);
  const int status = WaitForExit(pid);
  result.status = finished ? status : -1;
  if (!finished) result.err += "\n(killed after " + std::to_string(timeoutMs) + " ms)";
  return result;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

const std::string& SkipReason() { return gSkipReason; }
const std::string& StartError() { return gStartError; }
const std::string& Display() { return gServer.DisplayName(); }

}  // namespace e2e
