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
  TModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  TFormDesignHook* GetDesigner() const { return designer_; }
  void SetDesigner(TFormDesignHook* designer) { designer_ = designer; }
  TWinControl* GetActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  bool SetFocusedControl(TWinControl* control);
  TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v) { borderStyle_ = v; }
  TCanvas* GetCanvas() const { return canvas_; }
  const TCloseEvent& GetOnClose() const { return onClose_; }
  void SetOnClose(const TCloseEvent& e) { onClose_ = e; }
  TNotifyEvent& OnCreate() { return onCreate_; }
  // Kept for the form files of other tools; the platform's scaling does not use them.
  Integer GetPixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(Integer v) { pixelsPerInch_ = v; }
  Integer GetTextHeight() const { return textHeight_; }
  void SetTextHeight(Integer v) { textHeight_ = v; }
  bool GetOldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }

  // The control under the mouse, as last seen by the mouse tracking of the application.
  TControl* GetMouseControl() const;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;
  bool DesignerMessage(TControl* sender, TMessage& message) override;
  // Tab and Shift+Tab move the focus; Enter and Escape go to the default and cancel buttons.
  bool DialogKey(Word key);

 private:
  TWinControl* activeControl_ = nullptr;
  TFormDesignHook* designer_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  TFormBorderStyle borderStyle_ = fbsSizeable;
  TCanvas* canvas_;
  TCloseEvent onClose_;
  TNotifyEvent onCreate_;
  Integer pixelsPerInch_ = 96;
  Integer textHeight_ = 13;
  bool oldCreateOrder_ = false;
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
  bool GetTerminated() const { return terminated_; }
  // Reports an exception the application loop caught: OnException when assigned, otherwise
  // the message is written to standard error. The last message is kept for tests and tools.
  virtual void HandleException(const std::exception& e);
  const String& GetLastExceptionMessage() const { return lastException_; }
  const TExceptionEvent& GetOnException() const { return onException_; }
  void SetOnException(const TExceptionEvent& e) { onException_ = e; }

  TCustomForm* GetMainForm() const { return mainForm_; }
  void SetMainForm(TCustomForm* form) { mainForm_ = form; }
  const String& GetTitle() const { return title_; }
  void SetTitle(const String& t) { title_ = t; }
  Integer GetProcessMessagesCalls() const { return processMessagesCalls_; }
  // Reduced motion: animations show their end at once. Off unless the environment held
  // VCL_REDUCED_MOTION=1 when the application object was made.
  bool GetReducedMotion() const { return reducedMotion_; }
  void SetReducedMotion(bool value) { reducedMotion_ = value; }
  // The control under the mouse, as the tracking of mouse messages last saw it.
  TControl* GetMouseControl() const { return mouseControl_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool ProcessMessage(MSG& msg);
  void DoMouseTracking(const MSG& msg);  // CM_MOUSEENTER / CM_MOUSELEAVE
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  String title_;
  String lastException_;
  TExceptionEvent onException_;
  Integer processMessagesCalls_ = 0;
  TControl* mouseControl_ = nullptr;
  bool reducedMotion_ = false;
  friend class TCustomForm;
};

class TScreen : public TComponent {
  VCL_DECLARE_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* owner);
  Integer GetPixelsPerInch() const { return 96; }
  Integer GetWidth() const;
  Integer GetHeight() const;
  Integer GetFormCount() const { return static_cast<Integer>(forms_.size()); }
  TCustomForm* GetForm(Integer index) const { return forms_.at(static_cast<size_t>(index)); }
  TCustomForm* GetActiveForm() const { return activeForm_; }
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor c) { cursor_ = c; }

 private:
  friend class TCustomForm;
  std::vector<TCustomForm*> forms_;
  TCustomForm* activeForm_ = nullptr;
  TCursor cursor_ = crDefault;
};

extern TApplication* Application;
extern TScreen* Screen;

}  // namespace vcl
