// Standard controls: labels and push buttons.
#pragma once

#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

class TLabel : public TGraphicControl {
  VCL_DECLARE_CLASS(TLabel, TGraphicControl)
 public:
  explicit TLabel(TComponent* owner);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;  // CM_TEXTCHANGED, CM_FONTCHANGED resize
  void Loaded() override;                     // sizes a label read from a form file

 private:
  void AdjustBounds();
  bool autoSize_ = true;
  bool transparent_ = false;
  TAlignment alignment_ = taLeftJustify;
};

class TButton : public TCustomControl {
  VCL_DECLARE_CLASS(TButton, TCustomControl)
 public:
  explicit TButton(TComponent* owner);
  bool GetDefault() const { return default_; }
  void SetDefault(bool value) { default_ = value; }

 protected:
  void Paint() override;  // a raised face (sunken while pressed) with the centred caption
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;  // pressed only while inside
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  bool default_ = false;
  bool pressed_ = false;
};

}  // namespace vcl
