// The designer of the open form: it takes the form's input in design mode (through the design
// session), shows the selection, the verb menu on a right-click, places the class armed on the
// palette with a click, turns two quick clicks into a double-click, and saves with Ctrl+S.
#pragma once

#include <vcl/DesignCommands.h>
#include <vcl/DsgnIntf.h>

#include <chrono>
#include <functional>
#include <memory>

#include "DesignGestures.h"
#include "PaletteBar.h"
#include "SelectionFrame.h"
#include "VerbMenu.h"

namespace deckdesigner {

class TDesignHost final : public vcl::TFormDesignHook {
 public:
  TDesignHost(vcl::TDesignFormFile& file, TPaletteBar& palette);
  ~TDesignHost() override;
  TDesignHost(const TDesignHost&) = delete;
  TDesignHost& operator=(const TDesignHost&) = delete;

  bool IsDesignMsg(vcl::TControl* sender, vcl::TMessage& message) override;

  vcl::TComponent* GetSelection() const { return FSession->GetSelection(); }
  void Select(vcl::TComponent* component);
  // Runs verb `index` of the component's editor; a failure is reported, not raised.
  void RunVerb(vcl::TComponent* component, Integer index);
  // Writes the form to its file; reports the outcome. False when the save failed.
  bool Save();
  bool IsModified() const { return FCommands.IsModified() || FSession->GetModifiedCount() != FSavedAt; }
  TVerbMenu& Menu() { return *FMenu; }
  vcl::TCommandStack& Commands() { return FCommands; }
  TDesignGestures& Gestures() { return *FGestures; }
  // Called after anything that may change the modified state.
  std::function<void()> OnChange;
  std::function<void()> OnSelectionChange;

 private:
  bool MouseDown(vcl::TControl* sender, vcl::TMessage& message);
  void ShowVerbs(vcl::TControl* sender, TPoint at);
  void Place(TClass cls, vcl::TControl* sender, TPoint at);
  String UniqueName(TClass cls) const;
  void Changed();

  vcl::TDesignFormFile& FFile;
  TPaletteBar& FPalette;
  std::unique_ptr<vcl::TDesignSession> FSession;
  TSelectionFrame FFrame;
  vcl::TCommandStack FCommands;
  std::unique_ptr<TDesignGestures> FGestures;
  std::unique_ptr<TVerbMenu> FMenu;
  Integer FSavedAt = 0;
  // The last left press, to tell a double-click.
  vcl::TControl* FLastPressed = nullptr;
  TPoint FLastPressAt{};
  std::chrono::steady_clock::time_point FLastPressTime{};
};

}  // namespace deckdesigner
