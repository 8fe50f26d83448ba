// The designer's gestures on the form: selecting (click, Shift+click, a rubber band, Tab and
// Shift+Tab, Esc to the parent), moving and sizing with the mouse (through the drag tracker)
// and with the arrow keys. Every edit is one command on the form's stack; a refused one is
// reported and leaves the form as it was. The design host hands it the mouse and the keys.
#pragma once

#include <vcl/DesignCommands.h>

#include <functional>

#include "DesignSelection.h"
#include "DragFeedback.h"
#include "DragTracker.h"
#include "SelectionFrame.h"

namespace deckdesigner {

class TDesignGestures {
 public:
  TDesignGestures(vcl::TCustomForm* form, vcl::TCommandStack& commands, TSelectionFrame& frame);

  TDesignSelection& Selection() { return FSelection; }
  const TDragTracker& Tracker() const { return FTracker; }
  const TDragFeedback& Feedback() const { return FFeedback; }

  // The left button's messages of the form's controls; `sender` as the window manager gives it.
  // Modifiers are read from the keyboard: Shift, Ctrl, and Alt (no snapping while held).
  void MouseDown(vcl::TControl* sender, vcl::TPoint at);
  void MouseMove(vcl::TControl* sender, vcl::TPoint at);
  void MouseUp(vcl::TControl* sender, vcl::TPoint at);
  // Arrows, Tab and Esc; false for the keys it leaves to others.
  bool KeyDown(vcl::Word key, vcl::TShiftState shift);
  // Shows the selection again after the form changed (an edit, an undo, a verb): what went
  // away leaves it.
  void Refresh();
  bool IsDesignerWindow(const vcl::TControl* control) const {
    return FFrame.IsHandle(control) || FFeedback.IsFeedback(control);
  }

  std::function<void(const vcl::String&)> OnError;  // a refused edit's message
  std::function<void()> OnSelectionChange;

 private:
  vcl::TPoint InForm(vcl::TControl* sender, vcl::TPoint at) const;
  void Run(std::unique_ptr<vcl::TDesignCommand> command);
  void Nudge(vcl::Integer dx, vcl::Integer dy, bool size);
  void Step(bool forward);
  void SelectParent();
  void SelectionChanged();

  vcl::TCustomForm* FForm;
  vcl::TCommandStack& FCommands;
  TSelectionFrame& FFrame;
  TDesignSelection FSelection;
  TDragFeedback FFeedback;
  TDragTracker FTracker;
  vcl::TControl* FCaptured = nullptr;
};

}  // namespace deckdesigner
