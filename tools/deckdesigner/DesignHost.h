// The designer of the open form: it takes the form's input in design mode, shows the selection,
// the verb menu on a right-click, places the class armed on the palette with a click, turns two
// quick clicks into a double-click, and turns keys into edits. Every edit is a command on the
// document's history; the file keys (Ctrl+S, Ctrl+O, ...) go to OnFile.
#pragma once

#include <vcl/DesignDocument.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "PaletteBar.h"
#include "SelectionFrame.h"
#include "VerbMenu.h"

namespace deckdesigner {

class TDesignerPanes;

enum class TFileAction { New, Open, Save, SaveAs, Menu };

// A line of what the designer does, on standard output, and one of what it refused, on standard
// error; both start "deckdesigner: ", which the sessions that drive it read.
void Report(const vcl::String& line);
void ReportError(const vcl::String& line);

// Where a mouse message puts the pointer, in its sender's client coordinates.
inline vcl::TPoint MousePoint(vcl::TMessage& message) {
  const vcl::TWMMouse mouse(message);
  return vcl::TPoint{mouse.XPos, mouse.YPos};
}

class TDesignHost final : public vcl::TFormDesignHook {
 public:
  TDesignHost(vcl::TDesignDocument& document, TPaletteBar& palette);
  ~TDesignHost() override;
  TDesignHost(const TDesignHost&) = delete;
  TDesignHost& operator=(const TDesignHost&) = delete;

  // Where the form's mouse and keys arrive. A hook that answers true has taken the message;
  // the rest goes to Route.
  bool IsDesignMsg(vcl::TControl* sender, vcl::TMessage& message) override;
  std::vector<std::function<bool(vcl::TControl* sender, vcl::TMessage& message)>> InputHooks;

  vcl::TDesignDocument& Document() { return FDocument; }
  vcl::TComponent* GetSelection() const { return FDocument.Selected(); }
  void Select(vcl::TComponent* component);
  // Runs a command on the history; a refusal is reported, not raised. False when refused.
  bool Edit(const std::function<void()>& edit);
  // Runs verb `index` of the component's editor (kEditVerb: its Edit) as one step.
  void RunVerb(vcl::TComponent* component, vcl::Integer index);
  // Writes the form to its file; reports the outcome. False when the save failed.
  bool Save();
  bool SaveAs(const vcl::String& path);
  // The form is shown at `shown` because its file's place `stored` is off the screen: a save
  // writes `stored` while the user has not moved it.
  void SetShownAt(vcl::TPoint stored, vcl::TPoint shown);
  bool IsModified() const { return FDocument.Commands().IsModified(); }
  TVerbMenu& Menu() { return *FMenu; }
  TSelectionFrame& Frame() { return FFrame; }
  // A key pressed in one of the designer's other windows (the palette's), as if on the form.
  bool HandleKey(vcl::Word key, vcl::TShiftState shift) { return KeyDown(key, shift); }
  // The designed form takes the keyboard again (after a menu or a dialog).
  void FocusForm();
  // Called after anything that may change the form, the selection or the modified state.
  std::function<void()> OnChange;
  std::function<void(TFileAction)> OnFile;

 private:
  bool Route(vcl::TControl* sender, vcl::TMessage& message);
  bool MouseDown(vcl::TControl* sender, vcl::TMessage& message);
  bool KeyDown(vcl::Word key, vcl::TShiftState shift);
  void ShowVerbs(vcl::TControl* sender, vcl::TPoint at);
  void Place(vcl::TClass cls, vcl::TControl* sender, vcl::TPoint at);
  void Changed();
  // Runs `save` with the form at the place its file gives it.
  void AtStoredPlace(const std::function<void()>& save);
  // Runs `save` there and reports how it went; false when it failed.
  bool Saved(const std::function<void()>& save);

  vcl::TDesignDocument& FDocument;
  vcl::TCustomForm* FForm;
  TPaletteBar& FPalette;
  TSelectionFrame FFrame;
  std::unique_ptr<TVerbMenu> FMenu;
  // The last left press, to tell a double-click.
  vcl::TControl* FLastPressed = nullptr;
  vcl::TPoint FLastPressAt{};
  std::chrono::steady_clock::time_point FLastPressTime{};
  bool FShownElsewhere = false;
  vcl::TPoint FStoredAt{}, FShownAt{};
  std::unique_ptr<TDesignerPanes> FPanes;  // the gestures, the tree and the inspector
};

}  // namespace deckdesigner
