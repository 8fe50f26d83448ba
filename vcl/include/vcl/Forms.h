// Forms, the application object and the screen.
#pragma once

#include <new>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {

enum TFormBorderStyle { fbsNone, fbsSingle, fbsSizeable, fbsDialog, fbsToolWindow, fbsSizeToolWin };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TClosure<TObject*, TCloseAction&>;
using TCloseQueryEvent = TClosure<TObject*, bool&>;
// Where a form goes when it is shown: the centring ones place it each time; the others leave
// its Left and Top as they are (the display places a window itself).
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

namespace detail {
struct FormPublishing;
}

// What a form in the designer asks about the input of its controls (the design unit's
// designer implements it): true when the designer took the message.
class TFormDesignHook {
 public:
  virtual ~TFormDesignHook() = default;
  virtual bool IsDesignMsg(TControl* sender, TMessage& message) = 0;
};

// A top-level window. An empty form needs no form file.
class TCustomForm : public TWinControl {
  VCL_DECLARE_CLASS(TCustomForm, TWinControl)
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  void Show();  // Visible := True, window shown
  // OnCloseQuery (which may refuse), OnClose, then hides (caHide) or frees later (caFree). A
  // modal form's ModalResult becomes mrCancel, and its modal loop closes it so.
  void Close();
  virtual bool CloseQuery();  // OnCloseQuery's answer; true without a handler
  // Frees the form once the message loop gets back to it, so the handler that calls this (and
  // whatever called that handler) can still finish with the form and its controls.
  void Release();
  // Shows the form modal: the other forms take no input while its own message loop runs, until
  // ModalResult is set (a button with a ModalResult, Close, or the application quitting).
  // Returns the ModalResult and hides the form.
  TModalResult ShowModal();
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  TFormDesignHook* GetDesigner() const { return FDesigner; }
  void SetDesigner(TFormDesignHook* designer) { FDesigner = designer; }
  TWinControl* GetActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* control);
  bool SetFocusedControl(TWinControl* control);
  // Kept for the form files of other tools; the display decorates the window itself.
  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v) { FBorderStyle = v; }
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons v) { FBorderIcons = v; }
  TFormStyle GetFormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle v) { FFormStyle = v; }
  TWindowState GetWindowState() const { return FWindowState; }
  void SetWindowState(TWindowState v) { FWindowState = v; }
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition v) { FPosition = v; }
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool v) { FKeyPreview = v; }
  // The form's menu: any component of the form (a menu class of another package included);
  // cleared when that component goes. A TMainMenu with a visible item is drawn as the bar under
  // the caption, and the client area is what is left below it (while a form file is read that
  // gave the client size, the form grows by the bar instead, so the client size stays as read).
  TComponent* GetMenu() const { return FMenu; }
  void SetMenu(TComponent* value);
  TRect GetClientRect() override;  // without a window: the bar is taken off the top
  TCanvas* GetCanvas() const { return FCanvas; }

  // Events. OnCreate runs when a form read from a file is loaded: every control read with it
  // has left the loading state (the last one in its own Loaded). OnDestroy runs before a form
  // is freed with delete, Free or Release (not for a form that is not on the heap). The
  // designer runs none of the form's own events.
  const TNotifyEvent& GetOnCreate() const { return FOnCreate; }
  void SetOnCreate(const TNotifyEvent& e) { FOnCreate = e; }
  const TNotifyEvent& GetOnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(const TNotifyEvent& e) { FOnDestroy = e; }
  const TNotifyEvent& GetOnShow() const { return FOnShow; }  // before the form appears
  void SetOnShow(const TNotifyEvent& e) { FOnShow = e; }
  const TNotifyEvent& GetOnHide() const { return FOnHide; }
  void SetOnHide(const TNotifyEvent& e) { FOnHide = e; }
  const TCloseEvent& GetOnClose() const { return FOnClose; }
  void SetOnClose(const TCloseEvent& e) { FOnClose = e; }
  const TCloseQueryEvent& GetOnCloseQuery() const { return FOnCloseQuery; }
  void SetOnCloseQuery(const TCloseQueryEvent& e) { FOnCloseQuery = e; }
  const TNotifyEvent& GetOnActivate() const { return FOnActivate; }  // its window became active
  void SetOnActivate(const TNotifyEvent& e) { FOnActivate = e; }
  const TNotifyEvent& GetOnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(const TNotifyEvent& e) { FOnDeactivate = e; }
  const TNotifyEvent& GetOnPaint() const { return FOnPaint; }
  void SetOnPaint(const TNotifyEvent& e) { FOnPaint = e; }

  // Kept for the form files of other tools; the platform does not scale forms. PixelsPerInch
  // and TextHeight are written only when a form file set them, so a form made in code writes
  // neither.
  Integer GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(Integer v) { FPixelsPerInch = v; }
  Integer GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(Integer v) { FTextHeight = v; }
  bool GetScaled() const { return FScaled; }
  void SetScaled(bool v) { FScaled = v; }
  bool GetOldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool v) { FOldCreateOrder = v; }

  void SetVisible(bool value) override;  // OnShow and the Position before, OnHide after
  // Writes the components the form owns that no control holds (GetParentComponent is null),
  // in the order it owns them, then its controls.
  void GetChildren(TGetChildProc proc, TComponent* root) override;
  // Runs OnDestroy while the whole form still exists: C++ destroys the most derived part of
  // an object first, so no destructor could call a handler of the form's own class.
  void operator delete(TCustomForm* form, std::destroying_delete_t);
  // Its partners: a form allocates as usual and, when its constructor throws, is freed so.
  // Out of line, so that compilers pair them by name and see no mismatched delete.
  static void* operator new(std::size_t size);
  static void operator delete(void* block);

  // The control under the mouse, as last seen by the mouse tracking of the application.
  TControl* GetMouseControl() const;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void CMRelease(TMessage& message);         // frees the form
  void WMClose(TMessage& message);           // Close, not the window's destruction
  void CMSetModalResult(TMessage& message);  // from a button with a ModalResult
  void CMDialogKey(TMessage& message);       // Tab, Enter and Escape
  void CMFocusChanged(TMessage& message);    // the new ActiveControl
  void WMActivate(TMessage& message);        // OnActivate, OnDeactivate
  // The menu bar in the window's frame: its room, its drawing, its hit test and its clicks.
  void WMNCCalcSize(TMessage& message);
  void WMNCPaint(TMessage& message);
  void WMNCHitTest(TMessage& message);
  void WMNCLButtonDown(TMessage& message);
  virtual void Paint();  // OnPaint
  void PaintWindow(HDC dc) override;
  bool DesignerMessage(TControl* sender, TMessage& message) override;
  bool PreviewsKeys() const override { return FKeyPreview; }
  // Tab and Shift+Tab move the focus; Enter and Escape go to the default and cancel buttons.
  bool DialogKey(Word key);
  void ReadState(TReader* reader) override;  // a file read afresh decides what it set
  void Loaded() override;                    // OnCreate once every control read is loaded
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);

 private:
  friend struct detail::FormPublishing;
  // Values the class library's writers write even at their defaults, which this writer writes
  // only when the file being read set them: what a file said comes back, and a form made in
  // code writes nothing new.
  enum TReadValue {
    rvWidth,
    rvHeight,
    rvClientWidth,
    rvClientHeight,
    rvColor,
    rvOldCreateOrder,
    rvPixelsPerInch,
    rvTextHeight
  };
  bool WasRead(TReadValue value) const { return FReadValues.Contains(value); }
  void NoteRead(TReadValue value);  // while a reader sets it
  void CloseModal();                // the modal loop saw a ModalResult: close, or go on when refused
  void PlaceByPosition();
  void Created();  // OnCreate, and OnShow for a form the file made visible

  TWinControl* FActiveControl = nullptr;
  TFormDesignHook* FDesigner = nullptr;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  bool FFreeAfterModal = false;
  bool FDestroyFired = false;
  bool FShownWhileLoading = false;  // Visible = True in the file being read
  TFormBorderStyle FBorderStyle = fbsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FFormStyle = fsNormal;
  TWindowState FWindowState = wsNormal;
  TPosition FPosition = poDefaultPosOnly;
  bool FKeyPreview = false;
  TComponent* FMenu = nullptr;
  TCanvas* FCanvas;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;
  TNotifyEvent FOnCreate, FOnDestroy, FOnShow, FOnHide, FOnActivate, FOnDeactivate, FOnPaint;
  Integer FPixelsPerInch = 96;
  Integer FTextHeight = 13;
  bool FScaled = true;
  bool FOldCreateOrder = false;
  Set<TReadValue> FReadValues;
};

// The form a control is on (its top-level parent), nullptr when none.
TCustomForm* GetParentForm(TControl* control);

class TForm : public TCustomForm {
  VCL_DECLARE_CLASS(TForm, TCustomForm)
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

using TExceptionEvent = TClosure<TObject*, const Exception&>;

class TApplication : public TComponent {
  VCL_DECLARE_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  void Initialize() {}
  // Dispatches every message waiting (posted input included, then WM_PAINT for windows with
  // an update region) and returns. An exception escaping a handler goes to HandleException.
  void ProcessMessages();
  bool HandleMessage();  // one message, waiting for it through the backend; false on quit
  void Run();            // until Terminate or the main form closes
  void Terminate();
  bool GetTerminated() const { return FTerminated; }
  // Reports an exception the application loop caught: OnException when assigned, otherwise
  // the message is written to standard error. The last message is kept for tests and tools.
  virtual void HandleException(const std::exception& e);
  const String& GetLastExceptionMessage() const { return FLastException; }
  const TExceptionEvent& GetOnException() const { return FOnException; }
  void SetOnException(const TExceptionEvent& e) { FOnException = e; }

  TCustomForm* GetMainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* form) { FMainForm = form; }
  const String& GetTitle() const { return FTitle; }
  void SetTitle(const String& t) { FTitle = t; }
  Integer GetProcessMessagesCalls() const { return FProcessMessagesCalls; }
  // Reduced motion: animations show their end at once. Off unless the environment held
  // VCL_REDUCED_MOTION=1 when the application object was made.
  bool GetReducedMotion() const { return FReducedMotion; }
  void SetReducedMotion(bool value) { FReducedMotion = value; }
  // The control under the mouse, as the tracking of mouse messages last saw it.
  TControl* GetMouseControl() const { return FMouseControl; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool ProcessMessage(MSG& msg);
  void DoMouseTracking(const MSG& msg);  // CM_MOUSEENTER / CM_MOUSELEAVE
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  String FTitle;
  String FLastException;
  TExceptionEvent FOnException;
  Integer FProcessMessagesCalls = 0;
  TControl* FMouseControl = nullptr;
  bool FReducedMotion = false;
  friend class TCustomForm;
};

class TScreen : public TComponent {
  VCL_DECLARE_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* owner);
  Integer GetPixelsPerInch() const { return 96; }
  Integer GetWidth() const;
  Integer GetHeight() const;
  Integer GetFormCount() const { return static_cast<Integer>(FForms.size()); }
  TCustomForm* GetForm(Integer index) const { return FForms.at(static_cast<size_t>(index)); }
  TCustomForm* GetActiveForm() const { return FActiveForm; }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor c) { FCursor = c; }

 private:
  friend class TCustomForm;
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TCursor FCursor = crDefault;
};

extern TApplication* Application;
extern TScreen* Screen;

}  // namespace vcl
