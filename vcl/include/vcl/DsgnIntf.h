// The design interface: component editors, their registration, the form designer they report
// to, and a design session that puts a form into design mode and runs editor verbs on it.
//
// The designer a component editor sees depends on the build: an interface, IFormDesigner, in
// the 40 build, and an object, TFormDesigner, in the 30 build. Code that includes this header
// is therefore compiled per build (files named *_versioned.cpp).
#pragma once

#ifndef VCL_VERSION
#error "vcl/DsgnIntf.h differs between the builds: include it from *_versioned.cpp files only"
#endif

#include <memory>
#include <optional>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace vcl {

// The form designer of the 40 build.
class IFormDesigner {
 public:
  virtual ~IFormDesigner() = default;
  virtual void Modified() = 0;  // the form was changed
  virtual TCustomForm* GetForm() = 0;
};

// The form designer of the 30 build.
class TFormDesigner : public TObject {
  VCL_DECLARE_CLASS(TFormDesigner, TObject)
 public:
  virtual void Modified() = 0;
  virtual TCustomForm* GetForm() = 0;
};

#if VCL_VERSION == 40
using TDesigner = IFormDesigner;
#else
using TDesigner = TFormDesigner;
#endif

// The design-time editor of a component: verbs for the designer's context menu, and Edit for
// a double-click. The base has no verbs.
class TComponentEditor : public TObject {
  VCL_DECLARE_CLASS(TComponentEditor, TObject)
 public:
  TComponentEditor(TComponent* component, TDesigner* designer) : FComponent(component), FDesigner(designer) {}
  virtual void Edit();  // runs verb 0 when there are verbs
  virtual void ExecuteVerb(Integer index) {}
  virtual String GetVerb(Integer index) { return {}; }
  virtual Integer GetVerbCount() { return 0; }
  virtual void Copy() {}
  TComponent* GetComponent() const { return FComponent; }
  TDesigner* GetDesigner() const { return FDesigner; }

 private:
  TComponent* FComponent;
  TDesigner* FDesigner;
};

// A component editor class: its name and how to make one.
struct TComponentEditorClass {
  const char* Name = nullptr;
  std::unique_ptr<TComponentEditor> (*Create)(TComponent* component, TDesigner* designer) = nullptr;
};

template <class E>
TComponentEditorClass EditorClass() {
  return {E::StaticClass()->Name,
          [](TComponent* component, TDesigner* designer) -> std::unique_ptr<TComponentEditor> {
            return std::make_unique<E>(component, designer);
          }};
}

// Registers `editorClass` for components of `componentClass` and the classes derived from it.
// A component gets the editor registered for the nearest class in its ancestry (the most
// derived one wins); a second registration for the same class replaces the first.
void RegisterComponentEditor(TComponentClass componentClass, TComponentEditorClass editorClass);
// The component classes that have an editor of their own (in no particular order).
std::vector<TComponentClass> ComponentEditorClasses();
// The editor for `component`: the registered one, or the base editor without verbs.
std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* component, TDesigner* designer);

// A form in the designer for the lifetime of the session: csDesigning on the form and on every
// component it owns, directly or through them (a deck's pages); the designer takes the mouse
// and the keys of its controls, so a click selects the component under the mouse and does
// nothing else, and a double-click runs the component editor's Edit. Counts the Modified
// notifications. When it ends, the form leaves design mode; the form must outlive it.
class TDesignSession final : public TDesigner, public TFormDesignHook {
 public:
  explicit TDesignSession(TCustomForm* form);
  ~TDesignSession() override;
  TDesignSession(const TDesignSession&) = delete;
  TDesignSession& operator=(const TDesignSession&) = delete;

  void Modified() override { ++FModified; }
  TCustomForm* GetForm() override { return FForm; }
  Integer GetModifiedCount() const { return FModified; }
  TComponent* GetSelection() const { return FSelection; }
  void Select(TComponent* component) { FSelection = component; }
  bool IsDesignMsg(TControl* sender, TMessage& message) override;

  // The component of the form named `name` (the form itself, or one it owns at any depth);
  // raises EComponentError "Component <name> not found on form <form>" when there is none.
  TComponent* FindDesignComponent(const String& name);

 private:
  TCustomForm* FForm;
  TComponent* FSelection = nullptr;
  Integer FModified = 0;
};

// What a verb run ended with.
struct TVerbRun {
  bool Ran = false;  // the verb ran to its end; false: Error says why, and the form may not be saved
  String Error;
  Integer Modified = 0;                            // Modified notifications the verb sent
  std::vector<TInputQueryAnswer::Question> Asked;  // the dialogs it opened
};

// For verb runners (a command line, a test): the captions of the verbs of the editor of the
// component `name` on `form`, index by index, in design mode. Raises EComponentError for an
// unknown component.
std::vector<String> DesignVerbs(TCustomForm* form, const String& name);
// Runs verb `index` of that editor on the form in design mode. InputQuery is answered with
// `answer`, or cancelled when there is none; no window opens. An unknown component or an
// index outside the editor's verbs runs nothing; an exception of the verb is caught and its
// message returned in Error.
TVerbRun RunDesignVerb(TCustomForm* form, const String& name, Integer index, std::optional<String> answer);

// A form file opened for design, without the form's code: the form reports the file's root
// class (a class the program does not have is made for it, deriving from TForm), every handler
// the file names keeps its name, bound to nothing, and a save writes the file's own format back
// with the form's Visible as it was read (showing a form for design changes it).
class TDesignedForm : public TForm {
 public:
  explicit TDesignedForm(const String& className);
  TClass ClassType() const override { return FClass; }
  // The form's own events do not run at design time: the designer answers whether its window
  // may close (unsaved changes), when it sets this.
  std::function<bool()> OnDesignerCloseQuery;
  bool CloseQuery() override { return OnDesignerCloseQuery ? OnDesignerCloseQuery() : TForm::CloseQuery(); }

 private:
  TClass FClass;
};

struct TDesignFormFile {
  String Path;
  bool Binary = false;   // read from a binary ("TPF0") file, and so saved
  bool Visible = false;  // the form's Visible as read
  std::unique_ptr<TDesignedForm> Form;
  std::vector<TFormNote> Notes;  // what the read kept that the program does not know
};

// Reads `path`, text or binary, losslessly: classes, properties and values the program does
// not know are kept (and listed in Notes), and a save gives back what nobody changed as it was.
// An inherited form is read over its ancestor when the unit beside the file names it and its
// form is in the same folder or in one of `ancestorFolders`. Raises the reader's error for a
// file that is not a form, naming the place in the file.
TDesignFormFile OpenDesignFormFile(const String& path, const std::vector<String>& ancestorFolders = {});
// A new empty form `name` of class `className`, to be saved to `path` as text.
TDesignFormFile NewDesignFormFile(const String& path, const String& className, const String& name);
// Writes the form to `path` (its own path when empty): a new file beside the old one, renamed
// into place, so a failed save leaves the old file.
void SaveDesignFormFile(const TDesignFormFile& file, const String& path = String());

}  // namespace vcl
