/*
 * Runs a program as a child process with its standard output and standard error sent to two files,
 * which can be read while it runs or after it ends. The constructor spawns the child,
 * WaitForOutput polls the output file, and Stop ends and reaps the child. All of them hang on
 * pid_: it is set only when the spawn succeeds and goes back to -1 once Stop is done, so a second
 * Stop, such as the destructor's, returns at once.
 */
#include "deckdesigner_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

DesignerProcess::DesignerProcess(const std::vector<std::string>& argv, const std::string& folder)
    : outPath_(folder + "/designer.out"), errPath_(folder + "/designer.err") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  // posix_spawn wants mutable char pointers. These point into argv's own strings, which outlive
  // the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

DesignerProcess::~DesignerProcess() { Stop(); }

bool DesignerProcess::WaitForOutput(const std::string& text, int timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The file is read whole on each round, and before the clock is checked, so text already written
  // is found even with a timeout of 0.
  while (Output().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string DesignerProcess::Output() const { return ReadAll(outPath_); }
std::string DesignerProcess::Errors() const { return ReadAll(errPath_); }

int DesignerProcess::Stop(int timeoutMs) {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // A child that outlasts SIGTERM is killed, and the blocking wait then reaps it, so no zombie
      // stays behind. The result is -1, as for a child ended by a signal.
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BuildFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace e2e
