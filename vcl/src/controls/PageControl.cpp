// TPageControl and TTabSheet: the list of pages, the active page and the ways users change it.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/ComCtrls.h"

namespace vcl {

// Keeps a list of tab sheets, shows the active one and hides the others. A sheet joins or leaves
// through its parent: SetParent calls InsertPage or RemovePage, which keep the list and the
// sheet's back pointer in step. Whatever affects the tabs ends in PagesChanged, which drops the
// tab layout, updates visibility, aligns and repaints. Clicks, arrow keys, Ctrl+Tab and
// accelerators go through ChangeActivePage, which raises OnChanging and OnChange, while
// SetActivePage called by the program does the switch without those two events.
VCL_DEFINE_CLASS(TTabSheet, TCustomControl, ComponentFactory<TTabSheet>, &detail::TabSheetProps)
VCL_DEFINE_CLASS(TPageControl, TCustomControl, ComponentFactory<TPageControl>, &detail::PageControlProps)

// ---- TTabSheet ------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csSetCaption, csOpaque, csCaptureMouse, csClickEvents, csDoubleClicks});
  FColor = clBtnFace;
  FVisible = false;  // shown by its page control while it is the active page
  SetBounds(FLeft, FTop, 100, 100);
}

TTabSheet::~TTabSheet() {
  // Takes the sheet out of the list, so that the page control does not keep a pointer to a
  // destroyed page.
  if (FPageControl != nullptr) FPageControl->RemovePage(this);
}

// Leaves the old page control before the parent changes and joins the new one after it, so
// InsertPage already finds the sheet a child of that control when it aligns the pages. Setting the
// same parent again does neither. Under a parent that is no page control the sheet belongs to no
// list.
void TTabSheet::SetParent(TWinControl* parent) {
  TPageControl* control = As<TPageControl>(parent);
  if (FPageControl != nullptr && FPageControl != control) FPageControl->RemovePage(this);
  TCustomControl::SetParent(parent);
  if (control != nullptr && FPageControl != control) control->InsertPage(this);
}

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

Integer TTabSheet::GetPageIndex() const {
  if (FPageControl == nullptr) return -1;
  const auto& pages = FPageControl->FPages;
  // The search finds the sheet whenever FPageControl is set, because InsertPage and RemovePage
  // change the list and this pointer together.
  return static_cast<Integer>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(Integer value) {
  if (FPageControl == nullptr) return;
  auto& pages = FPageControl->FPages;
  // The index is the final position, counted with the sheet already taken out. In A, B, C, moving
  // A to 2 gives B, C, A; size - 1 is thus the last valid place.
  value = std::clamp<Integer>(value, 0, static_cast<Integer>(pages.size()) - 1);
  pages.erase(std::find(pages.begin(), pages.end(), this));
  pages.insert(pages.begin() + value, this);
  FPageControl->PagesChanged();
}

void TTabSheet::SetTabVisible(bool value) {
  if (FTabVisible == value) return;
  FTabVisible = value;
  if (FPageControl != nullptr) FPageControl->PagesChanged();
}

void TTabSheet::SetHighlighted(bool value) {
  if (FHighlighted == value) return;
  FHighlighted = value;
  // A highlight changes only how the tab is painted, so a repaint will do; visibility and captions
  // change the layout and need PagesChanged.
  if (FPageControl != nullptr) FPageControl->Invalidate();
}

void TTabSheet::Dispatch(TMessage& message) {
  static const MessageEntry<TTabSheet> kMessages[] = {
      {CM_TEXTCHANGED, &TTabSheet::CMTextChanged},
      {CM_ENABLEDCHANGED, &TTabSheet::CMTextChanged},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

// Serves both the caption and the enabled state, after the inherited handling of the message.
void TTabSheet::CMTextChanged(TMessage& message) {
  inherited::Dispatch(message);
  if (FPageControl != nullptr) FPageControl->PagesChanged();
}

void TTabSheet::Paint() {
  TCanvas* canvas = GetCanvas();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(GetClientRect());
}

// ---- TPageControl ---------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csOpaque, csCaptureMouse, csClickEvents, csDoubleClicks});
  FColor = clBtnFace;
  FTabStop = true;
  SetBounds(FLeft, FTop, 289, 193);
}

TPageControl::~TPageControl() {
  // The pages go with the controls after this part of the object: they must not call back.
  for (TTabSheet* page : FPages) page->FPageControl = nullptr;
  FPages.clear();
  FActivePage = nullptr;
}

TTabSheet* TPageControl::GetPage(Integer index) const {
  return index >= 0 && index < GetPageCount() ? FPages[static_cast<size_t>(index)] : nullptr;
}

// Appends the sheet and sets its back pointer before PagesChanged, which goes through the list to
// show and place the pages.
void TPageControl::InsertPage(TTabSheet* page) {
  FPages.push_back(page);
  page->FPageControl = this;
  // A page added by the program to a control without an active page becomes the active one, as
  // the designer makes a new page active; a file names its active page itself.
  if (FActivePage == nullptr && !IsLoading() && !page->IsLoading() && page->GetTabVisible())
    FActivePage = page;
  PagesChanged();
}

// A sheet not in the list is ignored. When the active one leaves, the first page with a visible
// tab takes over, not the nearest neighbour, and if there is none no page is active. The removed
// sheet is already off the list when visibility is updated, so it is not hidden here and gets no
// OnHide.
void TPageControl::RemovePage(TTabSheet* page) {
  auto it = std::find(FPages.begin(), FPages.end(), page);
  if (it == FPages.end()) return;
  FPages.erase(it);
  page->FPageControl = nullptr;
  if (FActivePage == page) {
    FActivePage = nullptr;
    for (TTabSheet* other : FPages)
      if (other->GetTabVisible()) {
        FActivePage = other;
        break;
      }
  }
  PagesChanged();
}

// The layout is marked stale first, so that the steps after it do not work from old tab positions.
void TPageControl::PagesChanged() {
  FTabsValid = false;
  ShowActivePage();
  Realign();
  Invalidate();
}

// Goes by list order, not hide before show: changing from page 2 to page 0 raises OnShow of page 0
// before OnHide of page 2. A page already in the right state is passed over, so its event is not
// repeated, and while loading the visibility changes without events.
void TPageControl::ShowActivePage() {
  for (TTabSheet* page : FPages) {
    const bool show = page == FActivePage;
    if (page->GetVisible() == show) continue;
    page->SetVisible(show);
    const TNotifyEvent& event = show ? page->FOnShow : page->FOnHide;
    if (event && !IsLoading()) event(page);
  }
}

// A page of another control is refused, but null is accepted and leaves no page active.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && page->FPageControl != this) return;
  if (FActivePage == page) return;
  // The focus must not stay on a page that is hidden: it goes to the new page's first control,
  // or to the page control.
  HWND focus = GetFocus();
  // This has to be found out before the switch, while the old page still has its place and the
  // focus is still where the user left it.
  const bool focusOnOldPage = FActivePage != nullptr && FActivePage->HandleAllocated() && focus != nullptr &&
                              (focus == FActivePage->GetHandle() || IsChild(FActivePage->GetHandle(), focus));
  FActivePage = page;
  FTabsValid = false;  // in several rows the active tab's row moves next to the page
  RevealActiveTab();
  ShowActivePage();
  Realign();
  Invalidate();
  if (focusOnOldPage) {
    TWinControl* first = page != nullptr ? page->FindNextControl(nullptr, true, true) : nullptr;
    if (first != nullptr && first->CanFocus()) {
      first->SetFocus();
    } else if (CanFocus()) {
      SetFocus();
    }
  }
}

Integer TPageControl::GetActivePageIndex() const { return FActivePage ? FActivePage->GetPageIndex() : -1; }

// GetPage returns null for an index out of range, so such an index, -1 included, leaves no page
// active.
void TPageControl::SetActivePageIndex(Integer index) { SetActivePage(GetPage(index)); }

// Asks OnChanging first, whose handler can refuse by clearing allow. True means the switch was
// made; a null page or the one already active gives false without any event.
bool TPageControl::ChangeActivePage(TTabSheet* page) {
  if (page == nullptr || page == FActivePage) return false;
  bool allow = true;
  // The handler may destroy this control. The check is set up before the call, and if the object
  // is gone nothing in it is touched any more.
  TAliveCheck alive(this);
  if (FOnChanging) FOnChanging(this, allow);
  if (!allow || !alive.Alive()) return false;
  SetActivePage(page);
  if (FOnChange) FOnChange(this);
  return true;
}

// Goes round at both ends and skips hidden tabs: with 3 pages, forward from 2 gives 0. With no
// active page the index is -1, so forward starts at 0 and backward at the last page. The count of
// steps ends the search when no tab is visible.
void TPageControl::SelectNextPage(bool forward) {
  const Integer count = GetPageCount();
  if (count == 0) return;
  Integer at = GetActivePageIndex();
  for (Integer step = 0; step < count; ++step) {
    at = forward ? (at + 1) % count : (at <= 0 ? count - 1 : at - 1);
    TTabSheet* page = FPages[static_cast<size_t>(at)];
    if (page->GetTabVisible()) {
      ChangeActivePage(page);
      return;
    }
  }
}

void TPageControl::SetImages(TImageList* value) {
  detail::SetReference<TImageList>(this, FImages, value);
  PagesChanged();
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  // The image list can be destroyed before this control, and the pointer must not outlive it. The
  // tabs are laid out anew without images, unless this control is itself being destroyed.
  if (operation == opRemove && component == FImages) {
    FImages = nullptr;
    if (!IsDestroying()) PagesChanged();
  }
}

void TPageControl::SetMultiLine(bool value) {
  if (FMultiLine == value) return;
  FMultiLine = value;
  PagesChanged();
}

void TPageControl::SetTabHeight(Integer value) {
  // A negative height becomes 0, and SetTabWidth treats widths the same way.
  FTabHeight = std::max<Integer>(value, 0);
  PagesChanged();
}

void TPageControl::SetTabWidth(Integer value) {
  FTabWidth = std::max<Integer>(value, 0);
  PagesChanged();
}

// Reports the sheets first, in the order of their tabs, which is not bound to be the order of the
// child controls, and then the other children. The second loop leaves out the sheets so that they
// are not reported twice. Only components owned by root are passed on.
void TPageControl::GetChildren(TGetChildProc proc, TComponent* root) {
  const std::vector<TTabSheet*> pages = FPages;  // the callback may change the list
  for (TTabSheet* page : pages)
    if (page->GetOwner() == root) proc(page);
  for (Integer i = 0; i < GetControlCount(); ++i) {
    TControl* c = GetControl(i);
    if (!Is<TTabSheet>(c) && c->GetOwner() == root) proc(c);
  }
}

void TPageControl::Loaded() {
  TCustomControl::Loaded();
  // While loading, InsertPage picks no active page and events are held back, so the final state is
  // applied once everything has been read.
  PagesChanged();
}

// The tab layout is dropped before the display area is asked for, because the room the tabs take
// depends on the new width.
void TPageControl::AlignControls(TControl* control, TRect& rect) {
  FTabsValid = false;  // a new width may wrap or scroll the tabs otherwise
  // The pages fill the display area; other children align in what is left, as anywhere.
  const TRect display = GetDisplayRect();
  for (TTabSheet* page : FPages) page->SetBoundsRect(display);
  TCustomControl::AlignControls(control, rect);
}

void TPageControl::Dispatch(TMessage& message) {
  static const MessageEntry<TPageControl> kMessages[] = {
      {CM_DIALOGKEY, &TPageControl::CMDialogKey},   {CM_DIALOGCHAR, &TPageControl::CMDialogChar},
      {WM_GETDLGCODE, &TPageControl::WMGetDlgCode}, {CM_FONTCHANGED, &TPageControl::CMFontChanged},
      {WM_SETFOCUS, &TPageControl::WMFocusRepaint}, {WM_KILLFOCUS, &TPageControl::WMFocusRepaint},
      {CM_MOUSELEAVE, &TPageControl::CMMouseLeave}, {CM_DESIGNHITTEST, &TPageControl::CMDesignHitTest},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TPageControl::CMDialogKey(TMessage& message) {
  // Ctrl+Tab belongs to the page control holding the focus, before the form's Tab.
  const bool ctrl = KeyboardShiftState().Contains(ssCtrl);
  HWND focus = GetFocus();
  // The focus counts as inside when it is on the page control itself or on any window below it,
  // such as an edit on the active page.
  const bool inside = HandleAllocated() && (focus == GetHandle() || IsChild(GetHandle(), focus));
  if (message.WParam == VK_TAB && ctrl && inside && GetEnabled()) {
    // Shift turns the direction round. The result 1 marks the key as used even if OnChanging
    // refuses the change.
    SelectNextPage(!KeyboardShiftState().Contains(ssShift));
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

// The first visible tab whose caption has the typed accelerator wins. The focus moves before the
// page changes, so it is no longer on the page about to be hidden.
void TPageControl::CMDialogChar(TMessage& message) {
  if (!GetEnabled() || !Showing()) return;
  for (TTabSheet* page : FPages) {
    if (!page->GetTabVisible() || !IsAccel(static_cast<Word>(message.WParam), page->GetCaption())) continue;
    message.Result = 1;
    if (CanFocus()) SetFocus();
    ChangeActivePage(page);
    return;
  }
}

// Asks for the arrow keys, which dialog handling would otherwise use to move between controls;
// KeyDown needs them to change pages.
void TPageControl::WMGetDlgCode(TMessage& message) { message.Result = DLGC_WANTARROWS; }

void TPageControl::CMFontChanged(TMessage& message) {
  inherited::Dispatch(message);
  PagesChanged();
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled()) {
    // The scroll buttons are tested before the tabs, so a click on one scrolls and does not also
    // choose a tab.
    for (bool forward : {false, true}) {
      TRect arrow = ScrollButtonRect(forward);
      if (PtInRect(&arrow, Point(x, y))) {
        ScrollTabs(forward);
        inherited::MouseDown(button, shift, x, y);
        return;
      }
    }
    const Integer index = IndexOfTabAt(x, y);
    if (index >= 0) {
      // In the designer a click still changes the page, but the focus is not taken.
      if (!IsDesigning() && CanFocus()) SetFocus();
      ChangeActivePage(GetPage(index));
    }
  }
  inherited::MouseDown(button, shift, x, y);
}

// The inherited call comes first, so a key handler of the program can change or clear the key
// before it moves the page. Left and Up go back, Right and Down go on, and the key is used up even
// when no other page can be chosen.
void TPageControl::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if (key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN) {
    SelectNextPage(key == VK_RIGHT || key == VK_DOWN);
    key = 0;
  }
}

}  // namespace vcl
