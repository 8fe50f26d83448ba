/*
 * Builds the File and Edit menus and keeps their captions and enabled state in step with the open
 * document. A click runs the item's action, then refreshes the state and gives the keyboard back
 * to the designed form. Edit items hold no logic of their own: they replay their shortcut through
 * the host's HandleKey, while File items call TDesignerFiles directly.
 */
#include "DesignerMenus.h"

#include <vcl/Clipbrd.h>

namespace deckdesigner {

using namespace vcl;

void TMenuBarWindow::WndProc(TMessage& message) {
  // Focus moves before the inherited handler runs, since that is where the press may open a menu.
  // The message covers the caption and borders too, not just the menu bar.
  if (message.Msg == WM_NCLBUTTONDOWN && CanFocus() && !Focused()) SetFocus();
  TForm::WndProc(message);
}

TDesignerMenus::TDesignerMenus(TForm& window, TDesignerFiles& files)
    : FWindow(window), FFiles(files), FBar(new TMainMenu(&window)), FFilePopup(new TPopupMenu(&window)) {
  auto* file = new TMenuItem(&window);
  file->SetCaption("&File");
  FBar->GetItems()->Add(file);
  // The bar and the pop-up each get their own set of File items, so FNeedForm ends up with four
  // entries.
  AddFileItems(file);
  AddFileItems(FFilePopup->GetItems());

  auto* edit = new TMenuItem(&window);
  edit->SetCaption("&Edit");
  FBar->GetItems()->Add(edit);
  FUndo = AddKeyItem(edit, "&Undo", ShortCut('Z', TShiftState{ssCtrl}));
  FRedo = AddKeyItem(edit, "&Redo", ShortCut('Y', TShiftState{ssCtrl}));
  AddItem(edit, "-", 0, nullptr);
  FCut = AddKeyItem(edit, "Cu&t", ShortCut('X', TShiftState{ssCtrl}));
  FCopy = AddKeyItem(edit, "&Copy", ShortCut('C', TShiftState{ssCtrl}));
  FPaste = AddKeyItem(edit, "&Paste", ShortCut('V', TShiftState{ssCtrl}));
  FDelete = AddKeyItem(edit, "&Delete", ShortCut(VK_DELETE, TShiftState{}));
  window.SetMenu(FBar);
  // Needs every Edit item to exist, as it uses their pointers unchecked.
  Update();
}

void TDesignerMenus::AddFileItems(TMenuItem* parent) {
  AddItem(parent, "&New", ShortCut('N', TShiftState{ssCtrl}), [this] { FFiles.New(); });
  AddItem(parent, "&Open...", ShortCut('O', TShiftState{ssCtrl}), [this] { FFiles.OpenAsked(); });
  FNeedForm.push_back(
      AddItem(parent, "&Save", ShortCut('S', TShiftState{ssCtrl}), [this] { FFiles.Save(); }));
  FNeedForm.push_back(AddItem(parent, "Save &As...", ShortCut('S', TShiftState{ssCtrl, ssShift}),
                              [this] { FFiles.SaveAsAsked(); }));
  AddItem(parent, "-", 0, nullptr);
  AddItem(parent, "&Quit", 0, [this] { FFiles.Quit(); });
}

TMenuItem* TDesignerMenus::AddItem(TMenuItem* parent, const String& caption, TShortCut shortCut,
                                   std::function<void()> run) {
  auto* item = new TMenuItem(&FWindow);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  // Separators pass nullptr and get no click handler.
  if (run) {
    item->SetOnClick(TNotifyEvent([this, run = std::move(run)](TObject*) {
      run();
      // The document and the host are looked up again after the action, because New and Open
      // replace both.
      Update();
      // The keys go back to the form, as after the verb menu.
      if (FFiles.Host() != nullptr) FFiles.Host()->FocusForm();
    }));
  }
  parent->Add(item);
  return item;
}

TMenuItem* TDesignerMenus::AddKeyItem(TMenuItem* parent, const String& caption, TShortCut shortCut) {
  return AddItem(parent, caption, shortCut, [this, shortCut] {
    Word key = 0;
    TShiftState shift;
    // Ctrl+Z, for one, splits into the key 'Z' and a shift state holding ssCtrl, the form
    // HandleKey takes.
    ShortCutToKey(shortCut, key, shift);
    if (FFiles.Host() != nullptr) FFiles.Host()->HandleKey(key, shift);
  });
}

void TDesignerMenus::Update() {
  TDesignDocument* document = FFiles.Document();
  for (TMenuItem* item : FNeedForm) item->SetEnabled(document != nullptr);
  // Without a document this is null and both flags below are false, so the descriptions are never
  // read through it.
  const TCommandStack* commands = document != nullptr ? &document->Commands() : nullptr;
  const bool canUndo = commands != nullptr && commands->CanUndo();
  const bool canRedo = commands != nullptr && commands->CanRedo();
  FUndo->SetCaption(canUndo ? "&Undo " + commands->UndoDescription() : String("&Undo"));
  FUndo->SetEnabled(canUndo);
  FRedo->SetCaption(canRedo ? "&Redo " + commands->RedoDescription() : String("&Redo"));
  FRedo->SetEnabled(canRedo);
  // The form itself is no component to cut, copy or delete.
  TComponent* selected = document != nullptr ? document->Selected() : nullptr;
  const bool component = selected != nullptr && selected != document->Form();
  FCut->SetEnabled(component);
  FCopy->SetEnabled(component);
  FDelete->SetEnabled(component);
  // Paste needs no selection, just an open form and some text on the clipboard.
  FPaste->SetEnabled(document != nullptr && !Clipboard()->GetAsText().empty());
}

void TDesignerMenus::PopupFile(TPoint screen) {
  Update();
  // A menu takes the keys from the window that has them, which must not be the designed form
  // (its keys are the designer's).
  if (FWindow.CanFocus()) FWindow.SetFocus();
  FFilePopup->Popup(screen.X, screen.Y);
}

}  // namespace deckdesigner
