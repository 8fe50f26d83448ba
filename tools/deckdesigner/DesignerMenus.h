// The designer's menu bar on the palette window: File (New, Open..., Save, Save As..., Quit) and
// Edit (Undo and Redo naming what they undo and redo, Cut, Copy, Paste, Delete), each item
// enabled as the open form allows. An item does what its shortcut does, through the same
// path: the files for File, the design host's keys (and so the document's commands) for Edit.
// Alt+F opens File from the bar; from the designer's other windows the same items drop down
// where the host asks.
#pragma once

#include <vcl/Menus.h>

#include "DesignerFiles.h"

namespace deckdesigner {

// The palette's window: a press on its menu bar gives it the keyboard, as a window manager's
// activation would, so that the menu it opens takes the keys and not the designed form.
class TMenuBarWindow : public vcl::TForm {
 public:
  using vcl::TForm::TForm;

 protected:
  void WndProc(vcl::TMessage& message) override;
};

class TDesignerMenus {
 public:
  TDesignerMenus(vcl::TForm& window, TDesignerFiles& files);
  TDesignerMenus(const TDesignerMenus&) = delete;
  TDesignerMenus& operator=(const TDesignerMenus&) = delete;

  // Takes the open form's state: what can be undone, the selection, the clipboard.
  void Update();
  // The File items as a pop-up with its top left corner at `screen`.
  void PopupFile(vcl::TPoint screen);

  vcl::TMainMenu* Bar() const { return FBar; }
  vcl::TMenuItem* Undo() const { return FUndo; }
  vcl::TMenuItem* Redo() const { return FRedo; }

 private:
  void AddFileItems(vcl::TMenuItem* parent);
  vcl::TMenuItem* AddItem(vcl::TMenuItem* parent, const vcl::String& caption, vcl::TShortCut shortCut,
                          std::function<void()> run);
  // An Edit item: the host's key for its shortcut.
  vcl::TMenuItem* AddKeyItem(vcl::TMenuItem* parent, const vcl::String& caption, vcl::TShortCut shortCut);

  vcl::TForm& FWindow;
  TDesignerFiles& FFiles;
  vcl::TMainMenu* FBar;
  vcl::TPopupMenu* FFilePopup;
  vcl::TMenuItem *FUndo = nullptr, *FRedo = nullptr, *FCut = nullptr, *FCopy = nullptr;
  vcl::TMenuItem *FPaste = nullptr, *FDelete = nullptr;
  std::vector<vcl::TMenuItem*> FNeedForm;  // Save and Save As, in the bar and the pop-up
};

}  // namespace deckdesigner
