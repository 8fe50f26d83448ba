// What deckdesigner does without a window: run a script of edits on a form file, or open one and
// report what it holds.
#pragma once

#include <vcl/System.h>

#include <vector>

namespace deckdesigner {

// Runs the script at `scriptPath` on the form file `formPath`; 0, or 1 with the failing line (or
// the file that could not be read) on standard error.
int RunScriptFile(const vcl::String& scriptPath, const vcl::String& formPath,
                  const std::vector<vcl::String>& ancestors);
// Opens the form (or makes the new one) and reports its components and what is kept unknown.
int ReportForm(const vcl::String& path, bool exists, const std::vector<vcl::String>& ancestors);

}  // namespace deckdesigner
