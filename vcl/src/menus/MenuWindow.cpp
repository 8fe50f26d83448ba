// TMenuWindow: a drop-down's window, its items' places and its painting. What the mouse and the
// keys do with it is the tracker's (MenuTracker.cpp).
#include "menus/MenuWindow.h"

namespace vcl::menus {

VCL_DEFINE_CLASS(TMenuWindow, TCustomForm, nullptr, nullptr)

TMenuWindow::TMenuWindow(TMenuItem* parent) : TCustomForm(nullptr), FParentItem(parent) {
  SetBorderStyle(fbsNone);
  SetColor(clMenu);
  // The tracker keeps the capture on the deepest drop-down, whatever the buttons do.
  FControlStyle -= csCaptureMouse;
}

void TMenuWindow::CreateParams(TCreateParams& params) {
  TCustomForm::CreateParams(params);
  // A popup, so a display backend gives it no frame of its own.
  params.Style = (params.Style & ~WS_OVERLAPPED) | WS_POPUP;
}

void TMenuWindow::OpenAt(TPoint screen) {
  const TSize size = DropDownSize(FParentItem);
  // Kept on the screen: moved left or up when it would leave it.
  const Integer screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  if (screen.X + size.cx > screenWidth) screen.X = std::max<Integer>(0, screenWidth - size.cx);
  if (screen.Y + size.cy > screenHeight) screen.Y = std::max<Integer>(0, screenHeight - size.cy);
  SetBounds(screen.X, screen.Y, size.cx, size.cy);
  HandleNeeded();
  FVisible = true;
  ShowWindow(GetHandle(), SW_SHOWNOACTIVATE);
  BringWindowToTop(GetHandle());
  UpdateShowing();
  Invalidate();
}

void TMenuWindow::Close() {
  if (!FVisible) return;
  FVisible = false;
  if (HandleAllocated()) ShowWindow(GetHandle(), SW_HIDE);
  UpdateShowing();
}

void TMenuWindow::SetHot(Integer index) {
  if (index == FHot) return;
  FHot = index;
  Invalidate();
}

TRect TMenuWindow::ItemRect(Integer index) {
  Integer y = kFrame;
  const Integer right = GetClientWidth() - kFrame;
  for (Integer i = 0; i < FParentItem->GetCount(); ++i) {
    const TMenuItem* item = FParentItem->GetItem(i);
    if (!item->GetVisible()) {
      if (i == index) return TRect{};
      continue;
    }
    const Integer height = ItemHeight(item);
    if (i == index) return Rect(kFrame, y, right, y + height);
    y += height;
  }
  return TRect{};
}

Integer TMenuWindow::ItemAt(TPoint screen) {
  const TPoint at = ScreenToClient(screen);
  for (Integer i = 0; i < FParentItem->GetCount(); ++i) {
    const TRect r = ItemRect(i);
    if (PtInRect(&r, at)) return i;
  }
  return -1;
}

bool TMenuWindow::ContainsScreen(TPoint screen) {
  if (!FVisible) return false;
  const TRect r = Rect(0, 0, GetWidth(), GetHeight());
  return PtInRect(&r, ScreenToClient(screen));
}

Integer TMenuWindow::NextSelectable(Integer from, bool down) const {
  const Integer count = FParentItem->GetCount();
  if (count == 0) return -1;
  Integer i = from;
  for (Integer step = 0; step < count; ++step) {
    i = down ? (i + 1 + count) % count : (i - 1 + count) % count;
    if (i < 0) i = count - 1;
    const TMenuItem* item = FParentItem->GetItem(i);
    if (item->GetVisible() && !item->IsLine()) return i;
  }
  return -1;
}

void TMenuWindow::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect r = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(clMenu);
  canvas->FillRect(r);
  DrawEdge(canvas->GetHandle(), &r, EDGE_RAISED, BF_RECT);
  const Integer shortCutLeft = ShortCutColumn(FParentItem, GetClientWidth());
  for (Integer i = 0; i < FParentItem->GetCount(); ++i) {
    const TRect item = ItemRect(i);
    if (IsRectEmpty(&item)) continue;
    PaintDropDownItem(canvas, FParentItem->GetItem(i), item, i == FHot, shortCutLeft);
  }
}

void TMenuWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      WMMouse(message);
      return;
    default:
      inherited::Dispatch(message);
  }
}

// The drop-down that has the capture gets the mouse wherever it is: the tracker sees it on the
// screen, over this or another drop-down, the form's bar, or elsewhere.
void TMenuWindow::WMMouse(TMessage& message) {
  const TPoint client{static_cast<Smallint>(LOWORD(static_cast<std::uintptr_t>(message.LParam))),
                      static_cast<Smallint>(HIWORD(static_cast<std::uintptr_t>(message.LParam)))};
  const TPoint screen = ClientToScreen(client);
  if (message.Msg == WM_MOUSEMOVE) {
    TrackMouseMove(screen);
  } else if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_RBUTTONDOWN) {
    TrackMouseDown(screen);
  } else {
    TrackMouseUp(screen);
  }
}

}  // namespace vcl::menus
