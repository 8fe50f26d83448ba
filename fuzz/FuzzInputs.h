// What each fuzz target does with one input, shared with the test that replays the inputs kept
// under fuzz/regressions/. Malformed input must end in the readers' own errors, nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "groupdeck/deck/GroupDeck.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"

namespace fuzzing {

inline std::string ConvertText(const std::string& text) {
  vcl::TStringStream in(text);
  vcl::TMemoryStream out;
  vcl::ObjectTextToBinary(in, out);
  return out.Data();
}

inline std::string PrintBinary(const std::string& binary) {
  vcl::TStringStream in(binary);
  vcl::TMemoryStream out;
  vcl::ObjectBinaryToText(in, out);
  return out.Data();
}

// Text form to binary and, when it parses, through our writer again: the text our writer
// prints must read back to the same binary and print as the same text. (The source text itself
// may differ: raw non-ASCII bytes come back as #n codes in a wide string.)
inline void TextParserInput(const std::uint8_t* data, std::size_t size) {
  std::string binary;
  try {
    binary = ConvertText(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const vcl::EParserError&) {
    return;
  }
  std::string text;
  try {
    text = PrintBinary(binary);
  } catch (const vcl::EReadError&) {
    return;  // e.g. a float too large for any text form
  }
  const std::string again = ConvertText(text);
  if (PrintBinary(again) != text) __builtin_trap();
  if (ConvertText(PrintBinary(again)) != again) __builtin_trap();
}

inline void BinaryReaderInput(const std::uint8_t* data, std::size_t size) {
  vcl::TStringStream in(std::string(reinterpret_cast<const char*>(data), size));
  vcl::TMemoryStream text;
  try {
    vcl::ObjectBinaryToText(in, text);
  } catch (const vcl::EReadError&) {
  } catch (const vcl::EWriteError&) {
  }
}

// The classes a form with a deck names; the page class comes with the first deck.
inline void RegisterFormClasses() {
  vcl::RegisterClasses({groupdeck::TGroupDeck::StaticClass(), groupdeck::TCustomGroupDeck::StaticClass()});
}

// A whole form, text or binary, read into a live form: a bad file must end in the library's
// own error with the form left empty, a good one must be freed without a trace.
inline void FormLoadInput(const std::uint8_t* data, std::size_t size) {
  RegisterFormClasses();
  vcl::TForm form(nullptr);
  vcl::TReader reader;
  reader.SetIgnoreMissingMethods(true);
  try {
    vcl::ReadFormData(std::string(reinterpret_cast<const char*>(data), size), &form, &reader);
  } catch (const vcl::Exception&) {
    if (form.GetComponentCount() != 0 || form.GetControlCount() != 0) __builtin_trap();
  }
}

// A form of the class a file names, as the tools read forms without their code.
class FileClassForm : public vcl::TForm {
 public:
  explicit FileClassForm(const vcl::String& className)
      : vcl::TForm(nullptr), FClass(vcl::PlaceholderClass(className, vcl::TForm::StaticClass())) {}
  vcl::TClass ClassType() const override { return FClass; }

 private:
  vcl::TClass FClass;
};

// Any form the lossless reader accepts, saved without a change, is the input again, byte for
// byte, in its own format.
inline void LosslessRoundTripInput(const std::uint8_t* data, std::size_t size) {
  RegisterFormClasses();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string className;
  try {
    className = vcl::FormClassName(bytes);
  } catch (const vcl::Exception&) {
    return;
  }
  FileClassForm form(className);
  vcl::TReader reader;
  reader.SetLossless(true);
  try {
    vcl::ReadFormData(bytes, &form, &reader);
  } catch (const vcl::Exception&) {
    return;
  }
  if (vcl::FormFileBytes(&form, !vcl::IsBinaryFormData(bytes)) != bytes) __builtin_trap();
}

}  // namespace fuzzing
