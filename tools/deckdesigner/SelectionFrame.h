// The visible selection: eight small handles at the corners and edge middles of each selected
// control, above everything else on the form. Black on a single control that can be sized,
// grey on several or on one that stays where it is put (a deck's page). They belong to no
// owner, so the form file never sees them; their input goes to the designer, which sizes with
// the black ones.
#pragma once

#include <vcl/Controls.h>

#include <optional>
#include <vector>

#include "DragGeometry.h"

namespace deckdesigner {

class TSelectionFrame {
 public:
  static constexpr vcl::Integer kHandleSize = 6;
  static constexpr vcl::TColor kSizingColor = vcl::clBlack;
  static constexpr vcl::TColor kFixedColor = vcl::clGray;

  explicit TSelectionFrame(vcl::TWinControl* form);
  ~TSelectionFrame();
  TSelectionFrame(const TSelectionFrame&) = delete;
  TSelectionFrame& operator=(const TSelectionFrame&) = delete;

  // Puts the handles around `component` when it is a control on the form (not the form
  // itself); hides them otherwise.
  void Show(vcl::TComponent* component) { ShowAll({component}, true); }
  // Handles around each control of `components`; black ones only for a single control and
  // when `sizable`.
  void ShowAll(const std::vector<vcl::TComponent*>& components, bool sizable);
  void Hide();
  // Whether `control` is one of the handles (windows of the form that are not the user's).
  bool IsHandle(const vcl::TControl* control) const;
  // Which edge or corner a black handle sizes; none for any other control.
  std::optional<TGrab> GrabOf(const vcl::TControl* control) const;
  // The first selected control's rectangle in the form's client coordinates; empty when none.
  vcl::TRect Bounds() const { return FBounds; }
  vcl::Integer ShownCount() const;  // handles shown, for tests

 private:
  vcl::TCustomControl* HandleAt(size_t index);
  void Uncover();  // before the handles move or hide

  vcl::TWinControl* FForm;
  std::vector<vcl::TCustomControl*> FHandles;  // eight per control shown, a pool
  bool FSizing = false;
  vcl::TRect FBounds{};
};

// `control`'s rectangle in the client coordinates of `form`.
vcl::TRect BoundsInForm(const vcl::TControl* control, vcl::TWinControl* form);

// Has the user's windowed controls that meet `r` (the form's client coordinates) painted again
// whole, before a window of the designer's own that covered that place moves or hides: a control
// that draws through its window's own DC (the deck's captions) would otherwise draw over the
// part not cleared again.
void RepaintUnder(vcl::TWinControl* form, const vcl::TRect& r);

}  // namespace deckdesigner
