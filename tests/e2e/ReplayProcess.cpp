/*
 * Runs a child program with pipes on its standard input and output and trades lines with it. The
 * constructor spawns the child and keeps one end of each pipe. Ask writes a command and collects
 * output until a newline arrives, and the destructor closes the input, drains the output and stops
 * the child.
 */
#include "ReplayProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>

#include "common/Programs.h"

namespace e2e {

ReplayProcess::ReplayProcess(const std::vector<std::string>& argv, const std::string& errorFile) {
  int in[2], out[2];
  // Close-on-exec keeps the original descriptors out of the child; the copies made on 0 and 1 lose
  // the flag. A child holding in[1] would never see its own input end.
  if (pipe2(in, O_CLOEXEC) != 0) return;
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args = test_programs::ArgvOf(argv);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) FPid = pid;
  posix_spawn_file_actions_destroy(&actions);
  // While out[1] stayed open here, reading FOut would never report the end of output after the
  // child exits.
  close(in[0]);
  close(out[1]);
  FIn = in[1];
  FOut = out[0];
}

ReplayProcess::~ReplayProcess() {
  if (FIn >= 0) close(FIn);  // the end of its input ends it
  if (FPid > 0) {
    const auto deadline = test_programs::Clock::now() + std::chrono::seconds(5);
    pollfd p{FOut, POLLIN, 0};
    char sink[4096];
    // Draining keeps the child from blocking on a full pipe while it ends; the end of output or
    // the deadline stops the loop.
    while (poll(&p, 1, test_programs::MillisecondsLeft(deadline)) > 0 && read(FOut, sink, sizeof sink) > 0) {
    }
    test_programs::StopProcess(FPid, 1000);
  }
  if (FOut >= 0) close(FOut);
}

bool ReplayProcess::Ask(const std::string& command, std::string& answer, int timeoutMs) {
  if (FPid <= 0) return false;
  const std::string line = command + "\n";
  if (write(FIn, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
  const auto deadline = test_programs::Clock::now() + std::chrono::milliseconds(timeoutMs);
  char buffer[65536];
  while (FPending.find('\n') == std::string::npos) {
    pollfd p{FOut, POLLIN, 0};
    const int ready = poll(&p, 1, test_programs::MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = read(FOut, buffer, sizeof buffer);
    if (n <= 0) return false;
    FPending.append(buffer, static_cast<size_t>(n));
  }
  const size_t end = FPending.find('\n');
  // Bytes after the newline wait for the next call: "a\nb" answers "a" and leaves "b" in FPending.
  answer = FPending.substr(0, end);
  FPending.erase(0, end + 1);
  return true;
}

}  // namespace e2e
