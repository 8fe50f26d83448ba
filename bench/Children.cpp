/*
 * Locates a program in the running benchmark's own directory, builds an environment and runs a
 * child to its end, timing it. The functions share no state; a caller can pass the path and
 * environment on to RunChild. That one spawns the child with its standard output on a pipe, drains
 * the pipe, then reaps the child for its exit status and processor time.
 */
#include "Children.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace deckbench {

std::string BesideBenchmark(const std::string& name) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
  // If readlink fails, path is empty, rfind gives npos, npos + 1 wraps to 0 and the bare name is
  // returned.
  return path.substr(0, path.rfind('/') + 1) + name;
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& drop,
                                          const std::vector<std::string>& add) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    // The "=" keeps a dropped "LANG" from also matching "LANGUAGE=".
    for (const std::string& name : drop) dropped = dropped || entry.rfind(name + "=", 0) == 0;
    if (!dropped) env.push_back(entry);
  }
  env.insert(env.end(), add.begin(), add.end());
  return env;
}

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<std::string> args = argv, vars = env;
  std::vector<char*> argp, envp;
  for (std::string& a : args) argp.push_back(a.data());
  for (std::string& e : vars) envp.push_back(e.data());
  argp.push_back(nullptr);
  envp.push_back(nullptr);
  int out[2];
  ChildRun run;
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool started = posix_spawn(&child, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before the loop, or read would never report end
  // of file.
  close(out[1]);
  char buffer[256];
  for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  close(out[0]);
  if (!started) return run;
  int status = 0;
  rusage usage{};
  // Waiting comes after draining, since a child that fills the pipe blocks until someone reads it.
  wait4(child, &status, 0, &usage);
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.processor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace deckbench
