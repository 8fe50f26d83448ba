// A form in design mode: the designer's claim on the input of its controls, the selection and
// the Modified count; and the verb runner built on it.
#include "vcl/DsgnIntf.h"

namespace vcl {

namespace {

// Puts a form into design mode for as long as a session object lives, and answers the form's input
// in place of its controls. The two free functions at the end each open such a session, find a
// component by name, and ask its editor for verbs. A verb run also answers input queries itself
// and turns exceptions into result text.
bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }

// Depth first over what `owner` owns.
TComponent* FindOwned(const TComponent* owner, const String& name) {
  // A name owned directly wins over the same name deeper down; after that the children are
  // searched in index order and the first hit ends the search.
  if (TComponent* found = owner->FindComponent(name)) return found;
  for (Integer i = 0; i < owner->GetComponentCount(); ++i) {
    if (TComponent* found = FindOwned(owner->GetComponent(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

TDesignSession::TDesignSession(TCustomForm* form) : FForm(form) {
  if (FForm == nullptr) throw EComponentError("No form to design");
  FForm->SetDesigning(true);
  FForm->SetDesigner(this);
}

// Uses the form without a check, so the form must outlive the session. A designer set by someone
// else in the meantime is left in place.
TDesignSession::~TDesignSession() {
  if (FForm->GetDesigner() == this) FForm->SetDesigner(nullptr);
  FForm->SetDesigning(false);
}

bool TDesignSession::IsDesignMsg(TControl* sender, TMessage& message) {
  // The designer keeps the keys, and the mouse selects: nothing reaches the controls.
  if (!IsMouseMessage(message.Msg)) return true;
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      Select(sender);
      break;
    case WM_LBUTTONDBLCLK:
      Select(sender);
      // The temporary editor lives until Edit returns; the base Edit runs verb 0 if there is one.
      GetComponentEditor(sender, this)->Edit();
      break;
    default:
      break;
  }
  return true;
}

TComponent* TDesignSession::FindDesignComponent(const String& name) {
  if (!name.empty() && SameText(name, FForm->GetName())) return FForm;
  TComponent* found = name.empty() ? nullptr : FindOwned(FForm, name);
  if (found == nullptr) throw EComponentError("Component " + name + " not found on form " + FForm->GetName());
  return found;
}

std::vector<String> DesignVerbs(TCustomForm* form, const String& name) {
  TDesignSession session(form);
  // Declared after the session, so the editor is destroyed first and never outlives the designer
  // it was given.
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(session.FindDesignComponent(name), &session);
  std::vector<String> verbs;
  for (Integer i = 0; i < editor->GetVerbCount(); ++i) verbs.push_back(editor->GetVerb(i));
  return verbs;
}

TVerbRun RunDesignVerb(TCustomForm* form, const String& name, Integer index, std::optional<String> answer) {
  TVerbRun run;
  TDesignSession session(form);
  // While this lives, InputQuery opens no dialog: it returns the given answer, or false as if
  // cancelled when there is none.
  TInputQueryAnswer answers(std::move(answer));
  try {
    TComponent* component = session.FindDesignComponent(name);
    std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, &session);
    const Integer count = editor->GetVerbCount();
    // With two verbs, 0 and 1 pass, and 2 raises "has verbs 0 to 1".
    if (index < 0 || index >= count) {
      throw EComponentError("Verb index " + IntToStr(index) + " is out of range: " + name +
                            (count == 0 ? " has no verbs" : " has verbs 0 to " + IntToStr(count - 1)));
    }
    editor->ExecuteVerb(index);
    run.Ran = true;
  } catch (const std::exception& e) {
    run.Error = e.what();
  }
  // Read after the catch, so a verb that failed halfway still reports its changes and the
  // questions it asked.
  run.Modified = session.GetModifiedCount();
  run.Asked = answers.Asked();
  return run;
}

}  // namespace vcl
