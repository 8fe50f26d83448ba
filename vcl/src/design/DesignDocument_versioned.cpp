// A designed form with its history and selection, and the edits of the selection.
#include "design/DesignCommandsInternal.h"
#include "vcl/Clipbrd.h"
#include "vcl/DesignDocument.h"

namespace vcl {

// The session gets the form from FFile, since the parameter has been moved from by then.
TDesignDocument::TDesignDocument(TDesignFormFile file)
    : FFile(std::move(file)), FSession(std::make_unique<TDesignSession>(FFile.Form.get())) {}

// The order matters: OnChange is dropped first because Clear would call it, then the history goes
// while the form its commands point to still exists, deleting for good whatever a delete command
// still holds.
TDesignDocument::~TDesignDocument() {
  FCommands.OnChange = nullptr;
  FCommands.Clear();
  FSession.reset();
}

// Each name is looked up before anything changes, so an unknown one leaves the old selection
// standing. The session is shown just the first component, or null for an empty list.
void TDesignDocument::Select(std::vector<String> names) {
  for (const String& name : names) FindDesignedComponent(Form(), name);  // raises for an unknown one
  FSelection = std::move(names);
  FSession->Select(Selected());
}

TComponent* TDesignDocument::Selected() const {
  for (const String& name : FSelection) {
    try {
      return FindDesignedComponent(Form(), name);
    } catch (const EComponentError&) {
      // Deleted since: the next one.
    }
  }
  return nullptr;
}

// Names that no longer resolve are skipped but stay in FSelection, so undoing a delete makes them
// count again: with A deleted, A and B give B alone.
std::vector<String> TDesignDocument::NeedSelection() const {
  std::vector<String> names;
  for (const String& name : FSelection) {
    try {
      FindDesignedComponent(Form(), name);
      names.push_back(name);
    } catch (const EComponentError&) {
    }
  }
  if (names.empty()) throw EComponentError("Nothing selected");
  return names;
}

void TDesignDocument::Undo() {
  if (!FCommands.Undo()) throw EComponentError("Nothing to undo");
}

void TDesignDocument::Redo() {
  if (!FCommands.Redo()) throw EComponentError("Nothing to redo");
}

void TDesignDocument::DeleteSelection() {
  Run(DeleteCommand(Form(), NeedSelection()));
  FSession->Select(nullptr);
}

String TDesignDocument::CopySelection() {
  const String text = ComponentsText(Form(), NeedSelection());
  Clipboard()->SetAsText(text);
  return text;
}

void TDesignDocument::CutSelection() {
  // Both are taken before the delete, while the components can still be found on the form.
  const std::vector<String> names = NeedSelection();
  const String text = ComponentsText(Form(), names);
  Run(DeleteCommand(Form(), names));
  Clipboard()->SetAsText(text);  // once the delete went through
  FSession->Select(nullptr);
}

void TDesignDocument::Paste(const String& parent) {
  const String text = Clipboard()->GetAsText();
  if (text.empty()) throw EComponentError("The clipboard holds no text");
  auto command = std::make_unique<design::TPasteCommand>(Form(), text, parent);
  const design::TPasteCommand& paste = *command;
  Run(std::move(command));  // the history keeps it: what it pasted stays to be read
  // Pasted gives the names after Do, which renames a component whose name was taken.
  Select(paste.Pasted());
}

void TDesignDocument::RunVerb(Integer index, std::optional<String> answer, bool askUser) {
  const std::vector<String> names = NeedSelection();
  Run(VerbCommand(Form(), names.front(), index, std::move(answer), FSession.get(), askUser));
}

void TDesignDocument::Save() {
  SaveDesignFormFile(FFile);
  FCommands.MarkSaved();
}

// The path changes after the write, so a save that throws leaves the document on its old file and
// its saved mark where it was.
void TDesignDocument::SaveAs(const String& path) {
  SaveDesignFormFile(FFile, path);
  FFile.Path = path;
  FCommands.MarkSaved();
}

}  // namespace vcl
