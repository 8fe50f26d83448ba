// formtool render FILE OUT.png [--ancestors DIR]: loads the form headless, shows it and saves
// its picture. Components of classes the platform does not have are drawn as labelled frames.
#include <cstdlib>

#include "Commands.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace formtool {

int Render(const Args& given) {
  Args args = given;
  std::vector<std::string> ancestors;
  if (!TakeAncestors(args, ancestors)) return UsageError("--ancestors needs a folder");
  if (args.size() != 2) return UsageError("render needs FILE OUT.png");
  setenv("VCL_BACKEND", "headless", 1);  // never a real window, also with a display
  try {
    const vcl::TDesignFormFile file = OpenForm(args[0], ancestors);
    file.Form->Show();
    vcl::Application->ProcessMessages();
    vcl::testing::SavePng(vcl::testing::Capture(file.Form.get()), args[1]);
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
