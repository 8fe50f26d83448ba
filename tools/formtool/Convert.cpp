// formtool convert --to binary|text IN OUT: the form in IN, either format, written to OUT in
// the format asked for (the same format normalises the layout).
// formtool convert -r --to binary|text DIR: every form file under DIR converted in place, each
// saved atomically, with a summary line.
#include <cstdio>

#include "Commands.h"

namespace formtool {

namespace {

std::string Converted(std::string data, const std::string& format) {
  vcl::TMemoryStream binary;
  if (vcl::IsBinaryFormData(data)) {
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
  return out.Data();
}

}  // namespace

int Convert(const Args& given) {
  Args args = given;
  const bool recursive = !args.empty() && args[0] == "-r";
  if (recursive) args.erase(args.begin());
  if (args.size() != (recursive ? 3u : 4u) || args[0] != "--to") {
    return UsageError(recursive ? "convert -r needs --to binary|text DIR"
                                : "convert needs --to binary|text IN OUT");
  }
  const std::string& format = args[1];
  if (format != "binary" && format != "text") return UsageError("unknown format '" + format + "'");
  if (!recursive) {
    try {
      WriteFileAtomically(args[3], Converted(ReadFile(args[2]), format));
    } catch (const vcl::Exception& e) {
      return Failure(args[2] + ": " + e.Message());
    }
    return 0;
  }
  std::vector<std::string> files;
  if (!FormFilesUnder(args[2], files)) return Failure(args[2] + ": not a folder");
  size_t failed = 0;
  for (const std::string& file : files) {
    try {
      WriteFileAtomically(file, Converted(ReadFile(file), format));
    } catch (const vcl::Exception& e) {
      std::fprintf(stderr, "formtool: %s: %s\n", file.c_str(), e.Message().c_str());
      ++failed;
    }
  }
  std::printf("%zu forms: %zu converted to %s, %zu failed\n", files.size(), files.size() - failed,
              format.c_str(), failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace formtool
