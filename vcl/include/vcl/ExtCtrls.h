// Panels.
#pragma once

#include "vcl/Controls.h"

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TBevelWidth = Integer;
using TBorderWidth = Integer;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

const TTypeInfo* TypeInfoBevelCut();
const TTypeInfo* TypeInfoAlignment();

// A panel: outer and inner bevels, a border style (bsSingle is a one-pixel WS_BORDER frame),
// and a Paint that fills Color, draws the bevels and the centred caption.
class TCustomPanel : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* owner);

  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  TBevelWidth GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(TBevelWidth value);
  TBorderWidth GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(TBorderWidth value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);  // re-creates the window when it changes
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool value) { FLocked = value; }
  bool GetFullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool value) { FFullRepaint = value; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void AlignControls(TControl* control, TRect& rect) override;  // inside bevels and border width
  void Paint() override;

 private:
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  TBevelWidth FBevelWidth = 1;
  TBorderWidth FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  TAlignment FAlignment = taCenter;
  bool FLocked = false;
  bool FFullRepaint = true;
};

class TPanel : public TCustomPanel {
  VCL_DECLARE_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

// Draws a 3-D frame of `width` pixels inside `rect` and shrinks it by that much.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width);

}  // namespace vcl

namespace vcl {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };
const TTypeInfo* TypeInfoBevelShape();
const TTypeInfo* TypeInfoBevelStyle();

// A 3-D box, frame or line drawn on the parent; nothing else.
class TBevel : public TGraphicControl {
  VCL_DECLARE_CLASS(TBevel, TGraphicControl)
 public:
  explicit TBevel(TComponent* owner);
  TBevelShape GetShape() const { return FShape; }
  void SetShape(TBevelShape value);
  TBevelStyle GetStyle() const { return FStyle; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

}  // namespace vcl

namespace vcl {

// A timer: OnTimer runs every Interval milliseconds while it is Enabled, from the message loop
// (a WM_TIMER), never in the middle of other work. A timer late by several periods fires once.
// A component of the form, without a window of its own.
class TTimer : public TComponent {
  VCL_DECLARE_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  Cardinal GetInterval() const { return FInterval; }
  void SetInterval(Cardinal value);  // restarts the period
  const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& e);
  // Whether a platform timer runs for it now (Enabled, an Interval and an OnTimer, not loading
  // and not in the designer).
  bool IsRunning() const { return FTimerId != 0; }
  // Where the form designer shows the component (a file's Left and Top).
  Integer GetDesignLeft() const { return FDesignLeft; }
  void SetDesignLeft(Integer v) { FDesignLeft = v; }
  Integer GetDesignTop() const { return FDesignTop; }
  void SetDesignTop(Integer v) { FDesignTop = v; }

 protected:
  void Loaded() override;
  virtual void Timer();  // OnTimer

 private:
  static void TimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);
  void UpdateTimer();
  bool FEnabled = true;
  Cardinal FInterval = 1000;
  TNotifyEvent FOnTimer;
  UINT_PTR FTimerId = 0;
  Integer FDesignLeft = 0, FDesignTop = 0;
};

}  // namespace vcl

// ---- The splitter and the image (the Additional page) ----------------------------------------

namespace vcl {

constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
using TCanResizeEvent = TClosure<TObject*, Integer&, bool&>;

// A bar between an aligned control and the rest of its parent: dragging it resizes the control
// aligned on the same side just before it (at least MinSize, leaving MinSize for the rest; with
// AutoSnap brought down to MinSize it closes). rsUpdate resizes as the mouse moves; rsPattern and
// rsLine show a bar where the splitter goes and resize on the release; rsNone shows nothing.
// OnCanResize may change or refuse a size, OnMoved follows a drag that changed it.
class TSplitter : public TGraphicControl {
  VCL_DECLARE_CLASS(TSplitter, TGraphicControl)
 public:
  explicit TSplitter(TComponent* owner);
  ~TSplitter() override;
  bool GetAutoSnap() const { return FAutoSnap; }
  void SetAutoSnap(bool value) { FAutoSnap = value; }
  bool GetBeveled() const { return FBeveled; }
  void SetBeveled(bool value);
  Integer GetMinSize() const { return FMinSize; }
  void SetMinSize(Integer value) { FMinSize = value < 1 ? 1 : value; }
  TResizeStyle GetResizeStyle() const { return FResizeStyle; }
  void SetResizeStyle(TResizeStyle value) { FResizeStyle = value; }
  // A split cursor follows the alignment (crVSplit up and down, crHSplit across); another cursor
  // the program or the file chose stays.
  void SetAlign(TAlign value) override;
  TControl* FindResizeControl() const;  // the control a drag resizes; nullptr when none
  const TNotifyEvent& GetOnMoved() const { return FOnMoved; }
  void SetOnMoved(const TNotifyEvent& e) { FOnMoved = e; }
  const TCanResizeEvent& GetOnCanResize() const { return FOnCanResize; }
  void SetOnCanResize(const TCanResizeEvent& e) { FOnCanResize = e; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  bool Across() const { return FAlign == alLeft || FAlign == alRight; }
  Integer ParentPoint(Integer x, Integer y) const;  // along the drag axis, in the parent
  Integer SizeFor(Integer x, Integer y) const;      // the control's size for the mouse there
  void ApplySize();
  TControl* FControl = nullptr;     // resized by the drag in progress
  TWinControl* FDragBar = nullptr;  // shows it while the size waits for the release
  Integer FDownAt = 0, FStartSize = 0, FNewSize = 0;
  bool FAutoSnap = true;
  bool FBeveled = false;
  Integer FMinSize = 30;
  TResizeStyle FResizeStyle = rsPattern;
  TNotifyEvent FOnMoved;
  TCanResizeEvent FOnCanResize;
};

// A picture on the parent: at the top-left, centred, stretched (Proportional keeps its shape), or
// with its bottom-left colour left out (Transparent). AutoSize takes the picture's size.
class TImage : public TGraphicControl {
  VCL_DECLARE_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TPicture* GetPicture() const { return FPicture; }
  void SetPicture(TPicture* value) { FPicture->Assign(value); }
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  bool GetCenter() const { return FCenter; }
  void SetCenter(bool value);
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool value);
  bool GetProportional() const { return FProportional; }
  void SetProportional(bool value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool GetIncrementalDisplay() const { return FIncrementalDisplay; }
  void SetIncrementalDisplay(bool value) { FIncrementalDisplay = value; }
  TRect DestRect();  // where the picture is drawn, in client coordinates

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  TPicture* FPicture;
  TBitmap* FScaled = nullptr;  // the picture at the size last drawn stretched
  bool FAutoSize = false, FCenter = false, FStretch = false, FProportional = false, FTransparent = false;
  bool FIncrementalDisplay = false;
};

}  // namespace vcl
