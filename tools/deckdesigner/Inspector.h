// The inspector: a window beside the designed form listing the selected component's published
// properties as name = value rows (objects folded under their property, opened by a click), and
// below the list an editor for the chosen row made of the platform's own controls: a field for
// integers, strings and events (with the handlers the form names), a list for booleans,
// enumerations, cursors, colours (the named ones, or a typed custom value) and references, a
// check box per element for sets. An edit is one command on the form's stack; a value the
// property refuses shows its message under the editor and changes nothing.
#pragma once

#include <vcl/DesignCommands.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/PropertyList.h>
#include <vcl/StdCtrls.h>

#include <set>
#include <vector>

namespace deckdesigner {

class TInspector {
 public:
  TInspector(vcl::TCustomForm* designed, vcl::TCommandStack& commands);
  ~TInspector();
  TInspector(const TInspector&) = delete;
  TInspector& operator=(const TInspector&) = delete;

  vcl::TForm* Window() const { return FWindow; }
  // Shows `component`'s properties (the selection's primary).
  void Inspect(vcl::TComponent* component);
  // Reads the values again (after an edit, an undo, a redo); keeps the chosen row.
  void Refresh();
  // Chooses the row of `path` and puts its editor up; false when there is no such row.
  bool ChooseRow(const vcl::String& path);
  // Applies `valueText` (form-file text) to the chosen row as one command; false when refused,
  // with the message in Error().
  bool Apply(const vcl::String& valueText);

  const vcl::TPropertyRow* ChosenRow() const;
  vcl::String Error() const { return FError->GetCaption(); }
  const std::vector<vcl::String>& ListedPaths() const { return FPaths; }
  vcl::TEdit* TextEditor() const { return FText; }
  vcl::TComboBox* ChoiceEditor() const { return FChoice; }
  vcl::TCheckBox* SetElement(const vcl::String& name) const;  // nullptr when not shown

 private:
  void Build();
  void List();
  void ShowEditor();
  void FillSet(const vcl::TPropertyRow& row);
  void ApplyText();
  void ApplyChoice();
  void ApplySet();
  void RowClicked();

  vcl::TCustomForm* FDesigned;
  vcl::TCommandStack& FCommands;
  vcl::TComponent* FComponent = nullptr;
  std::vector<vcl::TPropertyRow> FRows;
  std::vector<vcl::String> FPaths;  // of the listed rows, in list order
  std::set<vcl::String> FOpen;      // paths of the unfolded objects
  vcl::String FChosen;
  bool FUpdating = false;  // the editors are being filled, not edited

  vcl::TForm* FWindow = nullptr;
  vcl::TLabel* FTitle = nullptr;
  vcl::TListBox* FList = nullptr;
  vcl::TPanel* FEditorPanel = nullptr;
  vcl::TLabel* FRowName = nullptr;
  vcl::TEdit* FText = nullptr;
  vcl::TComboBox* FChoice = nullptr;
  vcl::TPanel* FSetPanel = nullptr;
  std::vector<vcl::TCheckBox*> FSetBoxes;
  vcl::TLabel* FError = nullptr;
};

}  // namespace deckdesigner
