// A form being designed: its file, its design session, its history of commands and its selection,
// and the edits a designer offers on the selection (each one command on the history). The design
// host's mouse, keys and menus and `deckdesigner --run` scripts edit through it.
//
// Compiled per build, as vcl/DsgnIntf.h (include it from *_versioned.cpp files only).
#pragma once

#include <optional>

#include "vcl/DesignCommands.h"
#include "vcl/DsgnIntf.h"

namespace vcl {

// Runs verb `index` of the component's editor as one undoable step: it runs on a copy put in the
// component's place, so that undoing it gives the very original back. `answer`: what InputQuery
// answers (none: cancelled); with `askUser` the dialog is shown instead and its answer kept for a
// redo. kEditVerb runs the editor's Edit (what a double-click does).
constexpr Integer kEditVerb = -1;
std::unique_ptr<TDesignCommand> VerbCommand(TCustomForm* form, const String& component, Integer index,
                                            std::optional<String> answer, TDesigner* designer,
                                            bool askUser = false);

class TDesignDocument {
 public:
  explicit TDesignDocument(TDesignFormFile file);
  ~TDesignDocument();  // the history first: it may hold components taken off the form
  TDesignDocument(const TDesignDocument&) = delete;
  TDesignDocument& operator=(const TDesignDocument&) = delete;

  TDesignFormFile& File() { return FFile; }
  TCustomForm* Form() const { return FFile.Form.get(); }
  TDesignSession& Session() { return *FSession; }
  TCommandStack& Commands() { return FCommands; }

  // The selection by names; Select raises for a name not on the form.
  const std::vector<String>& Selection() const { return FSelection; }
  void Select(std::vector<String> names);
  TComponent* Selected() const;  // the first one that is still on the form, else nullptr

  // Each raises with a message for the user and then has changed nothing.
  void Run(std::unique_ptr<TDesignCommand> command) { FCommands.Run(std::move(command)); }
  void Undo();
  void Redo();
  void DeleteSelection();
  String CopySelection();  // also to the clipboard
  void CutSelection();
  void Paste(const String& parent = String());  // from the clipboard; the pasted are selected
  void RunVerb(Integer index, std::optional<String> answer, bool askUser = false);
  void Save();
  void SaveAs(const String& path);  // the document is that file from now on

 private:
  std::vector<String> NeedSelection() const;
  TDesignFormFile FFile;
  std::unique_ptr<TDesignSession> FSession;
  TCommandStack FCommands;
  std::vector<String> FSelection;
};

// What a script stopped at.
struct TScriptFailure {
  Integer Line = 0;  // from 1
  String Text;       // the line
  String Message;
};

// Runs a designer script, one command a line ('#' starts a comment):
//   select NAME | set PROP VALUE | move X Y | size W H | parent NAME | add CLASS PARENT [X Y W H] | delete |
//   verb INDEX [ANSWER] | undo | redo | copy | cut | paste [PARENT] | save | saveas PATH
// It stops at the first command that fails, which has left the form as it was before it.
std::optional<TScriptFailure> RunDesignScript(TDesignDocument& document, const String& script);

}  // namespace vcl
