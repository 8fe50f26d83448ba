// Controls: TControl, TWinControl, TCustomControl, TGraphicControl and their message handling.
#pragma once

#include <memory>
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
class TPopupMenu;
class TBasicAction;
class TActionLink;
struct TActionState;
struct TAccessibleDescription;
class TDragObject;

// The edges of its parent a control keeps its distance to when the parent is resized.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = Set<TAnchorKind>;
// The anchors an alignment implies: a control so aligned keeps them without storing Anchors.
TAnchors AnchorAlign(TAlign align);

// The least and greatest size SetBounds gives a control; 0 is no limit. A minimum above the
// maximum wins.
class TSizeConstraints : public TPersistent {
  VCL_DECLARE_CLASS(TSizeConstraints, TPersistent)
 public:
  explicit TSizeConstraints(TControl* control) : FControl(control) {}
  Integer GetMaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(Integer value) { Change(FMaxHeight, value); }
  Integer GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(Integer value) { Change(FMaxWidth, value); }
  Integer GetMinHeight() const { return FMinHeight; }
  void SetMinHeight(Integer value) { Change(FMinHeight, value); }
  Integer GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(Integer value) { Change(FMinWidth, value); }
  bool Limits() const { return (FMaxHeight | FMaxWidth | FMinHeight | FMinWidth) != 0; }
  Integer ConstrainWidth(Integer width) const { return Constrain(width, FMinWidth, FMaxWidth); }
  Integer ConstrainHeight(Integer height) const { return Constrain(height, FMinHeight, FMaxHeight); }
  void Assign(TPersistent* source) override;

 private:
  static Integer Constrain(Integer value, Integer least, Integer most);
  void Change(Integer& field, Integer value);  // negative values are 0; the control is sized again
  TControl* FControl;
  Integer FMaxHeight = 0, FMaxWidth = 0, FMinHeight = 0, FMinWidth = 0;
};

// Space kept around a control that is aligned with AlignWithMargins.
class TMargins : public TPersistent {
  VCL_DECLARE_CLASS(TMargins, TPersistent)
 public:
  explicit TMargins(TControl* control) : FControl(control) {}
  Integer GetLeft() const { return FLeft; }
  void SetLeft(Integer value) { Change(FLeft, value); }
  Integer GetTop() const { return FTop; }
  void SetTop(Integer value) { Change(FTop, value); }
  Integer GetRight() const { return FRight; }
  void SetRight(Integer value) { Change(FRight, value); }
  Integer GetBottom() const { return FBottom; }
  void SetBottom(Integer value) { Change(FBottom, value); }
  void Assign(TPersistent* source) override;

 protected:
  TMargins(TControl* control, Integer each)
      : FControl(control), FLeft(each), FTop(each), FRight(each), FBottom(each) {}
  virtual void Changed();  // the parent realigns when the margins are in use
  TControl* FControl;

 private:
  void Change(Integer& field, Integer value);
  Integer FLeft = 3, FTop = 3, FRight = 3, FBottom = 3;
};

// Space a windowed control keeps free inside its client area for its aligned children.
class TPadding : public TMargins {
  VCL_DECLARE_CLASS(TPadding, TMargins)
 public:
  explicit TPadding(TControl* control) : TMargins(control, 0) {}

 protected:
  void Changed() override;  // the control realigns its children
};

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
// The accelerator of a caption: the letter after a single '&' (upper case), 0 when none.
char32_t AcceleratorOf(const String& caption);
// Whether `key` (a letter or digit key) is the accelerator '&' marks in `caption` ("&&" is an
// ampersand, not a mark); case does not matter.
bool IsAccel(Word key, const String& caption);

// Type information of the enumerations above, for property tables.
const TTypeInfo* TypeInfoAlign();
const TTypeInfo* TypeInfoBorderStyle();
const TTypeInfo* TypeInfoCursor();
const TTypeInfo* TypeInfoDragMode();
const TTypeInfo* TypeInfoTabOrder();
const TTypeInfo* TypeInfoAnchors();
const TTypeInfo* TypeInfoKeyEvent();
const TTypeInfo* TypeInfoKeyPressEvent();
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
// OnMouseDown OnMouseMove OnMouseUp OnResize OnStartDrag, of the panel BorderStyle Locked
// BevelInner BevelOuter BevelWidth BorderWidth, and AlignWithMargins Margins Anchors
// Constraints Padding DoubleBuffered ParentDoubleBuffered OnKeyDown OnKeyPress OnKeyUp. Raises
// EPropertyError for another name.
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
  // then Dispatch: each class looks the message up in its own table (MessageEntry) and passes
  // what it does not list to its base's Dispatch; a handler runs the inherited handling with
  // `inherited::Dispatch(message)`, and the last resort is DefaultHandler.
  virtual void WndProc(TMessage& message);
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);
  LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);

  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  bool HasParent() const { return FParent != nullptr; }

  Integer GetLeft() const { return FLeft; }
  Integer GetTop() const { return FTop; }
  Integer GetWidth() const { return FWidth; }
  Integer GetHeight() const { return FHeight; }
  void SetLeft(Integer v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(Integer v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(Integer v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(Integer v) { SetBounds(FLeft, FTop, FWidth, v); }
  virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);
  TRect GetBoundsRect() const { return Rect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual TRect GetClientRect();  // (0, 0, ClientWidth, ClientHeight)
  Integer GetClientWidth() { return GetClientRect().Right; }
  Integer GetClientHeight() { return GetClientRect().Bottom; }
  void SetClientWidth(Integer v);
  void SetClientHeight(Integer v);
  TPoint ClientToScreen(TPoint pt);
  TPoint ScreenToClient(TPoint pt);
  TPoint GetClientOrigin();  // screen position of the client area's corner

  bool GetVisible() const { return FVisible; }
  virtual void SetVisible(bool value);
  void Show();  // Visible := True, and asks the parents to show this control (ShowControl)
  void Hide() { SetVisible(false); }
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool value);  // sends CM_ENABLEDCHANGED when it changes
  TAlign GetAlign() const { return FAlign; }
  virtual void SetAlign(TAlign value);  // the anchors become the alignment's (AnchorAlign)
  // Anchors other than [akLeft, akTop] move or stretch the control with its parent's client
  // area (aligned controls are placed by their alignment instead).
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  // Made when first asked for: most controls never have any (and, until then, nothing of
  // them to write).
  TSizeConstraints* GetConstraints() const;
  void SetConstraints(TSizeConstraints* value) { GetConstraints()->Assign(value); }
  bool HasConstraints() const { return FConstraints != nullptr; }
  TMargins* GetMargins() const;
  void SetMargins(TMargins* value) { GetMargins()->Assign(value); }
  bool HasMargins() const { return FMargins != nullptr; }
  bool GetAlignWithMargins() const { return FAlignWithMargins; }
  void SetAlignWithMargins(bool value);
  TColor GetColor() const { return FColor; }
  virtual void SetColor(TColor value);  // sends CM_COLORCHANGED; ParentColor := False
  TFont* GetFont() const { return FFont; }
  virtual void SetFont(TFont* value);
  String GetText() const { return FText; }
  void SetText(const String& value);  // sends CM_TEXTCHANGED when it changes
  String GetCaption() const { return GetText(); }
  void SetCaption(const String& value) { SetText(value); }
  const String& GetHint() const { return FHint; }
  void SetHint(const String& v) { FHint = v; }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor v) { FCursor = v; }
  THelpContext GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext v) { FHelpContext = v; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor v) { FDragCursor = v; }
  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode v) { FDragMode = v; }
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool v);
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool v);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool v);

  TControlStyle GetControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle v) { FControlStyle = v; }
  TControlState GetControlState() const { return FControlState; }
  void SetControlState(TControlState v) { FControlState = v; }

  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();  // invalidates and paints before returning
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Storage tests of the inherited published properties.
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }
  bool IsShowHintStored() const { return !FParentShowHint; }
  // Caption, Enabled, Hint and Visible taken from the action are not stored.
  bool IsVisibleStored() const;
  bool IsEnabledStored() const;
  bool IsCaptionStored() const;
  bool IsHintStored() const;
  bool IsAnchorsStored() const { return FAnchors != AnchorAlign(FAlign); }
  bool IsOnClickStored() const { return FOnClick.Assigned() || !FOnClick.MethodName().empty(); }

  // Events.
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& e) { FOnClick = e; }
  const TNotifyEvent& GetOnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(const TNotifyEvent& e) { FOnDblClick = e; }
  const TMouseEvent& GetOnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(const TMouseEvent& e) { FOnMouseDown = e; }
  const TMouseMoveEvent& GetOnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(const TMouseMoveEvent& e) { FOnMouseMove = e; }
  const TMouseEvent& GetOnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(const TMouseEvent& e) { FOnMouseUp = e; }
  const TNotifyEvent& GetOnResize() const { return FOnResize; }
  void SetOnResize(const TNotifyEvent& e) { FOnResize = e; }
  const TDragDropEvent& GetOnDragDrop() const { return FOnDragDrop; }
  void SetOnDragDrop(const TDragDropEvent& e) { FOnDragDrop = e; }
  const TDragOverEvent& GetOnDragOver() const { return FOnDragOver; }
  void SetOnDragOver(const TDragOverEvent& e) { FOnDragOver = e; }
  const TEndDragEvent& GetOnEndDrag() const { return FOnEndDrag; }
  void SetOnEndDrag(const TEndDragEvent& e) { FOnEndDrag = e; }
  const TStartDragEvent& GetOnStartDrag() const { return FOnStartDrag; }
  void SetOnStartDrag(const TStartDragEvent& e) { FOnStartDrag = e; }

  TComponent* GetParentComponent() const override;  // the parent control

  // The menu a right click (or Shift+F10, or the context-menu key) opens over the control; a
  // control without one leaves the click to its parent's. Cleared when the menu goes.
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);
  // The action whose Caption, Enabled, Hint and Visible the control follows (each while the
  // control still shows what the action last gave it) and whose OnExecute a click runs when the
  // control has no OnClick of its own.
  TBasicAction* GetAction() const;
  void SetAction(TBasicAction* value);

  // What a screen reader is told of this control (vcl/Accessibility.h). Controls that draw parts
  // of their own (a deck's headers) add them after the inherited description.
  virtual void DescribeAccessible(TAccessibleDescription& description);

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
  void Loaded() override;                    // constraints read from the file take effect
  virtual void VisibleChanging() {}
  virtual void Changed() {}

  // Inherited message handlers, callable from derived handlers as `inherited` handling.
  void WMMouseMove(TWMMouse& message);
  void WMLButtonDown(TWMMouse& message);
  void WMLButtonUp(TWMMouse& message);
  void WMOtherButton(TWMMouse& message);  // the right and the middle button: press, release, double click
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
  void CMHitTest(TMessage& message);      // HTCLIENT: a control takes the mouse over its whole client area
  void WMContextMenu(TMessage& message);  // opens the PopupMenu, or asks the parent
  void InvalidateControl();               // a control without a window: its rectangle on the parent
  void RequestAlign();                    // asks the parent to realign when this control is aligned

  friend class TWinControl;
  TWinControl* FParent = nullptr;
  Integer FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
  TAlign FAlign = alNone;
  TColor FColor = clWindow;
  TFont* FFont;
  String FText;
  String FHint;
  TCursor FCursor = crDefault;
  TCursor FDragCursor = crDrag;
  TDragMode FDragMode = dmManual;
  THelpContext FHelpContext = 0;
  bool FParentColor = true, FParentFont = true, FShowHint = false, FParentShowHint = true;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState FControlState;
  TAnchors FAnchors{akLeft, akTop};
  bool FAlignWithMargins = false;
  mutable std::unique_ptr<TSizeConstraints> FConstraints;
  mutable std::unique_ptr<TMargins> FMargins;
  // What anchoring starts from: the parent's size when the bounds were last set by anything
  // but anchoring, and those bounds (taken at the next anchoring pass).
  TPoint FAnchorParentSize{};
  TRect FAnchorOrigin{};
  bool FAnchorOriginKnown = false;
  void NoteAnchorParentSize();  // the parent's present size becomes the reference
  TNotifyEvent FOnClick, FOnDblClick, FOnResize;
  TMouseEvent FOnMouseDown, FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
  TDragDropEvent FOnDragDrop;
  TDragOverEvent FOnDragOver;
  TEndDragEvent FOnEndDrag;
  TStartDragEvent FOnStartDrag;
  TPopupMenu* FPopupMenu = nullptr;
  std::unique_ptr<TActionLink> FActionLink;    // made when an action is first set
  std::unique_ptr<TActionState> FActionState;  // what the action last gave the control

 private:
  void ActionChanged();
  void FontChanged(TObject* sender);
  // Limits a new size by the constraints and forgets the anchoring origin unless anchoring sets it.
  void PrepareBounds(Integer& width, Integer& height);
  friend class TSizeConstraints;
  friend class TMargins;
};

class TWinControl : public TControl {
  VCL_DECLARE_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* owner);
  // Destroys the window, then the child controls (children first), then itself.
  ~TWinControl() override;

  HWND GetHandle();  // creates the window (and those of its parents) when needed
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();
  void RecreateWnd();  // destroys and creates the window again (e.g. after a style change)

  Integer GetControlCount() const { return static_cast<Integer>(FControls.size()); }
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
  bool Showing() const { return FShowing; }  // it and all its parents are visible with windows
  TTabOrder GetTabOrder() const;
  void SetTabOrder(TTabOrder value);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool value) { FTabStop = value; }
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value);
  bool IsCtl3DStored() const { return !FParentCtl3D; }
  // Kept for the form files of other tools: every window here already paints off screen.
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value);  // ParentDoubleBuffered := False; children that follow follow
  bool GetParentDoubleBuffered() const { return FParentDoubleBuffered; }
  void SetParentDoubleBuffered(bool value);
  bool IsDoubleBufferedStored() const { return !FParentDoubleBuffered; }
  TPadding* GetPadding() const;  // made when first asked for
  void SetPadding(TPadding* value) { GetPadding()->Assign(value); }
  bool HasPadding() const { return FPadding != nullptr; }

  const TNotifyEvent& GetOnEnter() const { return FOnEnter; }
  void SetOnEnter(const TNotifyEvent& e) { FOnEnter = e; }
  const TNotifyEvent& GetOnExit() const { return FOnExit; }
  void SetOnExit(const TNotifyEvent& e) { FOnExit = e; }
  const TKeyEvent& GetOnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(const TKeyEvent& e) { FOnKeyDown = e; }
  const TKeyEvent& GetOnKeyUp() const { return FOnKeyUp; }
  void SetOnKeyUp(const TKeyEvent& e) { FOnKeyUp = e; }
  const TKeyPressEvent& GetOnKeyPress() const { return FOnKeyPress; }
  void SetOnKeyPress(const TKeyPressEvent& e) { FOnKeyPress = e; }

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
  Integer GetPaintCount() const { return FPaintCount; }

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
  // Whether this top-level control sees the keys of the controls inside it first (a form's
  // KeyPreview): their KeyDown, KeyPress and KeyUp run its own first, and a key it sets to 0
  // goes no further.
  virtual bool PreviewsKeys() const { return false; }

  HWND FHandle = nullptr;
  bool FTopLevel = false;              // a window without a parent window (forms)
  std::vector<TControl*> FControls;    // back to front
  std::vector<TWinControl*> FTabList;  // windowed children in tab order
  bool FShowing = false;
  bool FTabStop = false;
  bool FCtl3D = true, FParentCtl3D = true;
  bool FDoubleBuffered = false, FParentDoubleBuffered = true;
  Integer FAlignLevel = 0;
  Integer FPaintCount = 0;
  TNotifyEvent FOnEnter, FOnExit;
  TKeyEvent FOnKeyDown, FOnKeyUp;
  TKeyPressEvent FOnKeyPress;

 private:
  static LRESULT StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void UpdateBounds();
  void CreateHandleTree();                    // this window, then the windows of visible children
  void PlaceInZOrder();                       // behind the next sibling that has a window
  void AttachControl(TControl* control);      // list bookkeeping of InsertControl
  void DetachControl(TControl* control);      // list bookkeeping of RemoveControl
  bool IsControlMouseMsg(TMessage& message);  // forwards a mouse message to a child without window
  void MoveFocusAway();
  TWinControl* KeyPreviewer();  // the form that sees this control's keys first, or nullptr
  void RestackControl(TControl* control, bool toFront);  // BringToFront / SendToBack in the lists
  friend class TControl;
  TRect FClientRect;  // cached client rectangle once the window exists
  // The children without a window, back to front as in FControls: a mouse move hit-tests only
  // these, however many windowed children (a deck's pages) there are.
  std::vector<TControl*> FNonWindowed;
  // The children whose FVisible is set, in no order: outside design mode only these take part
  // in alignment, so a deck's hidden pages need not be visited to find its one visible page.
  std::vector<TControl*> FShownChildren;
  void ChildVisibilityChanged(TControl* child);
  // The children whose anchors move them when this control is resized: not aligned, and
  // anchored otherwise than [akLeft, akTop]. Usually none, so alignment passes cost nothing.
  std::vector<TControl*> FAnchored;
  mutable std::unique_ptr<TPadding> FPadding;
  void AnchoringChanged(TControl* child);  // joins or leaves FAnchored
  void AnchorControls();                   // places them for this control's present size
  void PadAlignRect(TRect& rect) const;    // what is left for the aligned children inside Padding
  void ParentDoubleBufferedChanged();
};

// A windowed control that paints itself on its Canvas in Paint.
class TCustomControl : public TWinControl {
  VCL_DECLARE_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  TCanvas* GetCanvas() const { return FCanvas; }

 protected:
  virtual void Paint();
  void PaintWindow(HDC dc) override;  // binds Canvas to the paint DC, runs Paint, unbinds
  // WM_SETFOCUS and WM_KILLFOCUS for a control that draws its focus: the window's focus
  // handling, then a repaint.
  void WMFocusRepaint(TMessage& message);

 private:
  TCanvas* FCanvas;
};

// A control without a window, drawn on its parent's DC.
class TGraphicControl : public TControl {
  VCL_DECLARE_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  TCanvas* GetCanvas() const { return FCanvas; }

 protected:
  virtual void Paint();
  friend class TWinControl;

 private:
  TCanvas* FCanvas;
};

// A canvas bound to a control: its DC is the control's client DC, fetched when needed and
// released by FreeHandle (and when the control's window goes).
class TControlCanvas : public TCanvas {
  VCL_DECLARE_CLASS(TControlCanvas, TCanvas)
 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;
  TControl* GetControl() const { return FControl; }
  void SetControl(TControl* control);
  void FreeHandle();

 protected:
  void CreateHandle() override;

 private:
  TControl* FControl = nullptr;
  HDC FOwnDC = nullptr;
  HWND FOwnWnd = nullptr;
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
  const TControl* FControl;
  std::uint64_t FSerial;
};

// Releases the DCs that control canvases fetched outside a paint. The window procedure of
// every control runs it after each message, as the classic library does; tests call it
// before they count GDI objects.
void FreeDeviceContexts();

}  // namespace vcl
