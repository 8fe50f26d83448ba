// The design host as a program under test: started in the background on the private X server,
// its output collected in files so a test can wait for what it reports, and stopped at the end.
#pragma once

#include <string>
#include <vector>

namespace e2e {

class DesignerProcess {
 public:
  // Starts `argv` with stdout and stderr written to files in `folder`.
  DesignerProcess(const std::vector<std::string>& argv, const std::string& folder);
  ~DesignerProcess();  // stops it when it still runs
  DesignerProcess(const DesignerProcess&) = delete;
  DesignerProcess& operator=(const DesignerProcess&) = delete;

  bool Started() const { return FPid > 0; }
  // Waits until its standard output holds `text`; false after `timeoutMs`.
  bool WaitForOutput(const std::string& text, int timeoutMs = 5000) const;
  std::string Output() const;
  std::string Errors() const;
  // Asks it to quit (SIGTERM, which the window system turns into a quit request) and waits;
  // its exit status, or -1 when it had to be killed or ended by a signal.
  int Stop(int timeoutMs = 5000);
  // Waits for it to end by itself; its exit status, or -1 when it had to be killed after
  // `timeoutMs` or ended by a signal.
  int WaitForExit(int timeoutMs = 5000);

 private:
  int FPid = -1;
  std::string FOutPath, FErrPath;
};

// The folder the test binary lies in, where the build puts the tools and the packages.
std::string BuildFolder();

}  // namespace e2e
