// A designed form with its history and selection, and the edits of the selection.
#include "vcl/Clipbrd.h"
#include "vcl/DesignDocument.h"

namespace vcl {

TDesignDocument::TDesignDocument(TDesignFormFile file)
    : FFile(std::move(file)), FSession(std::make_unique<TDesignSession>(FFile.Form.get())) {}

TDesignDocument::~TDesignDocument() {
  FCommands.OnChange = nullptr;
  FCommands.Clear();
  FSession.reset();
}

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
  const std::vector<String> names = NeedSelection();
  const String text = ComponentsText(Form(), names);
  Run(DeleteCommand(Form(), names));
  Clipboard()->SetAsText(text);  // once the delete went through
  FSession->Select(nullptr);
}

void TDesignDocument::Paste(const String& parent) {
  const String text = Clipboard()->GetAsText();
  if (text.empty()) throw EComponentError("The clipboard holds no text");
  std::vector<String> before;
  for (Integer i = 0; i < Form()->GetComponentCount(); ++i)
    before.push_back(Form()->GetComponent(i)->GetName());
  Run(PasteCommand(Form(), text, parent));
  // The pasted ones are the form's new components that no other new one holds.
  std::vector<String> pasted;
  for (Integer i = 0; i < Form()->GetComponentCount(); ++i) {
    TComponent* c = Form()->GetComponent(i);
    if (std::find(before.begin(), before.end(), c->GetName()) != before.end()) continue;
    auto* control = As<TControl>(c);
    const bool top =
        control == nullptr || control->GetParent() == nullptr ||
        std::find(before.begin(), before.end(), control->GetParent()->GetName()) != before.end() ||
        control->GetParent() == Form() || control->GetParent()->GetName().empty();
    if (top) pasted.push_back(c->GetName());
  }
  Select(pasted);
}

void TDesignDocument::RunVerb(Integer index, std::optional<String> answer, bool askUser) {
  const std::vector<String> names = NeedSelection();
  Run(VerbCommand(Form(), names.front(), index, std::move(answer), FSession.get(), askUser));
}

void TDesignDocument::Save() {
  SaveDesignFormFile(FFile);
  FCommands.MarkSaved();
}

void TDesignDocument::SaveAs(const String& path) {
  SaveDesignFormFile(FFile, path);
  FFile.Path = path;
  FCommands.MarkSaved();
}

}  // namespace vcl
