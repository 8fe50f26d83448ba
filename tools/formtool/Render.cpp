// formtool render FILE OUT.png: loads the form headless, shows it and saves its picture.
#include <cstdlib>
#include <memory>

#include "Commands.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace formtool {

int Render(const Args& args) {
  if (args.size() != 2) return UsageError("render needs FILE OUT.png");
  setenv("VCL_BACKEND", "headless", 1);  // never a real window, also with a display
  try {
    std::string note;
    std::unique_ptr<vcl::TComponent> loaded(LoadForm(ReadFile(args[0]), &note));
    auto* form = vcl::As<vcl::TCustomForm>(loaded.get());
    if (form == nullptr) return Failure(args[0] + ": the root is a " + loaded->ClassName() + ", not a form");
    form->Show();
    vcl::Application->ProcessMessages();
    vcl::testing::SavePng(vcl::testing::Capture(form), args[1]);
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
