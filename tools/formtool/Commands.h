// The subcommands of formtool: each takes the arguments after its name and returns the exit
// status (0 done, 1 failed, 2 wrong usage).
#pragma once

#include <string>
#include <vector>

#include "vcl/Classes.h"

namespace formtool {

using Args = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;  // the arguments, for --help
  const char* summary;
  int (*run)(const Args& args);
};

int Convert(const Args& args);
int Check(const Args& args);
int Render(const Args& args);
int Verbs(const Args& args);
int Verb(const Args& args);

// Shared by the subcommands.
std::string ReadFile(const std::string& path);                                // raises vcl::EFOpenError
void WriteFileAtomically(const std::string& path, const std::string& bytes);  // vcl::EWriteError
int UsageError(const std::string& message);                                   // prints it, returns 2
int Failure(const std::string& message);                                      // prints it, returns 1
// The classes a form file may name beyond the platform's own: the deck and its page.
void RegisterDeckClasses();
// Reads a form as live components. A root class that is not registered is read as a TForm
// (the tool has none of the form's code); events stay unassigned for the same reason.
vcl::TComponent* LoadForm(const std::string& data, std::string* note);

}  // namespace formtool
