/*
 * Turns what happens on the controls form into lines of text that a test can compare. The handlers
 * hand their sender to Print, which appends the line to the shared event list and echoes it.
 * RunExecute also shows the run count and enables the timer, whose tick disables it again, so one
 * run yields one tick. The handlers are registered by name so that a form file can refer to them.
 */
#include "ControlsForm.h"

#include <cstdio>

namespace e2e {

using namespace vcl;

void TControlsForm::RunExecute(TObject* sender) {
  Print(sender, "OnExecute");
  ++runs;
  auto* status = static_cast<TStatusBar*>(FindComponent("StatusBar1"));
  status->GetPanel(0)->SetText("Ran " + std::to_string(runs));
  static_cast<TTimer*>(FindComponent("Timer1"))->SetEnabled(true);
}

void TControlsForm::TimerTick(TObject* sender) {
  Print(sender, "OnTimer");
  static_cast<TTimer*>(sender)->SetEnabled(false);
}

void TControlsForm::Print(TObject* sender, const char* event) {
  const auto* component = dynamic_cast<TComponent*>(sender);
  events.push_back((component != nullptr ? component->GetName() : String("?")) + " " + event);
  std::printf("event: %s\n", events.back().c_str());
  std::fflush(stdout);
}

VCL_DEFINE_CLASS(TControlsForm, TForm, ComponentFactory<TControlsForm>, nullptr)

namespace {

// The constant exists for its initialiser, which registers the handlers during static
// initialisation.
const bool kControlsFormClass =
    vcl::RegisterPublished(TControlsForm::StaticClass(), {},
                           {
                               vcl::PublishedMethod("AnyClick", &TControlsForm::AnyClick),
                               vcl::PublishedMethod("AnyChange", &TControlsForm::AnyChange),
                               vcl::PublishedMethod("SplitterMoved", &TControlsForm::SplitterMoved),
                               vcl::PublishedMethod("PopupShown", &TControlsForm::PopupShown),
                               vcl::PublishedMethod("RunExecute", &TControlsForm::RunExecute),
                               vcl::PublishedMethod("TimerTick", &TControlsForm::TimerTick),
                           });

}  // namespace
}  // namespace e2e
