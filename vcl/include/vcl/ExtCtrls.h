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
