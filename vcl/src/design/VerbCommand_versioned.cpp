// A component editor's verb as one undoable step. A verb may do anything to its component (the
// deck's add, remove and move its pages), so it runs on a copy read from the component's text
// and put in its place; the original waits off the form, and undoing the verb puts it back.
#include "design/DesignCommandsInternal.h"
#include "vcl/DesignDocument.h"

namespace vcl {

namespace {

using namespace design;

// What a component holds: what it owns, and the controls on it, at any depth.
std::vector<TComponent*> Inside(TComponent* component) {
  std::vector<TComponent*> out;
  for (Integer i = 0; i < component->GetComponentCount(); ++i) {
    TComponent* owned = component->GetComponent(i);
    out.push_back(owned);
    for (TComponent* c : Inside(owned)) out.push_back(c);
  }
  if (auto* windowed = As<TWinControl>(component)) {
    for (Integer i = 0; i < windowed->GetControlCount(); ++i) {
      TControl* child = windowed->GetControl(i);
      if (child->GetOwner() == nullptr || child->GetOwner() == component) continue;
      out.push_back(child);
      for (TComponent* c : Inside(child)) out.push_back(c);
    }
  }
  return out;
}

class TVerbCommand final : public TDesignCommand {
 public:
  TVerbCommand(TCustomForm* form, String component, Integer index, std::optional<String> answer,
               TDesigner* designer, bool askUser)
      : FForm(form),
        FName(std::move(component)),
        FIndex(index),
        FAnswer(std::move(answer)),
        FDesigner(designer),
        FAskUser(askUser) {}
  ~TVerbCommand() override {
    FCopy.reset();
    FOriginal.reset();
  }

  void Do() override {
    FNothing = false;
    TComponent* component = FindDesigned(FForm, FName);
    {
      std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, FDesigner);
      const Integer count = editor->GetVerbCount();
      if (FIndex != kEditVerb && (FIndex < 0 || FIndex >= count)) {
        throw EComponentError("Verb index " + IntToStr(FIndex) + " is out of range: " + FName +
                              (count == 0 ? " has no verbs" : " has verbs 0 to " + IntToStr(count - 1)));
      }
      FVerb = FIndex == kEditVerb ? "Edit " + FName : editor->GetVerb(FIndex);
    }
    const String text = ComponentsText(FForm, {FName});
    // What is inside it too (a deck's pages): the copy starts where the original stands, not
    // where reading its text lays it out.
    std::vector<std::pair<String, std::vector<SavedProperty>>> inside;
    for (TComponent* c : Inside(component)) inside.emplace_back(DesignedName(FForm, c), SaveState(FForm, c));
    auto original = std::make_unique<TDeleteCommand>(FForm, std::vector<String>{FName});
    original->Do();
    std::unique_ptr<TPasteCommand> copy;
    try {
      copy = std::make_unique<TPasteCommand>(FForm, text, original->First().Parent, true);
      copy->Do();
      TComponent* twin = FindDesigned(FForm, FName);
      if (auto* control = As<TControl>(twin)) PutInZOrder(FForm, control, original->First().InFront);
      // Its windows made as the original's were, before its layout is matched to the original's.
      if (auto* windowed = As<TWinControl>(twin); windowed != nullptr && FForm->HandleAllocated())
        windowed->HandleNeeded();
      RestoreState(FForm, twin, original->First().State);
      for (const auto& [name, state] : inside) RestoreState(FForm, FindDesigned(FForm, name), state);
      original->RepointReferences();
      RunOn(twin);
      FNothing = ComponentsText(FForm, {FName}) == text;
      if (FNothing) {
        // The original stays: what a save gives back for it is the file's own text.
        original->ClearReferences();
        copy->Undo();
        original->Undo();
        return;
      }
    } catch (...) {
      if (copy) {
        original->ClearReferences();
        copy->Undo();
      }
      original->Undo();
      throw;
    }
    FOriginal = std::move(original);
    FCopy = std::move(copy);
  }
  void Undo() override {
    FOriginal->ClearReferences();
    FCopy->Undo();
    FCopy.reset();
    FOriginal->Undo();
    FOriginal.reset();
  }
  String Describe() const override { return FVerb.empty() ? "Verb " + IntToStr(FIndex) : FVerb; }
  bool ChangedNothing() const override { return FNothing; }

 private:
  void RunOn(TComponent* component) {
    std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, FDesigner);
    if (FAskUser) {
      // The dialog asks; what it was answered answers the same question on a redo.
      TInputQueryHandler previous;
      TInputQueryHandler recorder = [&](const String& caption, const String& prompt, String& value) {
        SetInputQueryHandler(previous);  // the dialog itself, or whatever answered before
        bool ok = false;
        try {
          ok = InputQuery(caption, prompt, value);
        } catch (...) {
          SetInputQueryHandler(recorder);
          throw;
        }
        SetInputQueryHandler(recorder);
        FAnswer = ok ? std::optional<String>(value) : std::nullopt;
        return ok;
      };
      previous = SetInputQueryHandler(recorder);
      try {
        Execute(*editor);
      } catch (...) {
        SetInputQueryHandler(previous);
        FAskUser = false;
        throw;
      }
      SetInputQueryHandler(previous);
      FAskUser = false;
      return;
    }
    TInputQueryAnswer answers(FAnswer);
    Execute(*editor);
  }
  void Execute(TComponentEditor& editor) {
    if (FIndex == kEditVerb) {
      editor.Edit();
    } else {
      editor.ExecuteVerb(FIndex);
    }
  }

  TCustomForm* FForm;
  String FName;
  Integer FIndex;
  std::optional<String> FAnswer;
  TDesigner* FDesigner;
  bool FAskUser;
  String FVerb;
  bool FNothing = false;
  std::unique_ptr<TDeleteCommand> FOriginal;
  std::unique_ptr<TPasteCommand> FCopy;
};

}  // namespace

std::unique_ptr<TDesignCommand> VerbCommand(TCustomForm* form, const String& component, Integer index,
                                            std::optional<String> answer, TDesigner* designer, bool askUser) {
  return std::make_unique<TVerbCommand>(form, component, index, std::move(answer), designer, askUser);
}

}  // namespace vcl
