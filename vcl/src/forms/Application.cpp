// TApplication: the global Application and Screen, the message loop and the reporting of
// exceptions that handlers let escape.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/ControlsInternal.h"
#include "menus/MenusInternal.h"
#include "vcl/Forms.h"

namespace vcl {

VCL_DEFINE_CLASS(TApplication, TComponent, nullptr, nullptr)

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

void ReportToApplication(const std::exception& e) {
  if (Application != nullptr) {
    Application->HandleException(e);
  } else {
    std::fprintf(stderr, "Exception: %s\n", e.what());
  }
}

// Makes the two globals before main. This unit's statics are set up after those of the units
// it builds on (classes, controls), whose code the constructors use. At exit the objects go
// only when that touches no window: forms still owned by the application then stay as they
// are (reachable, not leaked), because the window manager may already be gone.
struct Globals {
  Globals() {
    Screen = new TScreen(nullptr);
    Application = new TApplication(nullptr);
  }
  ~Globals() {
    detail::SetExceptionReporter(nullptr);
    if (Application != nullptr && Application->GetComponentCount() == 0) {
      delete Application;
      Application = nullptr;
    }
    delete Screen;  // it only refers to forms; a form freed later finds Screen gone
    Screen = nullptr;
  }
};
Globals gGlobals;

}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  detail::SetExceptionReporter(&ReportToApplication);
  const char* motion = std::getenv("VCL_REDUCED_MOTION");
  FReducedMotion = motion != nullptr && std::strcmp(motion, "1") == 0;
}

TApplication::~TApplication() {
  if (FMouseControl != nullptr) FMouseControl->RemoveFreeNotification(this);
  FMouseControl = nullptr;
  if (Application == this) {
    detail::SetExceptionReporter(nullptr);
    Application = nullptr;
  }
}

void TApplication::ProcessMessages() {
  ++FProcessMessagesCalls;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessMessage(msg);
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  try {
    if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) || msg.message == WM_MOUSELEAVE) {
      DoMouseTracking(msg);
    }
    // A press anywhere leaves a menu bar selected from the keyboard; the press goes on where it
    // was meant. (An open drop-down has the mouse captured and sees every press itself.)
    const bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
                       msg.message == WM_MBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN;
    if (press && menus::TrackedMenu() != nullptr && GetCapture() == nullptr) menus::CloseAll();
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    HandleException(Exception("Unknown exception"));
  }
  return true;
}

bool TApplication::HandleMessage() {
  MSG msg;
  if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
    FTerminated = true;
    return false;
  }
  ProcessMessage(msg);
  return true;
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  if (!FMainForm->GetVisible()) FMainForm->Show();
  while (!FTerminated && FMainForm != nullptr) {
    if (!HandleMessage()) break;
  }
}

void TApplication::Terminate() {
  FTerminated = true;
  PostQuitMessage(0);
}

void TApplication::HandleException(const std::exception& e) {
  FLastException = e.what();
  if (!FOnException) {
    std::fprintf(stderr, "Exception: %s\n", e.what());
    return;
  }
  // The handler runs inside a window procedure: what it throws is reported, never passed on.
  try {
    if (const auto* vclException = dynamic_cast<const Exception*>(&e)) {
      FOnException(this, *vclException);
    } else {
      FOnException(this, Exception(e.what()));
    }
  } catch (const std::exception& inner) {
    std::fprintf(stderr, "Exception: %s\n", inner.what());
  } catch (...) {
    std::fprintf(stderr, "Exception: unknown exception in OnException\n");
  }
}

}  // namespace vcl
