/*
 * Shows the properties of one component as a foldable list, with an editor below that suits the
 * chosen row. Refresh reads the rows anew, List flattens them into lines with a matching path for
 * each, and ShowEditor picks and fills one of three editors. The editors hand their input to
 * Apply, which runs a command on the stack and refreshes, so the window shows what the property
 * really holds. The chosen and open rows are remembered by path, because the row objects are
 * replaced on each refresh. FUpdating is set while the code fills the controls, so their handlers
 * do not take that for user input.
 */
#include "Inspector.h"

#include <algorithm>

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr Integer kWidth = 280, kHeight = 440, kEditorHeight = 150, kMargin = 6;

bool IsObject(const TPropertyRow& row) {
  return row.Kind == TPropertyKind::Font || row.Kind == TPropertyKind::Class;
}

// A list of values to choose from; colours and events also take a typed one.
bool ChosenFromList(TPropertyKind kind) {
  switch (kind) {
    case TPropertyKind::Boolean:
    case TPropertyKind::Enumeration:
    case TPropertyKind::Cursor:
    case TPropertyKind::Component:
    case TPropertyKind::Color:
    case TPropertyKind::Event:
      return true;
    default:
      return false;
  }
}
// These kinds get an editable drop-down, and typed text is applied on Enter.
bool TypedToo(TPropertyKind kind) { return kind == TPropertyKind::Color || kind == TPropertyKind::Event; }

}  // namespace

TInspector::TInspector(TCustomForm* designed, TCommandStack& commands)
    : FDesigned(designed), FCommands(commands) {
  Build();
}

// The labels, panels and editors were created with the window as owner, so they go with it and
// must not be deleted separately.
TInspector::~TInspector() { delete FWindow; }

void TInspector::Build() {
  FWindow = new TForm(nullptr);
  FWindow->SetName("Inspector");
  FWindow->SetCaption("Object Inspector");
  FWindow->SetBounds(0, 0, kWidth, kHeight);
  FTitle = new TLabel(FWindow);
  FTitle->SetParent(FWindow);
  FTitle->SetAlign(alTop);
  FEditorPanel = new TPanel(FWindow);
  FEditorPanel->SetParent(FWindow);
  FEditorPanel->SetAlign(alBottom);
  FEditorPanel->SetHeight(kEditorHeight);
  FEditorPanel->SetBevelOuter(bvNone);
  FEditorPanel->SetCaption("");
  FList = new TListBox(FWindow);
  FList->SetParent(FWindow);
  FList->SetAlign(alClient);
  FList->SetOnClick(TNotifyEvent([this](TObject*) { RowClicked(); }));

  const Integer inner = kWidth - 2 * kMargin - 8;
  FRowName = new TLabel(FWindow);
  FRowName->SetParent(FEditorPanel);
  FRowName->SetBounds(kMargin, 4, inner, 16);
  FText = new TEdit(FWindow);
  FText->SetParent(FEditorPanel);
  FText->SetBounds(kMargin, 22, inner, 21);
  FText->SetOnKeyDown(TKeyEvent([this](TObject*, Word& key, TShiftState) {
    if (key == VK_RETURN) ApplyText();
  }));
  FChoice = new TComboBox(FWindow);
  FChoice->SetParent(FEditorPanel);
  FChoice->SetBounds(kMargin, 22, inner, 21);
  FChoice->SetOnChange(TNotifyEvent([this](TObject*) { ApplyChoice(); }));
  FChoice->SetOnKeyDown(TKeyEvent([this](TObject*, Word& key, TShiftState) {
    const TPropertyRow* row = ChosenRow();
    if (key == VK_RETURN && row != nullptr && TypedToo(row->Kind))
      Apply(PropertyValueFromInput(*row, FChoice->GetText()));
  }));
  FSetPanel = new TPanel(FWindow);
  FSetPanel->SetParent(FEditorPanel);
  FSetPanel->SetBounds(kMargin, 22, inner, 84);
  FSetPanel->SetBevelOuter(bvNone);
  FSetPanel->SetCaption("");
  FError = new TLabel(FWindow);
  FError->SetParent(FEditorPanel);
  FError->SetBounds(kMargin, 108, inner, 40);
  FError->SetWordWrap(true);
  FError->GetFont()->SetColor(clMaroon);
  // No row is chosen yet, so this hides the editors and shows the prompt.
  ShowEditor();
}

void TInspector::Inspect(TComponent* component) {
  // Another component starts with no row chosen, but FOpen is kept, so an object row opened on one
  // component is also open on the next that has the same path.
  if (component != FComponent) {
    FComponent = component;
    FChosen.clear();
  }
  FError->SetCaption("");
  Refresh();
}

void TInspector::Refresh() {
  // An undo may have taken the component away.
  if (FComponent != nullptr && FComponent != FDesigned) {
    const std::vector<TComponent*> all = DesignedComponents(FDesigned);
    // The pointer is only compared with the components that exist now, not read, because it may
    // point to one already deleted. Nothing may use FComponent before this check.
    if (std::find(all.begin(), all.end(), FComponent) == all.end()) FComponent = nullptr;
  }
  FRows = ListProperties(FComponent, FDesigned);
  FTitle->SetCaption(FComponent == nullptr
                         ? String()
                         : DesignedComponentName(FDesigned, FComponent) + ": " + FComponent->ClassName());
  List();
  ShowEditor();
}

void TInspector::List() {
  FUpdating = true;
  std::vector<String> lines;
  FPaths.clear();
  // The lambda gets itself as an argument so that it can recurse. Lines and FPaths grow together,
  // so a list index finds its path. Rows inside an open object are indented four spaces per level
  // and follow directly below it.
  auto add = [&](auto& self, const std::vector<TPropertyRow>& rows, int depth) -> void {
    for (const TPropertyRow& row : rows) {
      const bool object = IsObject(row);
      const bool open = object && FOpen.count(row.Path) > 0;
      String line(static_cast<size_t>(depth) * 4, ' ');
      line += object ? (open ? "- " : "+ ") : "  ";
      lines.push_back(line + row.Name + " = " + row.Display);
      FPaths.push_back(row.Path);
      if (open) self(self, row.Sub, depth + 1);
    }
  };
  add(add, FRows, 0);
  // The scroll position is read before the lines are replaced and put back afterwards, so a
  // refresh does not make the list jump.
  const Integer top = FList->GetTopIndex();
  FList->GetItems()->SetStrings(lines);
  const auto at = std::find(FPaths.begin(), FPaths.end(), FChosen);
  FList->SetTopIndex(top);
  FList->SetItemIndex(at == FPaths.end() ? -1 : static_cast<Integer>(at - FPaths.begin()));
  FUpdating = false;
}

// The result points into FRows and is good only until the next Refresh replaces them.
const TPropertyRow* TInspector::ChosenRow() const {
  return FChosen.empty() ? nullptr : FindPropertyRow(FRows, FChosen);
}

TCheckBox* TInspector::SetElement(const String& name) const {
  for (TCheckBox* box : FSetBoxes) {
    // Spare boxes keep the captions of an earlier set, so only visible ones count.
    if (box->GetVisible() && SameText(box->GetCaption(), name)) return box;
  }
  return nullptr;
}

bool TInspector::ChooseRow(const String& path) {
  if (FindPropertyRow(FRows, path) == nullptr) return false;
  // Its object's row opens, so the row can be seen.
  for (size_t dot = path.find('.'); dot != String::npos; dot = path.find('.', dot + 1))
    FOpen.insert(path.substr(0, dot));
  // The row's own path is stored, not the caller's text, because List looks for an exact match in
  // FPaths.
  FChosen = FindPropertyRow(FRows, path)->Path;
  FError->SetCaption("");
  List();
  ShowEditor();
  return true;
}

void TInspector::RowClicked() {
  if (FUpdating) return;
  const Integer index = FList->GetItemIndex();
  if (index < 0 || index >= static_cast<Integer>(FPaths.size())) return;
  // A copy, since ChooseRow rebuilds FPaths while the path is still in use.
  const String path = FPaths[static_cast<size_t>(index)];
  const TPropertyRow* row = FindPropertyRow(FRows, path);
  if (row != nullptr && IsObject(*row) && path == FChosen) {
    // A second click on an object folds it or opens it.
    if (!FOpen.erase(path)) FOpen.insert(path);
  } else if (row != nullptr && IsObject(*row) && FOpen.count(path) == 0) {
    // The first click on a closed object chooses and opens it. Clicking an open one that is not
    // chosen only chooses it, so it does not fold unexpectedly.
    FOpen.insert(path);
  }
  ChooseRow(path);
}

void TInspector::ShowEditor() {
  FUpdating = true;
  const TPropertyRow* row = ChosenRow();
  FRowName->SetCaption(row == nullptr ? String("Choose a property") : row->Path + " (" + row->TypeName + ")");
  TWinControl* editor = nullptr;
  if (row != nullptr && !row->ReadOnly) {
    if (row->Kind == TPropertyKind::Set) {
      FillSet(*row);
      editor = FSetPanel;
    } else if (ChosenFromList(row->Kind)) {
      FChoice->SetStyle(TypedToo(row->Kind) ? csDropDown : csDropDownList);
      std::vector<String> items = row->Choices;
      // The empty item goes in before the search below, so that an empty Value finds it and the
      // indexes agree with the list shown.
      if (row->Kind == TPropertyKind::Component) items.insert(items.begin(), String());  // none
      FChoice->GetItems()->SetStrings(items);
      const auto at = std::find(items.begin(), items.end(), row->Value);
      FChoice->SetItemIndex(at == items.end() ? -1 : static_cast<Integer>(at - items.begin()));
      // A value outside the list, such as a typed colour, has no index and is shown as text.
      if (at == items.end()) FChoice->SetText(row->Display);
      editor = FChoice;
    } else {
      FText->SetText(row->Kind == TPropertyKind::String ? row->Display : row->Value);
      editor = FText;
    }
  }
  // Only the others hide: the one in use keeps the keyboard.
  for (TWinControl* each : {static_cast<TWinControl*>(FText), static_cast<TWinControl*>(FChoice),
                            static_cast<TWinControl*>(FSetPanel)}) {
    each->SetVisible(each == editor);
  }
  FUpdating = false;
}

// Boxes are made once and reused for later sets, with those beyond the present choices hidden.
// Ticking them here does not apply anything, because ShowEditor has set FUpdating before it calls
// this.
void TInspector::FillSet(const TPropertyRow& row) {
  const std::vector<String> in = SetValueNames(row.Value);
  while (FSetBoxes.size() < row.Choices.size()) {
    auto* box = new TCheckBox(FWindow);
    box->SetParent(FSetPanel);
    box->SetOnClick(TNotifyEvent([this](TObject*) { ApplySet(); }));
    FSetBoxes.push_back(box);
  }
  for (size_t i = 0; i < FSetBoxes.size(); ++i) {
    TCheckBox* box = FSetBoxes[i];
    if (i >= row.Choices.size()) {
      box->Hide();
      continue;
    }
    const String& name = row.Choices[i];
    box->SetCaption(name);
    // Two columns, filled row by row: box 3 goes to x = 130, y = 18.
    box->SetBounds(static_cast<Integer>(i % 2) * 130, static_cast<Integer>(i / 2) * 18, 128, 17);
    box->SetChecked(std::any_of(in.begin(), in.end(), [&](const String& n) { return SameText(n, name); }));
    box->Show();
  }
}

// Returns true when the property holds the value afterwards, including when it already did, and
// false when nothing is chosen or the command fails.
bool TInspector::Apply(const String& valueText) {
  const TPropertyRow* row = ChosenRow();
  if (row == nullptr || FComponent == nullptr) return false;
  // Nothing to change, no step to undo (an empty reference or handler reads as nil).
  if (valueText == row->Value || (row->Value.empty() && valueText == "nil")) return true;
  try {
    // The command gets the component's name and the property's path, not pointers to the component
    // or the row.
    FCommands.Run(
        SetPropertyCommand(FDesigned, DesignedComponentName(FDesigned, FComponent), row->Path, valueText));
  } catch (const std::exception& e) {
    FError->SetCaption(e.what());
    // Refresh leaves the error label alone, so the message stays until the next successful change,
    // a newly chosen row or a call to Inspect.
    Refresh();  // the editor shows the value the property kept
    return false;
  }
  FError->SetCaption("");
  Refresh();
  return true;
}

void TInspector::ApplyText() {
  if (const TPropertyRow* row = ChosenRow()) Apply(PropertyValueFromInput(*row, FText->GetText()));
}

void TInspector::ApplyChoice() {
  const TPropertyRow* row = ChosenRow();
  if (FUpdating || row == nullptr) return;
  // Typing into a colour's or an event's field waits for Enter; a pick from the list applies.
  const Integer index = FChoice->GetItemIndex();
  // The index is tested first because there is no item to read at -1. Text that differs from the
  // item at the index is still being typed.
  if (TypedToo(row->Kind) && (index < 0 || FChoice->GetItems()->Get(index) != FChoice->GetText())) return;
  Apply(PropertyValueFromInput(*row, FChoice->GetText()));
}

void TInspector::ApplySet() {
  const TPropertyRow* row = ChosenRow();
  if (FUpdating || row == nullptr) return;
  // The whole set is built again from the ticked boxes, so one click gives one command with the
  // full new value. Hidden boxes may still be ticked from an earlier set and must not be counted.
  std::vector<String> in;
  for (TCheckBox* box : FSetBoxes) {
    if (box->GetVisible() && box->GetChecked()) in.push_back(box->GetCaption());
  }
  Apply(SetValueText(*row, in));
}

}  // namespace deckdesigner
