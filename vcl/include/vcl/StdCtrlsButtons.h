// Part of the standard controls (StdCtrls.h): check boxes, radio buttons and the group boxes.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
const TTypeInfo* TypeInfoCheckBoxState();

// What a check box and a radio button share: a glyph beside the caption, drawn by the library,
// a click (or Space) that toggles, the focus rectangle round the caption.
class TButtonControl : public TCustomControl {
  VCL_DECLARE_CLASS(TButtonControl, TCustomControl)
 public:
  explicit TButtonControl(TComponent* owner);
  // Which side the caption is on: taRightJustify (the default) puts it right of the glyph.
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  virtual bool GetChecked() const = 0;
  virtual void SetChecked(bool value) = 0;
  bool IsCheckedStored() const;  // not when it is the action's

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyUp(Word& key, TShiftState shift) override;
  virtual void Toggle() = 0;  // what a click does to the state
  virtual void PaintGlyph(const TRect& box, bool pressed) = 0;
  bool FPressed = false;

 private:
  void CMDialogChar(TMessage& message);  // Alt and the caption's '&' letter: focus and click
  TAlignment FAlignment = taRightJustify;
  bool FWordWrap = false;
};

class TCustomCheckBox : public TButtonControl {
  VCL_DECLARE_CLASS(TCustomCheckBox, TButtonControl)
 public:
  explicit TCustomCheckBox(TComponent* owner);
  bool GetChecked() const override { return FState == cbChecked; }
  void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return FState; }
  void SetState(TCheckBoxState value);  // a change fires OnClick, as the class library does
  // Whether a click goes through the grayed state (unchecked, checked, grayed).
  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }

 protected:
  void Toggle() override;
  void PaintGlyph(const TRect& box, bool pressed) override;

 private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
};

class TCheckBox : public TCustomCheckBox {
  VCL_DECLARE_CLASS(TCheckBox, TCustomCheckBox)
 public:
  explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

// Checking one unchecks the radio buttons beside it (the same parent); the arrows move among
// them, checking the one they reach. The checked one is the tab stop of its group.
class TRadioButton : public TButtonControl {
  VCL_DECLARE_CLASS(TRadioButton, TButtonControl)
 public:
  explicit TRadioButton(TComponent* owner);
  bool GetChecked() const override { return FChecked; }
  void SetChecked(bool value) override;

 protected:
  void Toggle() override { SetChecked(true); }
  void PaintGlyph(const TRect& box, bool pressed) override;
  void KeyDown(Word& key, TShiftState shift) override;

 private:
  bool FChecked = false;
};

// The etched frame with its caption in the frame's top line; controls go inside.
class TCustomGroupBox : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomGroupBox, TCustomControl)
 public:
  explicit TCustomGroupBox(TComponent* owner);

 protected:
  void Paint() override;
  void AlignControls(TControl* control, TRect& rect) override;  // below the caption line
  void Dispatch(TMessage& message) override;
  void CMRepaint(TMessage& message);  // caption, font and enabled changes redraw the frame
  Integer CaptionHeight();
};

class TGroupBox : public TCustomGroupBox {
  VCL_DECLARE_CLASS(TGroupBox, TCustomGroupBox)
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

// A group box whose radio buttons are its Items, laid out in Columns; ItemIndex is the
// checked one (-1: none). The buttons are drawn by the group itself, so nothing of them goes
// into a form file. Arrows move the check, a click checks the item under the mouse; a change
// fires OnClick.
class TCustomRadioGroup : public TCustomGroupBox {
  VCL_DECLARE_CLASS(TCustomRadioGroup, TCustomGroupBox)
 public:
  explicit TCustomRadioGroup(TComponent* owner);
  ~TCustomRadioGroup() override;
  TStrings* GetItems() const { return FItems; }
  void SetItems(TStrings* value) { FItems->Assign(value); }
  Integer GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(Integer value);  // clamped to -1 .. Count-1 (a read keeps it until loaded)
  Integer GetColumns() const { return FColumns; }
  void SetColumns(Integer value);  // 1 .. 16
  TRect ItemRect(Integer index);   // the item's glyph and caption, in client coordinates

 protected:
  void Paint() override;
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void Dispatch(TMessage& message) override;

 private:
  TStrings* FItems;
  Integer FItemIndex = -1;
  Integer FColumns = 1;
};

class TRadioGroup : public TCustomRadioGroup {
  VCL_DECLARE_CLASS(TRadioGroup, TCustomRadioGroup)
 public:
  explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};

// The glyphs, 13 x 13 at `box`'s top left: the sunken white box with its check mark (gray
// when grayed or disabled), and the round sunken radio with its dot.
void DrawCheckGlyph(TCanvas* canvas, const TRect& box, TCheckBoxState state, bool enabled, bool pressed);
void DrawRadioGlyph(TCanvas* canvas, const TRect& box, bool checked, bool enabled, bool pressed);

}  // namespace vcl
