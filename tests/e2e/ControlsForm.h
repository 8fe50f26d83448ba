// The form of the controls session (ControlsSession.dfm): every standard control in one window,
// each event it fires printed as "<component> <event>" and kept for the test to compare.
#pragma once

#include <vcl/ComCtrls.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>

#include <string>
#include <vector>

namespace e2e {

class TControlsForm : public vcl::TForm {
  VCL_DECLARE_CLASS(TControlsForm, vcl::TForm)
 public:
  explicit TControlsForm(vcl::TComponent* owner) : vcl::TForm(owner) {}

  // The handlers the file names; one for every OnClick and one for every OnChange, told apart
  // by their sender.
  void AnyClick(vcl::TObject* sender) { Print(sender, "OnClick"); }
  void AnyChange(vcl::TObject* sender) { Print(sender, "OnChange"); }
  void SplitterMoved(vcl::TObject* sender) { Print(sender, "OnMoved"); }
  void PopupShown(vcl::TObject* sender) { Print(sender, "OnPopup"); }
  // Running the action counts in the status bar and starts the timer for one tick.
  void RunExecute(vcl::TObject* sender);
  void TimerTick(vcl::TObject* sender);

  std::vector<std::string> events;  // every event so far, in order
  int runs = 0;

 private:
  void Print(vcl::TObject* sender, const char* event);
};

}  // namespace e2e
