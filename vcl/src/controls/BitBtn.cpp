// TBitBtn: a button of a kind. The kind's caption and modal result are what it has unless the
// form file (or the program) says otherwise, so a file stores them only where they differ.
#include "controls/ButtonGlyph.h"
#include "controls/PropGuard.h"
#include "vcl/Buttons.h"
#include "vcl/Forms.h"

namespace vcl {

namespace detail {
const TTypeInfo* ButtonLayoutType();
const TTypeInfo* BitmapType();
}  // namespace detail

namespace {

const TTypeInfo* TypeInfoBitBtnKind() {
  static const TTypeInfo* const type =
      MakeEnumType("TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                                   "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
  return type;
}

const TTypeInfo* TypeInfoButtonStyle() {
  static const TTypeInfo* const type = MakeEnumType("TButtonStyle", {"bsAutoDetect", "bsWin31", "bsNew"});
  return type;
}

// TButton's table with the caption and the modal result stored where they differ from the
// kind's, then the bit button's own properties after the events, as the class library has them.
const TPropList* BitBtnProps() {
  using B = TBitBtn;
  static const TPropList list = [] {
    const TPropList* button = TButton::StaticClass()->Properties();
    TPropInfo caption = *button->Find("Caption");
    caption.StoredWhen([](TObject* o) {
      auto* b = static_cast<B*>(o);
      return b->GetCaption() != B::KindCaption(b->GetKind()) && !b->GetCaption().empty();
    });
    TPropInfo modal = *button->Find("ModalResult");
    modal.HasDefault = false;
    modal.StoredWhen([](TObject* o) {
      auto* b = static_cast<B*>(o);
      return b->GetModalResult() != B::KindModalResult(b->GetKind());
    });
    Integer index = static_cast<Integer>(button->Props.size());
    std::vector<TPropInfo> own = {
        caption,
        modal,
        ObjectProp("Glyph", index++, detail::BitmapType(), &B::GetGlyph).StoredWhen([](TObject* o) {
          return !static_cast<B*>(o)->GetGlyph()->Empty();
        }),
        OrdProp("Kind", index++, TypeInfoBitBtnKind(), &B::GetKind, &B::SetKind).WithDefault(bkCustom),
        OrdProp("Layout", index++, detail::ButtonLayoutType(), &B::GetLayout, &B::SetLayout)
            .WithDefault(blGlyphLeft),
        OrdProp("Margin", index++, TypeInfoInteger(), &B::GetMargin, &B::SetMargin).WithDefault(-1),
        OrdProp("NumGlyphs", index++, TypeInfoInteger(), &B::GetNumGlyphs, &B::SetNumGlyphs).WithDefault(1),
        OrdProp("Spacing", index++, TypeInfoInteger(), &B::GetSpacing, &B::SetSpacing).WithDefault(4),
        OrdProp("Style", index++, TypeInfoButtonStyle(), &B::GetStyle, &B::SetStyle)
            .WithDefault(bsAutoDetect),
    };
    for (TPropInfo& prop : own) prop = detail::Guard<B>(std::move(prop));
    return MakePropList(button, std::move(own));
  }();
  return &list;
}

}  // namespace

VCL_DEFINE_CLASS(TBitBtn, TButton, ComponentFactory<TBitBtn>, &BitBtnProps)

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), FGlyph(new TBitmap) {}

TBitBtn::~TBitBtn() { delete FGlyph; }

void TBitBtn::SetGlyph(TBitmap* value) {
  FGlyph->Assign(value);
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout value) {
  FPlacement.layout = value;
  Invalidate();
}

void TBitBtn::SetMargin(Integer value) {
  FPlacement.margin = TGlyphPlacement::MarginInRange(value);
  Invalidate();
}

void TBitBtn::SetNumGlyphs(Integer value) {
  FPlacement.numGlyphs = TGlyphPlacement::NumGlyphsInRange(value);
  Invalidate();
}

void TBitBtn::SetSpacing(Integer value) {
  FPlacement.spacing = value;
  Invalidate();
}

void TBitBtn::Paint() {
  // The file's glyph, or the kind's when it has none.
  TBitmap* glyph = FGlyph->Empty() ? detail::KindGlyph(FKind) : FGlyph;
  if (glyph == nullptr) {
    TButton::Paint();  // the plain button's look, caption centred
    return;
  }
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  TRect face = DrawButtonFace(canvas, client, 1, FStyle == bsWin31 ? bsWin31 : bsNew, false, IsPressed(),
                              Focused() || GetDefault());
  if (IsPressed()) OffsetRect(&face, 1, 1);
  canvas->SetFont(FFont);
  detail::GlyphCaption what;
  what.glyph = glyph;
  what.placement = FPlacement;
  if (glyph != FGlyph) what.placement.numGlyphs = 1;  // a kind's glyph is one image
  what.caption = FText;
  what.image = IsPressed() ? detail::giDown : detail::giUp;
  what.enabled = GetEnabled();
  const TRect caption = detail::DrawGlyphCaption(canvas, face, what);
  if (Focused()) {
    const TRect frame = FText.empty()
                            ? Rect(client.Left + 4, client.Top + 4, client.Right - 4, client.Bottom - 4)
                            : Rect(caption.Left - 2, caption.Top - 1, caption.Right + 2, caption.Bottom + 1);
    detail::DrawFocusFrame(canvas, frame);
  }
}

String TBitBtn::KindCaption(TBitBtnKind kind) {
  static const char* const captions[] = {"",       "OK",    "Cancel", "&Help",   "&Yes", "&No",
                                         "&Close", "Abort", "&Retry", "&Ignore", "&All"};
  return captions[kind];
}

TModalResult TBitBtn::KindModalResult(TBitBtnKind kind) {
  static const TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                         mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
  return results[kind];
}

void TBitBtn::SetKind(TBitBtnKind value) {
  if (value < bkCustom || value > bkAll || value == FKind) return;
  FKind = value;
  // A form file writes the kind after the caption and the modal result it stores, and stores
  // the roles it has: while it is read, the kind waits for Loaded.
  if (value == bkCustom || IsLoading()) return;
  SetCaption(KindCaption(value));
  SetModalResult(KindModalResult(value));
  if (value == bkOK || value == bkYes) SetDefault(true);
  if (value == bkCancel || value == bkNo) SetCancel(true);
}

void TBitBtn::Loaded() {
  TButton::Loaded();
  // What the file did not store is the kind's.
  if (FKind == bkCustom) return;
  if (GetCaption().empty()) SetCaption(KindCaption(FKind));
  if (GetModalResult() == mrNone) SetModalResult(KindModalResult(FKind));
}

void TBitBtn::Click() {
  TButton::Click();
  if (FKind == bkClose) {
    if (TCustomForm* form = GetParentForm(this)) form->Close();
  }
}

}  // namespace vcl
