/*
 * Makes the plain control used as a mark, hidden at first, and later places, colours and raises
 * it; the block fills its whole client area with its Color.
 */
#include "DesignerBlock.h"

namespace deckdesigner {

using namespace vcl;

namespace {

class TDesignerBlock : public TCustomControl {
 public:
  TDesignerBlock() : TCustomControl(nullptr) {}

 protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(GetColor());
    GetCanvas()->FillRect(GetClientRect());
  }
};

}  // namespace

TCustomControl* NewDesignerBlock(TWinControl* form) {
  auto* block = new TDesignerBlock();
  // Hidden before it gets its parent, so it cannot appear before it has bounds.
  block->SetVisible(false);
  block->SetParent(form);
  block->SetDesigning(true);
  return block;
}

void ShowDesignerBlock(TCustomControl* block, const TRect& bounds, TColor color) {
  block->SetColor(color);
  block->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  block->Show();
  block->BringToFront();
  block->Invalidate();
}

}  // namespace deckdesigner
