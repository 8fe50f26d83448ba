// formtool rewrite FILE OUT [--ancestors DIR]: the form read as live components and written
// whole by the writer in its own layout, ignoring the lines the preserving save would give back,
// so that the published tables, defaults and storage rules can be checked against real files.
#include "Commands.h"

namespace formtool {

int Rewrite(const Args& given) {
  Args args = given;
  std::vector<std::string> ancestors;
  if (!TakeAncestors(args, ancestors)) return UsageError("--ancestors needs a folder");
  if (args.size() != 2) return UsageError("rewrite needs FILE OUT");
  try {
    const vcl::TDesignFormFile file = OpenForm(args[0], ancestors);
    file.Form->SetVisible(file.Visible);
    WriteFileAtomically(args[1], vcl::FormFileRewritten(file.Form.get(), !file.Binary));
  } catch (const vcl::Exception& e) {
    return Failure(args[0] + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
