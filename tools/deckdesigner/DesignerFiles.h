// The designer's files: the form being designed (its document and its host), New, Open, Save and
// Save As (from the File menu, see DesignerMenus.h, and their keys), the title with the file and
// a mark while modified, and the question before unsaved changes would be lost: Save, Discard or
// Cancel.
#pragma once

#include <vcl/DesignDocument.h>

#include <memory>

#include "DesignHost.h"
#include "PaletteBar.h"

namespace deckdesigner {

class TDesignerFiles {
 public:
  TDesignerFiles(vcl::TForm& paletteWindow, TPaletteBar& palette, std::vector<vcl::String> ancestors);
  ~TDesignerFiles();
  TDesignerFiles(const TDesignerFiles&) = delete;
  TDesignerFiles& operator=(const TDesignerFiles&) = delete;

  // Each one asks first when the form has unsaved changes; false when cancelled or failed (the
  // form that was open stays).
  bool Open(const vcl::String& path);
  bool New();
  bool OpenAsked();  // asks for the path
  bool Save();
  bool SaveAsAsked();
  // Whether the open form may go: nothing unsaved, or the user saved or discarded it.
  bool MayClose();
  // Ends the designer (OnQuit) once the unsaved changes are dealt with.
  void Quit();

  TDesignHost* Host() { return FHost.get(); }
  vcl::TDesignDocument* Document() { return FDocument.get(); }
  // Called when the user closes the designed form or the palette and may.
  std::function<void()> OnQuit;
  // After anything that may change what the menus offer (the form, its history, the selection).
  std::function<void()> OnStateChange;
  // Alt+F on the form: the File menu, its top left corner at a point of the screen.
  std::function<void(vcl::TPoint)> OnShowFileMenu;

 private:
  void Show(std::unique_ptr<vcl::TDesignDocument> document);
  void Drop();
  void ShowState();
  void Act(TFileAction action);

  vcl::TForm& FPaletteWindow;
  TPaletteBar& FPalette;
  std::vector<vcl::String> FAncestors;
  std::unique_ptr<vcl::TDesignDocument> FDocument;
  std::unique_ptr<TDesignHost> FHost;
  // Where the form's file puts it and where it is shown, when that was off the screen.
  vcl::TPoint FStoredAt{}, FShownAt{};
  bool FMoved = false;
};

// Form1.dfm, or the first FormN.dfm not taken, so a new form never overwrites a file.
vcl::String UnusedFormFileName();

}  // namespace deckdesigner
