// TScreen: the display's size and resolution and the forms of the application.
#include "vcl/Forms.h"

namespace vcl {

VCL_DEFINE_CLASS(TScreen, TComponent, nullptr, nullptr)

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

Integer TScreen::GetWidth() const { return GetSystemMetrics(SM_CXSCREEN); }

Integer TScreen::GetHeight() const { return GetSystemMetrics(SM_CYSCREEN); }

}  // namespace vcl
