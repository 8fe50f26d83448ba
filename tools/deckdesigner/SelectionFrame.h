// The visible selection: eight small black handles at the corners and edge middles of the
// selected control, above everything else on the form. They belong to no owner, so the form
// file never sees them.
#pragma once

#include <vcl/Controls.h>

#include <array>

namespace deckdesigner {

class TSelectionFrame {
 public:
  static constexpr vcl::Integer kHandleSize = 6;

  explicit TSelectionFrame(vcl::TWinControl* form);
  ~TSelectionFrame();
  TSelectionFrame(const TSelectionFrame&) = delete;
  TSelectionFrame& operator=(const TSelectionFrame&) = delete;

  // Puts the handles around `component` when it is a control on the form (not the form
  // itself); hides them otherwise.
  void Show(vcl::TComponent* component);
  // Whether `control` is one of the handles (windows of the form that are not the user's).
  bool IsHandle(const vcl::TControl* control) const;
  // The selected control's rectangle in the form's client coordinates; empty when none.
  vcl::TRect Bounds() const { return FBounds; }

 private:
  void Uncover();
  vcl::TWinControl* FForm;
  std::array<vcl::TCustomControl*, 8> FHandles{};
  vcl::TRect FBounds{};
};

}  // namespace deckdesigner
