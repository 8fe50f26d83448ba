// Standard controls: labels, push buttons and edit boxes.
#pragma once

#include <memory>

#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

// Where a label puts its text between its top and bottom edges.
enum TTextLayout { tlTop, tlCenter, tlBottom };
const TTypeInfo* TypeInfoTextLayout();
const TTypeInfo* TypeInfoModalResult();

class TLabel : public TGraphicControl {
  VCL_DECLARE_CLASS(TLabel, TGraphicControl)
 public:
  explicit TLabel(TComponent* owner);
  // Sizes the label to its text; a word-wrapped label keeps its width and takes the height
  // of the wrapped lines.
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  // Breaks the caption into lines at word boundaries to fit the label's width.
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  // '&' in the caption underlines the next character (the accelerator) unless this is false.
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  // The control the label names (its accelerator's target); cleared when that control goes.
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;
  void CMTextOrFontChanged(TMessage& message);  // resizes to the text
  void Loaded() override;                       // sizes a label read from a form file

 private:
  void AdjustBounds();
  UINT TextFlags() const;  // DrawText flags of the caption: lines, wrapping, alignment
  bool FAutoSize = true;
  bool FTransparent = false;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  TWinControl* FFocusControl = nullptr;
};

class TButton : public TCustomControl {
  VCL_DECLARE_CLASS(TButton, TCustomControl)
 public:
  explicit TButton(TComponent* owner);
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool value);
  // Escape on the form clicks the cancel button.
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  // A click sets the form's ModalResult to this when it is not mrNone.
  TModalResult GetModalResult() const { return FModalResult; }
  bool IsPressed() const { return FPressed; }  // held down by the mouse
  void SetModalResult(TModalResult value) { FModalResult = value; }
  void Click() override;

 protected:
  void Dispatch(TMessage& message) override;
  void WMGetDlgCode(TMessage& message);                 // Enter is the button's own
  void CMDialogKey(TMessage& message);                  // the default and the cancel button
  void CMDialogChar(TMessage& message);                 // Alt and its accelerator: a click
  void KeyDown(Word& key, TShiftState shift) override;  // Enter and Space click
  void Paint() override;  // a raised face (sunken while pressed) with the centred caption
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;  // pressed only while inside
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
  bool FPressed = false;
};

namespace detail {
class TEditBuffer;
}

// A single-line edit box drawn by the library: a sunken white field with the text, the
// selection in the highlight colours, and, while focused, the caret (a steady line) and the
// focus rectangle. Positions (SelStart, SelLength) count characters, not bytes.
class TCustomEdit : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomEdit, TCustomControl)
 public:
  explicit TCustomEdit(TComponent* owner);
  ~TCustomEdit() override;

  Integer GetSelStart() const;
  void SetSelStart(Integer value);  // also empties the selection
  Integer GetSelLength() const;
  void SetSelLength(Integer value);
  String GetSelText() const;
  void SetSelText(const String& value);  // replaces the selection
  void SelectAll();
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  Integer GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(Integer value) { FMaxLength = value < 0 ? 0 : value; }  // 0: no limit
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  // The caret's x in client coordinates (where it is drawn).
  Integer GetCaretX();
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void WMGetDlgCode(TMessage& message);   // the arrows and the characters are the edit's own
  void CMTextChanged(TMessage& message);  // a text set from outside starts afresh
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(TKeyChar& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  virtual void Change();  // fires OnChange

 private:
  void Edited(bool changed);  // the buffer changed the text (or only the caret)
  void ScrollToCaret();
  Integer TextX(std::size_t position);  // client x of a position, scrolling included
  std::size_t PositionAt(Integer x);    // the position nearest to client x
  TRect TextArea();
  std::unique_ptr<detail::TEditBuffer> FBuffer;
  Integer FScroll = 0;  // pixels of text scrolled out at the left
  Integer FMaxLength = 0;
  bool FReadOnly = false;
  bool FEditing = false;  // the text is being set from the buffer
  TNotifyEvent FOnChange;
};

class TEdit : public TCustomEdit {
  VCL_DECLARE_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

}  // namespace vcl

#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsLists.h"

namespace vcl {
// Puts the standard controls on the palette pages the class library uses ("Standard"; TBevel
// on "Additional"). A design host calls it once; the library itself registers only the classes.
void RegisterStandardPalette();
}  // namespace vcl
