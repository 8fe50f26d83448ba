// Part of the standard controls (StdCtrls.h): the memo, the list box and the combo box.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
const TTypeInfo* TypeInfoScrollStyle();
const TTypeInfo* TypeInfoComboBoxStyle();

// A sunken white field of text lines: typing, Enter, Backspace and Delete edit them (unless
// ReadOnly), the arrows, Home and End move the caret, and the lines scroll to keep it in view.
// ScrollBars ssVertical/ssBoth show the vertical bar. WordWrap is kept and written; the lines
// are drawn unwrapped.
class TCustomMemo : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomMemo, TCustomControl)
 public:
  explicit TCustomMemo(TComponent* owner);
  ~TCustomMemo() override;
  TStrings* GetLines() const { return FLines; }
  void SetLines(TStrings* value) { FLines->Assign(value); }
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  Integer GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(Integer value) { FMaxLength = value < 0 ? 0 : value; }
  // The caret: a line and a byte offset in it (always on a character's first byte).
  TPoint GetCaretPos() const { return FCaret; }
  void SetCaretPos(TPoint value);
  Integer GetTopLine() const { return FTopLine; }
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void WMGetDlgCode(TMessage& message);   // arrows, Enter and characters are the memo's own
  void CMTextChanged(TMessage& message);  // Text is the lines joined
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(TKeyChar& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  void LinesChanged();
  void Edited();  // the user changed the lines
  void ScrollToCaret();
  TRect TextArea();
  Integer LineHeight();
  Integer VisibleLines();
  TStrings* FLines;
  TPoint FCaret{0, 0};
  Integer FTopLine = 0;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FReadOnly = false;
  bool FSyncing = false;  // Text and Lines are being made to agree
  Integer FMaxLength = 0;
  TNotifyEvent FOnChange;
};

class TMemo : public TCustomMemo {
  VCL_DECLARE_CLASS(TMemo, TCustomMemo)
 public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// Items in rows of ItemHeight on a sunken white field; the selected one in the highlight
// colours. The vertical bar appears when the items overflow. Arrows, Home, End, Page Up and
// Page Down move the selection, a click selects; a change by the user fires OnClick.
class TCustomListBox : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomListBox, TCustomControl)
 public:
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;
  TStrings* GetItems() const { return FItems; }
  void SetItems(TStrings* value) { FItems->Assign(value); }
  Integer GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(Integer value);  // -1 .. Count-1, else -1; scrolls it into view
  Integer GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(Integer value);
  Integer GetTopIndex() const { return FTopIndex; }
  void SetTopIndex(Integer value);
  Integer ItemAtPos(TPoint pos) const;  // -1 when no item is there
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);
  // How wide the items are for horizontal scrolling, in pixels; 0 when they are not. Kept and
  // written back; the list draws no horizontal bar yet.
  Integer GetScrollWidth() const { return FScrollWidth; }
  void SetScrollWidth(Integer value) { FScrollWidth = value < 0 ? 0 : value; }

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;  // dragging selects

 private:
  void SelectByUser(Integer index);
  Integer VisibleRows() const;
  void ItemsChanged();
  TStrings* FItems;
  Integer FItemIndex = -1;
  Integer FItemHeight = 13;
  Integer FTopIndex = 0;
  Integer FScrollWidth = 0;
  bool FSorted = false;
};

class TListBox : public TCustomListBox {
  VCL_DECLARE_CLASS(TListBox, TCustomListBox)
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

class TComboDropList;

// A field with the drop-down button at its right. The button, F4 or Alt+Down open the list
// below the field (a child window of the form, so it is clipped to it); a click on an item or
// Enter takes it, Escape or a click elsewhere closes it. Up and Down change ItemIndex while
// closed. csDropDown takes typing into its text; csDropDownList shows the chosen item, and a
// letter picks the next item starting with it. A change of the text fires OnChange.
class TCustomComboBox : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomComboBox, TCustomControl)
 public:
  explicit TCustomComboBox(TComponent* owner);
  ~TCustomComboBox() override;
  TStrings* GetItems() const { return FItems; }
  void SetItems(TStrings* value) { FItems->Assign(value); }
  Integer GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(Integer value);  // sets Text to the item (a read keeps the file's Text)
  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle value);
  Integer GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(Integer value) { FItemHeight = value < 1 ? 1 : value; }
  Integer GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(Integer value) { FDropDownCount = value < 1 ? 1 : value; }
  Integer GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(Integer value) { FMaxLength = value < 0 ? 0 : value; }
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value) { FSorted = value; }
  bool GetDroppedDown() const;
  void SetDroppedDown(bool value);
  TRect ButtonRect();                // the drop-down button, client coordinates
  TCustomListBox* DropList() const;  // the open list, nullptr while closed
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void WMGetDlgCode(TMessage& message);
  void WMKillFocus(TMessage& message);  // the list closes when the focus goes
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(TKeyChar& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TComboDropList;
  void Choose(Integer index);  // by the user: ItemIndex, Text, OnChange
  void Changed();
  TStrings* FItems;
  TComboDropList* FList = nullptr;
  Integer FItemIndex = -1;
  Integer FItemHeight = 13;
  Integer FDropDownCount = 8;
  Integer FMaxLength = 0;
  TComboBoxStyle FStyle = csDropDown;
  bool FSorted = false;
  TNotifyEvent FOnChange;
};

class TComboBox : public TCustomComboBox {
  VCL_DECLARE_CLASS(TComboBox, TCustomComboBox)
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

// The classic vertical scroll bar in `bar`: arrow buttons at both ends and the thumb for
// `first` of `total` rows with `visible` of them shown; disabled (gray arrows, no thumb) when
// everything fits.
void DrawVerticalScrollBar(TCanvas* canvas, const TRect& bar, Integer first, Integer visible, Integer total);
constexpr Integer kScrollBarWidth = 16;

}  // namespace vcl
