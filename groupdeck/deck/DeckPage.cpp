// The page of one group: a child window of its deck that carries the group's caption and
// enabled state.
#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

using namespace vcl;

VCL_DEFINE_CLASS(TDeckPage, TCustomControl, ComponentFactory<TDeckPage>, &DeckPageProps)

TDeckPage::TDeckPage(TComponent* owner) : TCustomControl(owner) {
  if (auto* deck = As<TCustomGroupDeck>(owner)) SetParent(deck);
  SetVisible(false);  // the deck shows the active page
  SetControlStyle(GetControlStyle() + csAcceptsControls - csFramed - csSetCaption);
  SetAlign(alClient);
  SetEnabled(true);
}

TDeckPage::~TDeckPage() {
  // The deck's list of pages that may show must not keep a freed one.
  if (FListedIn != nullptr) FListedIn->UnlistGroup(this);
}

void TDeckPage::VisibleChanging() {
  inherited::VisibleChanging();
  if (FListedIn != nullptr && !GetVisible()) FListedIn->NoteMayShow(this);
}

String TDeckPage::GetCaption() const { return GetText(); }

void TDeckPage::SetCaption(const String& value) {
  SetText(value);
  // Always redrawn, also for an unchanged text; a page outside the list redraws nothing (-1).
  if (auto* deck = As<TCustomGroupDeck>(GetParent())) {
    deck->DrawGroup(deck->GroupIndexOf(this));
    deck->RedrawBorder(0);  // a flat frame's inner rings go back over the header
  }
}

bool TDeckPage::GetEnabled() const { return inherited::GetEnabled(); }

void TDeckPage::SetEnabled(bool value) {
  inherited::SetEnabled(value);
  // While a form is read the stored active group stays active, whatever its pages say.
  if (IsLoading()) return;
  if (auto* deck = As<TCustomGroupDeck>(GetOwner())) deck->SetEnabledPage(this);
}

void TDeckPage::ReadState(TReader* reader) {
  // Appended before its own properties are read, so the pages keep the order of the file.
  if (auto* deck = As<TCustomGroupDeck>(reader->GetParent())) deck->AppendGroup(this);
  inherited::ReadState(reader);
}

void TDeckPage::Paint() {
  inherited::Paint();
  // The designer shows the page's extent with a dashed frame along its outermost pixels.
  if (HandleAllocated() && IsDesigning()) {
    TCanvas* canvas = GetCanvas();
    canvas->GetPen()->SetStyle(psDash);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, GetWidth(), GetHeight());
  }
}

void TDeckPage::WMNCHitTest(TWMNCHitTest& message) {
  // At run time the mouse over the page's own surface belongs to the deck beneath it.
  if (IsDesigning()) {
    TWinControl::WMNCHitTest(message);
  } else {
    message.Result = HTTRANSPARENT;
  }
}

}  // namespace groupdeck
