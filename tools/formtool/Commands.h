// The subcommands of formtool: each takes the arguments after its name and returns the exit
// status (0 done, 1 failed, 2 wrong usage).
#pragma once

#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/DsgnIntf.h"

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
int Rewrite(const Args& args);
int Diff(const Args& args);
int Textconv(const Args& args);
int Merge(const Args& args);

// Shared by the subcommands.
std::string ReadFile(const std::string& path);                                // raises vcl::EFOpenError
void WriteFileAtomically(const std::string& path, const std::string& bytes);  // vcl::EWriteError
int UsageError(const std::string& message);                                   // prints it, returns 2
int Failure(const std::string& message);                                      // prints it, returns 1
// The classes a form file may name beyond the platform's own: the deck and its page.
void RegisterDeckClasses();
// Reads FILE for design, losslessly (the tool has none of the form's code: what it does not
// know is kept and noted), with the deck's classes and editors registered. `ancestors`: more
// folders where an inherited form's ancestor may be.
vcl::TDesignFormFile OpenForm(const std::string& path, const std::vector<std::string>& ancestors = {});
// Takes "--ancestors DIR" (any number) out of `args`; false when one has no DIR.
bool TakeAncestors(Args& args, std::vector<std::string>& ancestors);
// The form files (*.dfm) under `folder`, recursively, in name order; false when it is no folder.
bool FormFilesUnder(const std::string& folder, std::vector<std::string>& files);
// "note: MESSAGE (at PLACE)", as check prints it.
std::string DescribeNote(const vcl::TFormNote& note);

}  // namespace formtool
