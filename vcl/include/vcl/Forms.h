// Forms, the application object and the screen.
#pragma once

#include <vector>

#include "vcl/Controls.h"

namespace vcl {

enum TFormBorderStyle { fbsNone, fbsSingle, fbsSizeable, fbsDialog, fbsToolWindow, fbsSizeToolWin };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TClosure<TObject*, TCloseAction&>;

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

  void Show();   // Visible := True, window shown
  void Close();  // OnClose, then hides (caHide) or frees later (caFree); a modal form cancels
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
  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v) { FBorderStyle = v; }
  TCanvas* GetCanvas() const { return FCanvas; }
  const TCloseEvent& GetOnClose() const { return FOnClose; }
  void SetOnClose(const TCloseEvent& e) { FOnClose = e; }
  TNotifyEvent& OnCreate() { return FOnCreate; }
  // Kept for the form files of other tools; the platform's scaling does not use them.
  Integer GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(Integer v) { FPixelsPerInch = v; }
  Integer GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(Integer v) { FTextHeight = v; }
  bool GetOldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool v) { FOldCreateOrder = v; }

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
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;
  bool DesignerMessage(TControl* sender, TMessage& message) override;
  // Tab and Shift+Tab move the focus; Enter and Escape go to the default and cancel buttons.
  bool DialogKey(Word key);

 private:
  TWinControl* FActiveControl = nullptr;
  TFormDesignHook* FDesigner = nullptr;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  TFormBorderStyle FBorderStyle = fbsSizeable;
  TCanvas* FCanvas;
  TCloseEvent FOnClose;
  TNotifyEvent FOnCreate;
  Integer FPixelsPerInch = 96;
  Integer FTextHeight = 13;
  bool FOldCreateOrder = false;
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
