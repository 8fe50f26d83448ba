// Controls: TControl, TWinControl, TCustomControl, TGraphicControl and their message handling.
#pragma once

#include <vector>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/Messages.h"
#include "vcl/Windows.h"

namespace vcl {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;
enum TBorderStyle { bsNone, bsSingle };
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TCursor = Smallint;
using TTabOrder = Smallint;
using TModalResult = Integer;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
using THelpContext = Integer;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crDrag = -12;
constexpr TCursor crHandPoint = -21;

enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
};
using TControlStyle = Set<TControlStyleItem>;

enum TControlStateItem {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
};
using TControlState = Set<TControlStateItem>;

class TControl;
class TWinControl;
class TDragObject;

using TMouseEvent = TClosure<TObject*, TMouseButton, TShiftState, Integer, Integer>;
using TMouseMoveEvent = TClosure<TObject*, TShiftState, Integer, Integer>;
using TDragDropEvent = TClosure<TObject*, TObject*, Integer, Integer>;
using TDragOverEvent = TClosure<TObject*, TObject*, Integer, Integer, TDragState, bool&>;
using TEndDragEvent = TClosure<TObject*, TObject*, Integer, Integer>;
using TStartDragEvent = TClosure<TObject*, TDragObject*&>;
// A typed character: one Unicode code point (texts are UTF-8 strings).
using TKeyChar = char32_t;
using TKeyEvent = TClosure<TObject*, Word&, TShiftState>;
using TKeyPressEvent = TClosure<TObject*, TKeyChar&>;

// Shift, Ctrl and Alt as held while the current keyboard message was made.
TShiftState KeyboardShiftState();

// Type information of the enumerations above, for property tables.
const TTypeInfo* TypeInfoAlign();
const TTypeInfo* TypeInfoBorderStyle();
const TTypeInfo* TypeInfoCursor();
const TTypeInfo* TypeInfoDragMode();
const TTypeInfo* TypeInfoTabOrder();
const TTypeInfo* TypeInfoMouseEvent();
const TTypeInfo* TypeInfoMouseMoveEvent();
const TTypeInfo* TypeInfoDragDropEvent();
const TTypeInfo* TypeInfoDragOverEvent();
const TTypeInfo* TypeInfoEndDragEvent();
const TTypeInfo* TypeInfoStartDragEvent();

// A property of the control classes, with the class library's accessors and storage rules, for
// classes that publish an inherited property at a position of their own table. Names:
// Name Tag Left Top Width Height Cursor Hint HelpContext Align Caption Color Ctl3D DragCursor
// DragMode Enabled Font ParentColor ParentCtl3D ParentFont ParentShowHint ShowHint TabOrder
// TabStop Visible OnClick OnDblClick OnDragDrop OnDragOver OnEndDrag OnEnter OnExit
// OnMouseDown OnMouseMove OnMouseUp OnResize OnStartDrag, and of the panel BorderStyle Locked
// BevelInner BevelOuter BevelWidth BorderWidth. Raises EPropertyError for another name.
TPropInfo ControlProp(const String& name, Integer index);

struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  Integer X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  WNDCLASSA WindowClass;
  String WinClassName;
};

class TControl : public TComponent {
  VCL_DECLARE_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;  // leaves its parent

  // Messages: WndProc does the control-wide work (mouse capture and enter/leave bookkeeping),
  // then Dispatch picks the handler of the most derived class; a handler runs the inherited
  // handling with `inherited::Dispatch(message)`, and the last resort is DefaultHandler.
  virtual void WndProc(TMessage& message);
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);
  LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);

  TWinControl* GetParent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  bool HasParent() const { return parent_ != nullptr; }

  Integer GetLeft() const { return left_; }
  Integer GetTop() const { return top_; }
  Integer GetWidth() const { return width_; }
  Integer GetHeight() const { return height_; }
  void SetLeft(Integer v) { SetBounds(v, top_, width_, height_); }
  void SetTop(Integer v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(Integer v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(Integer v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);
  TRect GetBoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual TRect GetClientRect();  // (0, 0, ClientWidth, ClientHeight)
  Integer GetClientWidth() { return GetClientRect().Right; }
  Integer GetClientHeight() { return GetClientRect().Bottom; }
  void SetClientWidth(Integer v);
  void SetClientHeight(Integer v);
  TPoint ClientToScreen(TPoint pt);
  TPoint ScreenToClient(TPoint pt);
  TPoint GetClientOrigin();  // screen position of the client area's corner

  bool GetVisible() const { return visible_; }
  virtual void SetVisible(bool value);
  void Show();  // Visible := True, and asks the parents to show this control (ShowControl)
  void Hide() { SetVisible(false); }
  virtual bool GetEnabled() const { return enabled_; }
  virtual void SetEnabled(bool value);  // sends CM_ENABLEDCHANGED when it changes
  TAlign GetAlign() const { return align_; }
  virtual void SetAlign(TAlign value);
  TColor GetColor() const { return color_; }
  virtual void SetColor(TColor value);  // sends CM_COLORCHANGED; ParentColor := False
  TFont* GetFont() const { return font_; }
  virtual void SetFont(TFont* value);
  String GetText() const { return text_; }
  void SetText(const String& value);  // sends CM_TEXTCHANGED when it changes
  String GetCaption() const { return GetText(); }
  void SetCaption(const String& value) { SetText(value); }
  const String& GetHint() const { return hint_; }
  void SetHint(const String& v) { hint_ = v; }
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor v) { cursor_ = v; }
  THelpContext GetHelpContext() const { return helpContext_; }
  void SetHelpContext(THelpContext v) { helpContext_ = v; }
  TCursor GetDragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor v) { dragCursor_ = v; }
  TDragMode GetDragMode() const { return dragMode_; }
  void SetDragMode(TDragMode v) { dragMode_ = v; }
  bool GetParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  bool GetParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  bool GetShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool GetParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);

  TControlStyle GetControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle v) { controlStyle_ = v; }
  TControlState GetControlState() const { return controlState_; }
  void SetControlState(TControlState v) { controlState_ = v; }

  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();  // invalidates and paints before returning
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Storage tests of the inherited published properties.
  bool IsColorStored() const { return !parentColor_; }
  bool IsFontStored() const { return !parentFont_; }
  bool IsShowHintStored() const { return !parentShowHint_; }
  bool IsVisibleStored() const { return true; }
  bool IsEnabledStored() const { return true; }
  bool IsOnClickStored() const { return onClick_.Assigned() || !onClick_.MethodName().empty(); }

  // Events.
  const TNotifyEvent& GetOnClick() const { return onClick_; }
  void SetOnClick(const TNotifyEvent& e) { onClick_ = e; }
  const TNotifyEvent& GetOnDblClick() const { return onDblClick_; }
  void SetOnDblClick(const TNotifyEvent& e) { onDblClick_ = e; }
  const TMouseEvent& GetOnMouseDown() const { return onMouseDown_; }
  void SetOnMouseDown(const TMouseEvent& e) { onMouseDown_ = e; }
  const TMouseMoveEvent& GetOnMouseMove() const { return onMouseMove_; }
  void SetOnMouseMove(const TMouseMoveEvent& e) { onMouseMove_ = e; }
  const TMouseEvent& GetOnMouseUp() const { return onMouseUp_; }
  void SetOnMouseUp(const TMouseEvent& e) { onMouseUp_ = e; }
  const TNotifyEvent& GetOnResize() const { return onResize_; }
  void SetOnResize(const TNotifyEvent& e) { onResize_ = e; }
  const TDragDropEvent& GetOnDragDrop() const { return onDragDrop_; }
  void SetOnDragDrop(const TDragDropEvent& e) { onDragDrop_ = e; }
  const TDragOverEvent& GetOnDragOver() const { return onDragOver_; }
  void SetOnDragOver(const TDragOverEvent& e) { onDragOver_ = e; }
  const TEndDragEvent& GetOnEndDrag() const { return onEndDrag_; }
  void SetOnEndDrag(const TEndDragEvent& e) { onEndDrag_ = e; }
  const TStartDragEvent& GetOnStartDrag() const { return onStartDrag_; }
  void SetOnStartDrag(const TStartDragEvent& e) { onStartDrag_ = e; }

  TComponent* GetParentComponent();

  // The control that has the mouse captured (windowed or not), nullptr when none.
  static TControl* GetCaptureControl();
  bool GetMouseCapture() const { return GetCaptureControl() == this; }
  void SetMouseCapture(bool value);

 protected:
  // Mouse entry points, called from the mouse messages; each fires its event.
  virtual void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y);
  virtual void MouseMove(TShiftState shift, Integer x, Integer y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y);
  virtual void Click();
  virtual void DblClick();
  virtual void Resize();  // fires OnResize after a change of size
  virtual void SetParentComponent(TComponent* value);
  void ReadState(TReader* reader) override;  // the reader's parent becomes this control's parent
  virtual void VisibleChanging() {}
  virtual void Changed() {}

  // Inherited message handlers, callable from derived handlers as `inherited` handling.
  void WMMouseMove(TWMMouse& message);
  void WMLButtonDown(TWMMouse& message);
  void WMLButtonUp(TWMMouse& message);
  void WMRButtonDown(TWMMouse& message);
  void WMRButtonUp(TWMMouse& message);
  void WMMButtonDown(TWMMouse& message);
  void WMMButtonUp(TWMMouse& message);
  void WMLButtonDblClk(TWMMouse& message);
  void CMMouseEnter(TMessage& message);
  void CMMouseLeave(TMessage& message);
  void CMEnabledChanged(TMessage& message);
  void CMColorChanged(TMessage& message);
  void CMFontChanged(TMessage& message);
  void CMTextChanged(TMessage& message);
  void CMVisibleChanged(TMessage& message);
  void CMParentColorChanged(TMessage& message);
  void CMParentFontChanged(TMessage& message);
  void CMHitTest(TMessage& message);  // HTCLIENT: a control takes the mouse over its whole client area
  void InvalidateControl();           // a control without a window: its rectangle on the parent
  void RequestAlign();                // asks the parent to realign when this control is aligned

  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = alNone;
  TColor color_ = clWindow;
  TFont* font_;
  String text_;
  String hint_;
  TCursor cursor_ = crDefault;
  TCursor dragCursor_ = crDrag;
  TDragMode dragMode_ = dmManual;
  THelpContext helpContext_ = 0;
  bool parentColor_ = true, parentFont_ = true, showHint_ = false, parentShowHint_ = true;
  TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
  TNotifyEvent onClick_, onDblClick_, onResize_;
  TMouseEvent onMouseDown_, onMouseUp_;
  TMouseMoveEvent onMouseMove_;
  TDragDropEvent onDragDrop_;
  TDragOverEvent onDragOver_;
  TEndDragEvent onEndDrag_;
  TStartDragEvent onStartDrag_;

 private:
  void FontChanged(TObject* sender);
};

class TWinControl : public TControl {
  VCL_DECLARE_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* owner);
  // Destroys the window, then the child controls (children first), then itself.
  ~TWinControl() override;

  HWND GetHandle();  // creates the window (and those of its parents) when needed
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  void RecreateWnd();  // destroys and creates the window again (e.g. after a style change)

  Integer GetControlCount() const { return static_cast<Integer>(controls_.size()); }
  TControl* GetControl(Integer index) const;  // z-order from back (0) to front
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  bool ContainsControl(TControl* control) const;  // a descendant, at any depth
  // The frontmost visible child without a window at `pos` (client coordinates) that answers
  // CM_HITTEST; `allowWinControls` includes the windowed children.
  TControl* ControlAtPos(TPoint pos, bool allowDisabled) const;
  TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const;

  void Realign();  // runs AlignControls(nullptr, ClientRect)
  void DisableAlign();
  void EnableAlign();
  virtual void ShowControl(TControl* control);  // passes up to the parent by default

  bool Focused() const;  // this window has the keyboard focus
  virtual bool CanFocus() const;
  virtual void SetFocus();
  bool Showing() const { return showing_; }  // it and all its parents are visible with windows
  TTabOrder GetTabOrder() const;
  void SetTabOrder(TTabOrder value);
  bool GetTabStop() const { return tabStop_; }
  void SetTabStop(bool value) { tabStop_ = value; }
  bool GetCtl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  bool GetParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool value);
  bool IsCtl3DStored() const { return !parentCtl3D_; }

  const TNotifyEvent& GetOnEnter() const { return onEnter_; }
  void SetOnEnter(const TNotifyEvent& e) { onEnter_ = e; }
  const TNotifyEvent& GetOnExit() const { return onExit_; }
  void SetOnExit(const TNotifyEvent& e) { onExit_ = e; }
  const TKeyEvent& GetOnKeyDown() const { return onKeyDown_; }
  void SetOnKeyDown(const TKeyEvent& e) { onKeyDown_ = e; }
  const TKeyEvent& GetOnKeyUp() const { return onKeyUp_; }
  void SetOnKeyUp(const TKeyEvent& e) { onKeyUp_ = e; }
  const TKeyPressEvent& GetOnKeyPress() const { return onKeyPress_; }
  void SetOnKeyPress(const TKeyPressEvent& e) { onKeyPress_ = e; }

  // Keyboard focus traversal among the windowed controls inside this one, in TabOrder, depth
  // first. FindNextControl wraps around and returns nullptr when no control qualifies;
  // SelectNext focuses what it finds.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
  TRect GetClientRect() override;  // the window's client area once it exists
  void SetVisible(bool value) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void DefaultHandler(TMessage& message) override;  // the window's default procedure
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void SetParent(TWinControl* parent) override;

  void PaintTo(HDC dc, Integer x, Integer y);

  // Number of WM_PAINT messages this control has handled (a probe for tests and tools).
  Integer GetPaintCount() const { return paintCount_; }

  void GetChildren(TGetChildProc proc, TComponent* root) override;  // owned child controls

 protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& params);
  virtual void DestroyWnd();
  virtual void DestroyHandle();
  // Places the aligned children inside `rect` (client coordinates) by their Align, in the
  // classic order: top, bottom, left, right, client.
  virtual void AlignControls(TControl* control, TRect& rect);
  void AlignControl(TControl* control);
  virtual void PaintWindow(HDC dc);  // TWinControl: nothing; TCustomControl: Paint
  void PaintHandler(TWMPaint& message);
  void PaintControls(HDC dc, TControl* first);  // non-windowed children
  void UpdateShowing();
  void ReadState(TReader* reader) override;
  void Loaded() override;

  // Inherited message handlers.
  void WMPaint(TWMPaint& message);
  void WMEraseBkgnd(TWMEraseBkgnd& message);
  void WMSize(TWMSize& message);
  void WMMove(TWMMove& message);
  void WMNCHitTest(TWMNCHitTest& message);
  void WMNCCalcSize(TWMNCCalcSize& message);
  void WMNCPaint(TMessage& message);
  void WMSetFocus(TWMSetFocus& message);
  void WMKillFocus(TWMKillFocus& message);
  void WMWindowPosChanged(TWMWindowPosMsg& message);
  void CMEnabledChanged(TMessage& message);
  void CMColorChanged(TMessage& message);
  void CMVisibleChanged(TMessage& message);
  void CMEnter(TMessage& message);
  void CMExit(TMessage& message);
  // Keyboard entry points, called from the key messages; each fires its event. A handler that
  // sets `key` to 0 stops the default handling.
  virtual void KeyDown(Word& key, TShiftState shift);
  virtual void KeyUp(Word& key, TShiftState shift);
  virtual void KeyPress(TKeyChar& key);
  // Tab, Enter and Escape go to the form (focus traversal, default and cancel buttons) unless
  // the control asks for them with WM_GETDLGCODE; the designer keeps every key.
  void WMKeyDown(TWMKey& message);
  void WMKeyUp(TWMKey& message);
  void WMChar(TWMKey& message);
  bool IsFormKey(WPARAM key);
  void CMFontChanged(TMessage& message);  // children with ParentFont follow
  void CMParentCtl3DChanged(TMessage& message);
  void NotifyControls(UINT msg);  // sends `msg` to every child
  // Input for `sender` (this control or one inside it) while designing; true when the
  // designer took it. Only a top-level control (a form with a designer) takes any.
  virtual bool DesignerMessage(TControl* sender, TMessage& message) { return false; }

  HWND handle_ = nullptr;
  bool topLevel_ = false;              // a window without a parent window (forms)
  std::vector<TControl*> controls_;    // back to front
  std::vector<TWinControl*> tabList_;  // windowed children in tab order
  bool showing_ = false;
  bool tabStop_ = false;
  bool ctl3D_ = true, parentCtl3D_ = true;
  Integer alignLevel_ = 0;
  Integer paintCount_ = 0;
  TNotifyEvent onEnter_, onExit_;
  TKeyEvent onKeyDown_, onKeyUp_;
  TKeyPressEvent onKeyPress_;

 private:
  static LRESULT StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void UpdateBounds();
  void CreateHandleTree();                    // this window, then the windows of visible children
  void PlaceInZOrder();                       // behind the next sibling that has a window
  void AttachControl(TControl* control);      // list bookkeeping of InsertControl
  void DetachControl(TControl* control);      // list bookkeeping of RemoveControl
  bool IsControlMouseMsg(TMessage& message);  // forwards a mouse message to a child without window
  void MoveFocusAway();
  friend class TControl;
  TRect clientRect_;  // cached client rectangle once the window exists
};

// A windowed control that paints itself on its Canvas in Paint.
class TCustomControl : public TWinControl {
  VCL_DECLARE_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  TCanvas* GetCanvas() const { return canvas_; }

 protected:
  virtual void Paint();
  void PaintWindow(HDC dc) override;  // binds Canvas to the paint DC, runs Paint, unbinds

 private:
  TCanvas* canvas_;
};

// A control without a window, drawn on its parent's DC.
class TGraphicControl : public TControl {
  VCL_DECLARE_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  TCanvas* GetCanvas() const { return canvas_; }

 protected:
  virtual void Paint();
  friend class TWinControl;

 private:
  TCanvas* canvas_;
};

// A canvas bound to a control: its DC is the control's client DC, fetched when needed and
// released by FreeHandle (and when the control's window goes).
class TControlCanvas : public TCanvas {
  VCL_DECLARE_CLASS(TControlCanvas, TCanvas)
 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;
  TControl* GetControl() const { return control_; }
  void SetControl(TControl* control);
  void FreeHandle();

 protected:
  void CreateHandle() override;

 private:
  TControl* control_ = nullptr;
  HDC ownDC_ = nullptr;
  HWND ownWnd_ = nullptr;
};

// Finds the control that owns a window handle (nullptr for none or a stale handle).
TWinControl* FindControl(HWND hwnd);

// Tells whether a control still exists after running code that may have freed it (an event
// handler, a nested message loop, a repaint). A control made later at the same address is not
// taken for the old one.
class TAliveCheck {
 public:
  explicit TAliveCheck(const TControl* control);
  bool Alive() const;

 private:
  const TControl* control_;
  std::uint64_t serial_;
};

// Releases the DCs that control canvases fetched outside a paint. The window procedure of
// every control runs it after each message, as the classic library does; tests call it
// before they count GDI objects.
void FreeDeviceContexts();

}  // namespace vcl
