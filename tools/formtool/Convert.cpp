// formtool convert --to binary|text IN OUT: the form in IN, either format, written to OUT in
// the format asked for (the same format normalises the layout).
#include "Commands.h"

namespace formtool {

int Convert(const Args& args) {
  if (args.size() != 4 || args[0] != "--to") return UsageError("convert needs --to binary|text IN OUT");
  const std::string& format = args[1];
  if (format != "binary" && format != "text") return UsageError("unknown format '" + format + "'");
  try {
    std::string data = ReadFile(args[2]);
    const bool isBinary = data.compare(0, 4, "TPF0") == 0;
    vcl::TMemoryStream binary;
    if (isBinary) {
      binary.WriteBuffer(data.data(), static_cast<vcl::Int64>(data.size()));
    } else {
      vcl::TStringStream in(std::move(data));
      vcl::ObjectTextToBinary(in, binary);
    }
    binary.SetPosition(0);
    vcl::TMemoryStream out;
    if (format == "text") {
      vcl::ObjectBinaryToText(binary, out);
    } else {
      // Through the text writer and back, so binary from elsewhere comes out in our layout.
      vcl::TMemoryStream text;
      vcl::ObjectBinaryToText(binary, text);
      text.SetPosition(0);
      vcl::ObjectTextToBinary(text, out);
    }
    WriteFileAtomically(args[3], out.Data());
  } catch (const vcl::Exception& e) {
    return Failure(args[2] + ": " + e.Message());
  }
  return 0;
}

}  // namespace formtool
