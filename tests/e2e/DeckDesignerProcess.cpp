/*
 * Spawns a program with its output streams sent to files, then follows it by polling: the files
 * for text, waitpid for its end. FPid ties the methods together: it is positive while there is a
 * child to collect, and -1 after a failed start or once Stop or WaitForExit has collected it, so
 * the destructor's Stop then does nothing.
 */
#include "DeckDesignerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/Files.h"
#include "common/Programs.h"

namespace e2e {

using test_files::Slurp;

DesignerProcess::DesignerProcess(const std::vector<std::string>& argv, const std::string& folder)
    : FOutPath(folder + "/designer.out"), FErrPath(folder + "/designer.err") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC drops what an earlier run left in the same folder, so WaitForOutput cannot match old
  // text.
  posix_spawn_file_actions_addopen(&actions, 1, FOutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, FErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args = test_programs::ArgvOf(argv);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so args[0] must be a path. On failure FPid stays -1, which
  // Started reports.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) FPid = pid;
  posix_spawn_file_actions_destroy(&actions);
}

DesignerProcess::~DesignerProcess() { Stop(); }

bool DesignerProcess::WaitForOutput(const std::string& text, int timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The whole file is read again on each pass, so text printed before the call matches too.
  while (Output().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string DesignerProcess::Output() const { return Slurp(FOutPath); }
std::string DesignerProcess::Errors() const { return Slurp(FErrPath); }

int DesignerProcess::Stop(int timeoutMs) {
  if (FPid <= 0) return -1;
  const int status = test_programs::StopProcess(FPid, timeoutMs);
  FPid = -1;
  return status;
}

int DesignerProcess::WaitForExit(int timeoutMs) {
  if (FPid <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  // With WNOHANG, 0 means the child still runs.
  while (waitpid(FPid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      Stop(0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FPid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string BuildFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace e2e
