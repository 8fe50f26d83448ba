// What places a control besides its bounds and alignment: anchors, size constraints and the
// margins of alignment, with their published tables.
#include <algorithm>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"
#include "vcl/Saturate.h"

namespace vcl {

namespace {

// Holds a control's size limits, margins, padding and anchors, and turns changes to them into new
// bounds or a new alignment. The constraint, margin and padding objects are made on first request,
// and their setters act only on a real change. For anchors a parent lists the children that need
// them, and AnchorControls works out each one's bounds from a remembered origin and the parent
// size noted with it. PrepareBounds tells such a move from one made by other code, which starts a
// new origin. The property tables come last and are built on first use.
const TPropList* SizeConstraintsProps();
const TPropList* MarginsProps();
const TPropList* PaddingProps();

// The control whose bounds anchoring is setting right now: its origin stays as it was.
TControl* gAnchoring = nullptr;

// With these anchors a resize of the parent changes neither position nor size, so such controls
// are left out of FAnchored and need no origin.
const TAnchors kDefaultAnchors{akLeft, akTop};

// One axis of anchoring: from where the control stood when its parent measured `base`, where
// it stands now that the parent measures `size`.
void AnchorAxis(bool nearEdge, bool farEdge, Integer origin, Integer extent, Integer base, Integer size,
                Integer& position, Integer& length) {
  // Widened to 64 bits so the difference cannot overflow. With origin 10, extent 50, base 200 and
  // size 260, delta is 60: both edges give length 110, the far edge alone position 70, neither
  // edge position 40, and the near edge alone changes nothing.
  const Int64 delta = Int64{size} - base;
  position = origin;
  length = extent;
  if (nearEdge && farEdge) {
    length = SaturateInteger(extent + delta);
  } else if (farEdge) {
    position = SaturateInteger(origin + delta);
  } else if (!nearEdge) {
    position = SaturateInteger(origin + delta / 2);  // neither edge: the centre keeps its share
  }
}

}  // namespace

// The table functions are passed by address and defined at the end of the file, hence the
// declarations at its top.
VCL_DEFINE_CLASS(TSizeConstraints, TPersistent, nullptr, &SizeConstraintsProps)
VCL_DEFINE_CLASS(TMargins, TPersistent, nullptr, &MarginsProps)
VCL_DEFINE_CLASS(TPadding, TMargins, nullptr, &PaddingProps)

TAnchors AnchorAlign(TAlign align) {
  switch (align) {
    case alTop:
      return {akLeft, akTop, akRight};
    case alBottom:
      return {akLeft, akRight, akBottom};
    case alLeft:
      return {akLeft, akTop, akBottom};
    case alRight:
      return {akRight, akTop, akBottom};
    case alClient:
      return {akLeft, akTop, akRight, akBottom};
    // The remaining alignments, alNone among them, imply no stretching.
    default:
      return kDefaultAnchors;
  }
}

// ---- TSizeConstraints -----------------------------------------------------------------------

Integer TSizeConstraints::Constrain(Integer value, Integer least, Integer most) {
  // A maximum of 0 means no limit. The minimum is applied last and so wins a conflict: value 50
  // with least 80 and most 60 ends at 80.
  if (most > 0 && value > most) value = most;
  return std::max(value, least);
}

void TSizeConstraints::Change(Integer& field, Integer value) {
  // A negative limit counts as 0 and is clamped before the comparison, so setting -5 where 0 is
  // stored changes nothing.
  value = std::max(value, 0);
  if (field == value) return;
  field = value;
  // While a form file is read the control is sized once it is in (TControl::Loaded).
  if (FControl != nullptr && !FControl->IsLoading()) {
    // The same bounds are set again so that the new limit acts on the present size.
    FControl->SetBounds(FControl->GetLeft(), FControl->GetTop(), FControl->GetWidth(), FControl->GetHeight());
  }
}

void TSizeConstraints::Assign(TPersistent* source) {
  auto* other = As<TSizeConstraints>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  SetMaxHeight(other->FMaxHeight);
  SetMaxWidth(other->FMaxWidth);
  SetMinHeight(other->FMinHeight);
  SetMinWidth(other->FMinWidth);
}

// ---- TMargins -------------------------------------------------------------------------------

void TMargins::Change(Integer& field, Integer value) {
  if (field == value) return;
  field = value;
  Changed();
}

// While FAlignWithMargins is off the new value is only stored; SetAlignWithMargins asks for the
// alignment when it is turned on.
void TMargins::Changed() {
  if (FControl != nullptr && FControl->FAlignWithMargins) FControl->RequestAlign();
}

// Padding shrinks the area the control's own children are aligned in, so those are realigned, not
// the control within its parent.
void TPadding::Changed() {
  if (auto* win = As<TWinControl>(FControl)) win->Realign();
}

void TMargins::Assign(TPersistent* source) {
  auto* other = As<TMargins>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  SetLeft(other->FLeft);
  SetTop(other->FTop);
  SetRight(other->FRight);
  SetBottom(other->FBottom);
}

// ---- TControl -------------------------------------------------------------------------------

TSizeConstraints* TControl::GetConstraints() const {
  // Made on demand even though the getter is const, and owned by the control. Code that only wants
  // to know the limits tests FConstraints first, as PrepareBounds does, so that no object is made
  // for nothing.
  if (FConstraints == nullptr) FConstraints = std::make_unique<TSizeConstraints>(const_cast<TControl*>(this));
  return FConstraints.get();
}

TMargins* TControl::GetMargins() const {
  if (FMargins == nullptr) FMargins = std::make_unique<TMargins>(const_cast<TControl*>(this));
  return FMargins.get();
}

void TControl::SetAlignWithMargins(bool value) {
  if (FAlignWithMargins == value) return;
  FAlignWithMargins = value;
  RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  if (FAnchors == value) return;
  FAnchors = value;
  // Both the new anchors and the parent size must be in place before AnchoringChanged, which reads
  // FAnchors to decide whether the child is listed.
  NoteAnchorParentSize();
  if (FParent != nullptr) FParent->AnchoringChanged(this);
}

void TControl::NoteAnchorParentSize() {
  // The origin is only marked stale here, because PrepareBounds calls this before the new bounds
  // are stored. AnchorControls reads them when it next needs them.
  FAnchorOriginKnown = false;
  if (FParent != nullptr) FAnchorParentSize = Point(FParent->FWidth, FParent->FHeight);
}

void TControl::PrepareBounds(Integer& width, Integer& height) {
  if (FConstraints != nullptr && FConstraints->Limits()) {
    width = FConstraints->ConstrainWidth(width);
    height = FConstraints->ConstrainHeight(height);
  }
  if (gAnchoring == this) {
    gAnchoring = nullptr;  // what the control's handlers set while it moves counts as set by them
  } else if (FAlign == alNone && FAnchors != kDefaultAnchors) {
    // Moved by something other than anchoring: later resizes count from the new place and the
    // parent's present size.
    NoteAnchorParentSize();
  }
}

// ---- TWinControl ----------------------------------------------------------------------------

TPadding* TWinControl::GetPadding() const {
  if (FPadding == nullptr) FPadding = std::make_unique<TPadding>(const_cast<TWinControl*>(this));
  return FPadding.get();
}

void TWinControl::PadAlignRect(TRect& rect) const {
  if (FPadding == nullptr) return;
  rect.Left = SaturateInteger(Int64{rect.Left} + FPadding->GetLeft());
  rect.Top = SaturateInteger(Int64{rect.Top} + FPadding->GetTop());
  rect.Right = SaturateInteger(Int64{rect.Right} - FPadding->GetRight());
  rect.Bottom = SaturateInteger(Int64{rect.Bottom} - FPadding->GetBottom());
}

void TWinControl::AnchoringChanged(TControl* child) {
  // Removed before it may be added again, so a child is listed at most once, and one that has left
  // this parent or become aligned drops out.
  EraseOnce(FAnchored, child);
  if (child->FParent == this && child->FAlign == alNone && child->FAnchors != kDefaultAnchors) {
    FAnchored.push_back(child);
  }
}

// The parent's outer size is the reference, not its client area: that one changes when the
// window is made (a frame appears), the outer size only when the parent is resized.
void TWinControl::AnchorControls() {
  if (FAnchored.empty() || IsLoading()) return;
  const std::vector<TControl*> anchored = FAnchored;  // placing one may run handlers
  // The checks are made before the first SetBounds, while the children are still there to be
  // watched.
  std::vector<TAliveCheck> alive(anchored.begin(), anchored.end());
  const TAliveCheck self(this);
  for (size_t i = 0; i < anchored.size(); ++i) {
    TControl* c = anchored[i];
    if (!self.Alive()) return;
    // Alive is tested first, since the pointer may dangle after an earlier child's handlers ran.
    if (!alive[i].Alive() || c->FParent != this || c->IsLoading()) continue;
    // The origin is kept over later resizes so that rounding does not add up. With neither edge
    // anchored and a parent growing 100, 101, 102, the shift is 0 and then 1; going step by step
    // it would stay 0.
    if (!c->FAnchorOriginKnown) {
      c->FAnchorOrigin = c->GetBoundsRect();
      c->FAnchorOriginKnown = true;
    }
    const TRect& o = c->FAnchorOrigin;
    Integer left, top, width, height;
    AnchorAxis(c->FAnchors.Contains(akLeft), c->FAnchors.Contains(akRight), o.Left, o.Width(),
               c->FAnchorParentSize.X, FWidth, left, width);
    AnchorAxis(c->FAnchors.Contains(akTop), c->FAnchors.Contains(akBottom), o.Top, o.Height(),
               c->FAnchorParentSize.Y, FHeight, top, height);
    gAnchoring = c;
    c->SetBounds(left, top, width, height);
    // Cleared here too, in case PrepareBounds did not take the mark; otherwise a later move by
    // other code would pass for anchoring.
    gAnchoring = nullptr;
  }
}

// ---- Published tables -----------------------------------------------------------------------

namespace {

const TPropList* SizeConstraintsProps() {
  using S = TSizeConstraints;
  static const TPropList list = MakePropList(
      nullptr,
      {
          OrdProp("MaxHeight", 0, TypeInfoInteger(), &S::GetMaxHeight, &S::SetMaxHeight).WithDefault(0),
          OrdProp("MaxWidth", 1, TypeInfoInteger(), &S::GetMaxWidth, &S::SetMaxWidth).WithDefault(0),
          OrdProp("MinHeight", 2, TypeInfoInteger(), &S::GetMinHeight, &S::SetMinHeight).WithDefault(0),
          OrdProp("MinWidth", 3, TypeInfoInteger(), &S::GetMinWidth, &S::SetMinWidth).WithDefault(0),
      });
  return &list;
}

// Margins and padding share these accessors and differ only in the default of the four sides, so
// each keeps its own static list.
TPropList EdgesTable(Int64 each) {
  using M = TMargins;
  return MakePropList(
      nullptr, {
                   OrdProp("Left", 0, TypeInfoInteger(), &M::GetLeft, &M::SetLeft).WithDefault(each),
                   OrdProp("Top", 1, TypeInfoInteger(), &M::GetTop, &M::SetTop).WithDefault(each),
                   OrdProp("Right", 2, TypeInfoInteger(), &M::GetRight, &M::SetRight).WithDefault(each),
                   OrdProp("Bottom", 3, TypeInfoInteger(), &M::GetBottom, &M::SetBottom).WithDefault(each),
               });
}

const TPropList* MarginsProps() {
  static const TPropList list = EdgesTable(3);
  return &list;
}

const TPropList* PaddingProps() {
  static const TPropList list = EdgesTable(0);
  return &list;
}

}  // namespace

}  // namespace vcl
