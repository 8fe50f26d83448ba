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
