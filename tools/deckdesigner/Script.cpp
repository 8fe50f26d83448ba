/*
 * Runs a script of edits on a form, or opens a form and prints what it holds. Both functions turn
 * exceptions and failures into a line on standard error and the result 1. RunScriptFile reads the
 * whole script before it opens the form, so an unreadable script ends the run with the form
 * untouched.
 */
#include "Script.h"

#include <vcl/DesignDocument.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace deckdesigner {

using namespace vcl;

int RunScriptFile(const String& scriptPath, const String& formPath, const std::vector<String>& ancestors) {
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "deckdesigner: cannot read script %s\n", scriptPath.c_str());
    return 1;
  }
  std::ostringstream script;
  script << in.rdbuf();
  // Declared outside the try block because the script runs on it afterwards; only failures to open
  // are caught here.
  std::unique_ptr<TDesignDocument> document;
  try {
    document = std::make_unique<TDesignDocument>(OpenDesignFormFile(formPath, ancestors));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckdesigner: %s: %s\n", formPath.c_str(), e.what());
    return 1;
  }
  // An empty optional means that the script ran to its end.
  if (const std::optional<TScriptFailure> failure = RunDesignScript(*document, script.str())) {
    std::fprintf(stderr, "deckdesigner: %s:%d: %s: %s\n", scriptPath.c_str(), failure->Line,
                 failure->Text.c_str(), failure->Message.c_str());
    return 1;
  }
  std::printf("deckdesigner: ran %s on %s\n", scriptPath.c_str(), formPath.c_str());
  return 0;
}

int ReportForm(const String& path, bool exists, const std::vector<String>& ancestors) {
  TDesignFormFile file;
  try {
    // A new form gets fixed class and instance names, and `ancestors` plays no part in making it.
    file = exists ? OpenDesignFormFile(path, ancestors) : NewDesignFormFile(path, "TForm1", "Form1");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckdesigner: %s: %s\n", path.c_str(), e.what());
    return 1;
  }
  std::printf("deckdesigner: opened %s: form %s with %d components\n", file.Path.c_str(),
              file.Form->GetName().c_str(), file.Form->GetComponentCount());
  if (!file.Notes.empty()) {
    std::printf(
        "deckdesigner: %zu things the platform does not know are kept as read (formtool check lists them)\n",
        file.Notes.size());
  }
  return 0;
}

}  // namespace deckdesigner
