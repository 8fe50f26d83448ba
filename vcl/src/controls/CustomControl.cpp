// TCustomControl and TGraphicControl: controls that paint themselves on a canvas bound to
// their window, or to their parent's DC for the ones without a window.
#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl {

VCL_DEFINE_CLASS(TCustomControl, TWinControl, nullptr, nullptr)
VCL_DEFINE_CLASS(TGraphicControl, TControl, nullptr, nullptr)

namespace {

TCanvas* NewControlCanvas(TControl* control) {
  auto* canvas = new TControlCanvas();
  canvas->SetControl(control);
  return canvas;
}

}  // namespace

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), FCanvas(NewControlCanvas(this)) {}

TCustomControl::~TCustomControl() {
  delete FCanvas;
  FCanvas = nullptr;
}

void TCustomControl::Paint() {}

void TCustomControl::PaintWindow(HDC dc) {
  detail::PaintOnCanvas(FCanvas, dc, [this] { Paint(); });
}

void TCustomControl::WMFocusRepaint(TMessage& message) {
  const TAliveCheck alive(this);
  inherited::Dispatch(message);  // OnEnter and OnExit run in here and may free the control
  if (alive.Alive()) Invalidate();
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(NewControlCanvas(this)) {}

TGraphicControl::~TGraphicControl() {
  delete FCanvas;
  FCanvas = nullptr;
}

void TGraphicControl::Paint() {}

}  // namespace vcl
