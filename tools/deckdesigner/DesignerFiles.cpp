/*
 * Keeps one open document with its design host and swaps the pair when another form is opened or
 * created. New and Open go through MayClose first, so a cancel there leaves the current pair
 * alone; Show then takes the new document, wires the host's callbacks to this class and puts the
 * form on the screen. File keys from the host arrive in Act, and ShowState passes changes on to
 * OnStateChange and the palette window's caption.
 */
#include "DesignerFiles.h"

#include <vcl/Dialogs.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace deckdesigner {

using namespace vcl;

String UnusedFormFileName() {
  for (Integer n = 1;; ++n) {
    const String name = "Form" + IntToStr(n) + ".dfm";
    if (!std::filesystem::exists(name)) return name;
  }
}

TDesignerFiles::TDesignerFiles(TForm& paletteWindow, TPaletteBar& palette, std::vector<String> ancestors)
    : FPaletteWindow(paletteWindow), FPalette(palette), FAncestors(std::move(ancestors)) {}

TDesignerFiles::~TDesignerFiles() { Drop(); }

void TDesignerFiles::Drop() {
  // The host holds a reference to the document, so it must go first.
  FHost.reset();
  FDocument.reset();  // its history, then its form
}

void TDesignerFiles::Show(std::unique_ptr<TDesignDocument> document) {
  Drop();
  FDocument = std::move(document);
  FHost = std::make_unique<TDesignHost>(*FDocument, FPalette);
  // Set once the host is built, so nothing its constructor did reached them; the ShowState further
  // down catches up.
  FHost->OnChange = [this] { ShowState(); };
  FHost->OnFile = [this](TFileAction action) { Act(action); };
  TDesignedForm* form = FDocument->File().Form.get();
  // Closing the designed form's window ends the designer, once unsaved changes are dealt with.
  form->OnDesignerCloseQuery = [this] {
    if (!MayClose()) return false;
    if (OnQuit) OnQuit();
    return true;
  };
  // A form far off the screen is shown on it; its file keeps where it stands unless the user
  // moves it (the host puts the stored place back for a save).
  const Integer screenWidth = Screen->GetWidth(), screenHeight = Screen->GetHeight();
  FStoredAt = TPoint{form->GetLeft(), form->GetTop()};
  // A form 400 wide stored at 3000 on a screen 1920 wide may stand from 0 to 1520 and is shown at
  // 1520; one stored at -50 is shown at 0. The inner max keeps the upper bound at 0 or more for a
  // form larger than the screen, as std::clamp needs bounds in order.
  FShownAt =
      TPoint{std::clamp<Integer>(FStoredAt.X, 0, std::max<Integer>(0, screenWidth - form->GetWidth())),
             std::clamp<Integer>(FStoredAt.Y, 0, std::max<Integer>(0, screenHeight - form->GetHeight()))};
  FMoved = FShownAt.X != FStoredAt.X || FShownAt.Y != FStoredAt.Y;
  if (FMoved) {
    form->SetBounds(FShownAt.X, FShownAt.Y, form->GetWidth(), form->GetHeight());
    FHost->SetShownAt(FStoredAt, FShownAt);
  }
  form->Show();
  ShowState();
  std::printf("deckdesigner: opened %s: form %s with %d components\n", FDocument->File().Path.c_str(),
              form->GetName().c_str(), form->GetComponentCount());
}

bool TDesignerFiles::MayClose() {
  if (!FDocument || !FDocument->Commands().IsModified()) return true;
  const String file = std::filesystem::path(FDocument->File().Path).filename().string();
  const Integer answer =
      AskQuestion("deckdesigner", "Save the changes to " + file + "?", {"Save", "Discard", "Cancel"}, 2);
  std::printf("deckdesigner: asked to save %s: %s\n", file.c_str(),
              answer == 0   ? "save"
              : answer == 1 ? "discard"
                            : "cancel");
  // A failed save answers false, so the form stays open with its changes.
  if (answer == 0) return Save();
  if (FHost) FHost->FocusForm();
  return answer == 1;
}

bool TDesignerFiles::Open(const String& path) {
  if (!MayClose()) return false;
  try {
    // The document is built in full before Show drops the old one, so a file that cannot be read
    // leaves the open form in place.
    Show(std::make_unique<TDesignDocument>(OpenDesignFormFile(path, FAncestors)));
  } catch (const std::exception& e) {
    ReportError(path + ": " + e.what());
    return false;
  }
  return true;
}

bool TDesignerFiles::New() {
  if (!MayClose()) return false;
  Show(std::make_unique<TDesignDocument>(NewDesignFormFile(UnusedFormFileName(), "TForm1", "Form1")));
  return true;
}

bool TDesignerFiles::OpenAsked() {
  String path = FDocument ? FDocument->File().Path : String();
  if (!InputQuery("Open", "Form file to open:", path) || path.empty()) return false;
  return Open(path);
}

bool TDesignerFiles::Save() { return FHost && FHost->Save(); }

bool TDesignerFiles::SaveAsAsked() {
  if (!FHost) return false;
  String path = FDocument->File().Path;
  if (!InputQuery("Save As", "Save the form as:", path) || path.empty()) return false;
  return FHost->SaveAs(path);
}

void TDesignerFiles::Quit() {
  if (MayClose() && OnQuit) OnQuit();
}

void TDesignerFiles::Act(TFileAction action) {
  switch (action) {
    case TFileAction::New:
      New();
      break;
    case TFileAction::Open:
      OpenAsked();
      break;
    case TFileAction::Save:
      Save();
      break;
    case TFileAction::SaveAs:
      SaveAsAsked();
      break;
    case TFileAction::Menu:
      if (FDocument && OnShowFileMenu) OnShowFileMenu(FDocument->Form()->ClientToScreen(TPoint{0, 0}));
      break;
  }
  ShowState();
}

void TDesignerFiles::ShowState() {
  // Listeners are told even with no form open, so that they can disable what needs one.
  if (OnStateChange) OnStateChange();
  if (!FDocument) return;
  FPaletteWindow.SetCaption("deckdesigner - " + FDocument->File().Path +
                            (FDocument->Commands().IsModified() ? " *" : ""));
}

}  // namespace deckdesigner
