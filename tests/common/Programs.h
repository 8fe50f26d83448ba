// Running a program from a test: its exit status and everything it printed, with a time limit.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test_programs {

using Clock = std::chrono::steady_clock;

// What a finished program left behind. `status` is its exit status, or -1 when it could not be
// started, was killed by a signal or ran out of time.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// A null-terminated argv over `args`, valid while `args` lives.
inline std::vector<char*> ArgvOf(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// The exit status of `pid` once it ends; -1 when a signal ended it.
inline int WaitForExit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks `pid` to end (SIGTERM) and waits at most `timeoutMs`, then kills it. Its exit status, or
// -1 when it had to be killed or a signal ended it.
inline int StopProcess(pid_t pid, int timeoutMs) {
  kill(pid, SIGTERM);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (MillisecondsLeft(deadline) == 0) {
      kill(pid, SIGKILL);
      WaitForExit(pid);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads both pipes until they close or the deadline passes; returns false on the deadline.
inline bool Drain(int outFd, int errFd, std::string& out, std::string& err, Clock::time_point deadline) {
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

// Runs `args` (args[0] is looked up on PATH) with the process environment and no input, and
// waits for it at most `timeoutMs`; a program still running then is killed.
inline RunResult Run(const std::vector<std::string>& args, int timeoutMs = 5000) {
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

// The full path of `name` on PATH, or "" when it is not there.
inline std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace test_programs
