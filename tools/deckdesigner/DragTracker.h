// A mouse gesture on the designed form from press to release: moving the selected controls,
// sizing one by a handle, or a rubber band that selects. Points are in the form's client
// coordinates. It draws through the feedback while the gesture is on and gives the edit it
// ends with as one command (moves and reparents of several controls as one compound), which
// the caller runs; nothing on the form changes before that.
#pragma once

#include <vcl/DesignCommands.h>

#include <memory>
#include <optional>
#include <vector>

#include "DesignSelection.h"
#include "DragFeedback.h"
#include "DragGeometry.h"
#include "SelectionFrame.h"

namespace deckdesigner {

// A move starts once the pointer has gone this far from the press: a click moves nothing.
constexpr vcl::Integer kDragThreshold = 3;

// Whether the designer lets the user move and size `control` (a deck's pages stay where the
// deck puts them; the form is sized as a window).
bool IsMovable(const vcl::TControl* control, const vcl::TCustomForm* form);
// Whether the designer puts new and dropped controls into `control`.
bool AcceptsControls(const vcl::TControl* control);
// `control` when it takes controls, else the nearest parent around it that does; nullptr when
// none does.
vcl::TWinControl* ContainerAround(vcl::TControl* control);
// The steps of one gesture as one undo step: nullptr for none, the step itself for one, else a
// compound described as "<verb> <count> controls<after>".
std::unique_ptr<vcl::TDesignCommand> AsOneStep(std::vector<std::unique_ptr<vcl::TDesignCommand>> steps,
                                               const vcl::String& verb,
                                               const vcl::String& after = vcl::String());

class TDragTracker {
 public:
  TDragTracker(vcl::TCustomForm* form, TDesignSelection& selection, TDragFeedback& feedback,
               TSelectionFrame& frame)
      : FForm(form), FSelection(selection), FFeedback(feedback), FFrame(frame) {}

  // Moves what the selection holds that can be moved, `grabbed` (one of them) by the press at
  // `at`: the grid and the guides place it, the others keep their places beside it.
  void BeginMove(vcl::TControl* grabbed, vcl::TPoint at);
  // Sizes `control` by the edge or corner `grab`.
  void BeginSize(vcl::TControl* control, TGrab grab, vcl::TPoint at);
  // A rubber band inside `container`; `adding` (Shift) keeps what was selected.
  void BeginBand(vcl::TWinControl* container, vcl::TPoint at, bool adding);
  // `snap` false while Alt is held.
  void Move(vcl::TPoint at, bool snap);
  // Ends the gesture: the command of the edit (nullptr when it edits nothing: a click, a band,
  // a drag back to where it started). A band selects here.
  std::unique_ptr<vcl::TDesignCommand> Release(vcl::TPoint at, bool snap);
  void Cancel();
  bool Active() const { return FMode != Mode::None; }
  bool Dragged() const { return FDragged; }  // the pointer went past the threshold

  // The container a drop at `at` puts the moved controls into: the innermost visible one
  // under the point that takes controls and is none of them nor inside one.
  vcl::TWinControl* DropTarget(vcl::TPoint at) const;

 private:
  enum class Mode { None, Move, Size, Band };
  struct Moved {
    vcl::TControl* Control;
    vcl::TRect Start;    // in its parent
    vcl::TPoint Parent;  // its parent's client origin in the form
    vcl::TRect Now;
  };
  bool IsMoved(const vcl::TControl* control) const;
  std::vector<vcl::TRect> SiblingRects(const vcl::TControl* control) const;
  void Update(vcl::TPoint at, bool snap);
  std::unique_ptr<vcl::TDesignCommand> MoveCommand(vcl::TPoint at, bool snap);
  void SelectBand(vcl::TPoint at);

  vcl::TCustomForm* FForm;
  TDesignSelection& FSelection;
  TDragFeedback& FFeedback;
  TSelectionFrame& FFrame;
  Mode FMode = Mode::None;
  vcl::TPoint FStart{};
  bool FDragged = false;
  std::vector<Moved> FMoved;  // the primary (the one under the pointer) first
  TGrab FGrab = TGrab::BottomRight;
  vcl::TWinControl* FContainer = nullptr;  // the band's
  vcl::TRect FBand{};
  bool FAdding = false;
};

}  // namespace deckdesigner
