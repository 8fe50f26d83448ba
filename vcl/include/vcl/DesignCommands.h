// The designer's edits as commands: each one does and undoes itself on a designed form, and a
// stack per form records them for undo and redo and tells whether the form differs from its
// last save. The mouse, the keys, the menus and scripts all edit through these.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/Forms.h"

namespace vcl {

class TDesignCommand {  // one undoable edit of a designed form
 public:
  virtual ~TDesignCommand() = default;
  // Throws (with a message for the user) and leaves the form as it was when refused.
  virtual void Do() = 0;
  virtual void Undo() = 0;
  virtual String Describe() const = 0;  // "Set Button1.Caption", "Move Panel1", ...
  // After Do: it found nothing to change (a verb whose dialog was cancelled) and left the form
  // as it was; the history records nothing for it.
  virtual bool ChangedNothing() const { return false; }
};

class TCommandStack {  // per designed form
 public:
  // Do, then record; a throw records nothing and is rethrown, a command that changed nothing is
  // not recorded. Recording drops what could be redone.
  void Run(std::unique_ptr<TDesignCommand> command);
  bool Undo();  // false when there is nothing to undo
  bool Redo();
  bool CanUndo() const { return FDone > 0; }
  bool CanRedo() const { return FDone < FCommands.size(); }
  String UndoDescription() const;  // of the command Undo would undo; empty when none
  String RedoDescription() const;
  // Whether the form differs from what was last saved (or opened).
  bool IsModified() const { return !FSavedAt || *FSavedAt != FDone; }
  void MarkSaved();
  // Forgets every command (a form opened anew); the form counts as saved.
  void Clear();
  std::function<void()> OnChange;  // after Run/Undo/Redo/MarkSaved/Clear

 private:
  void Changed();
  std::vector<std::unique_ptr<TDesignCommand>> FCommands;
  size_t FDone = 0;                    // commands done; the rest can be redone
  std::optional<size_t> FSavedAt = 0;  // FDone at the last save; none when that state is gone
};

// Components are named by their Name within the designed form (resolved at Do/Undo time, so a
// command stays valid after an undone delete recreates its component).

// valueText in form-file text syntax: 'Hello', clRed, [fsBold], True, 12, ('a' 'b'), a
// component's name or nil for a reference, a handler's name or nil for an event.
// propertyPath reaches into held objects: Font.Style, Margins.Left.
std::unique_ptr<TDesignCommand> SetPropertyCommand(TCustomForm* form, const String& component,
                                                   const String& propertyPath, const String& valueText);
std::unique_ptr<TDesignCommand> SetBoundsCommand(TCustomForm* form, const String& control, TRect bounds);
std::unique_ptr<TDesignCommand> ReparentCommand(TCustomForm* form, const String& control,
                                                const String& newParent, TRect boundsInNewParent);
// Several steps as one undo step (moving several controls); undone last step first. A step that
// fails undoes the steps before it.
std::unique_ptr<TDesignCommand> CompoundCommand(String description,
                                                std::vector<std::unique_ptr<TDesignCommand>> steps);

// A new component of the registered class `className` owned by the form, named `name` (empty: the
// class's name without its T and the first free number, Button1), on `parent` (a control; for a
// component that is not a control, ignored) at `bounds` (an empty rectangle: the class's own size
// at the rectangle's corner), its size cut to fit the parent's client area. A new control's
// Caption or Text is its name, as the ecosystem's designers do.
std::unique_ptr<TDesignCommand> CreateCommand(TCustomForm* form, const String& className,
                                              const String& parent, TRect bounds,
                                              const String& name = String());
// Removes components with the controls inside them; undone, they come back as they were, with
// the references of other components that pointed at them.
std::unique_ptr<TDesignCommand> DeleteCommand(TCustomForm* form, std::vector<String> components);

// The form-file text of the named components, with the controls inside them, in the writer's
// layout: an `object ... end` block for each, as the ecosystem's designers put on the clipboard.
String ComponentsText(TCustomForm* form, const std::vector<String>& components);
// Reads such text onto `parent` (empty: the form). A name the form has already is replaced by the
// class's first free one; references among the pasted components follow; the rest of the text is
// read as a file would be (what this program does not know is kept).
std::unique_ptr<TDesignCommand> PasteCommand(TCustomForm* form, const String& text, const String& parent);

// The component `name` names on the form (the form, one it owns at any depth, or an unnamed one
// as a form's differences name it: "Deck1.<page 2>"); raises EComponentError when there is none.
TComponent* FindDesignedComponent(TCustomForm* form, const String& name);
// The name that finds `component`.
String DesignedComponentName(TCustomForm* form, TComponent* component);

// The name a new component of `className` gets on `form`: Button1, Button2, ...
String UniqueComponentName(TCustomForm* form, const String& className);

// Every component of the form (or of any root): the ones it owns, and what they own, depth first
// in the order they are owned (a deck's pages under the deck).
std::vector<TComponent*> DesignedComponents(TComponent* root);

}  // namespace vcl
