// What the subcommands share: files, messages and loading a form without its code.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "groupdeck/deck/GroupDeck.h"
#include "vcl/Forms.h"

namespace formtool {

std::string ReadFile(const std::string& path) {
  vcl::TFileStream file(path, vcl::fmOpenRead);
  return file.ReadRest();
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  // A nonzero result becomes an exception, so the subcommands can handle read and write failures
  // in one catch block.
  if (vcl::ReplaceFileContents(path, bytes.data(), bytes.size()) != 0)
    throw vcl::EWriteError("Cannot write file \"" + path + "\"");
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "formtool: %s (see formtool --help)\n", message.c_str());
  return 2;
}

int Failure(const std::string& message) {
  std::fprintf(stderr, "formtool: %s\n", message.c_str());
  return 1;
}

void RegisterDeckClasses() {
  // TDeckPage is registered by the first deck constructed, before its pages are read.
  vcl::RegisterClasses({groupdeck::TCustomGroupDeck::StaticClass(), groupdeck::TGroupDeck::StaticClass()});
}

// The caller owns the returned component. The deck classes are registered first because the
// GetClass test below depends on them.
vcl::TComponent* LoadForm(const std::string& data, std::string* note) {
  RegisterDeckClasses();
  const vcl::String className = vcl::FormClassName(data);
  vcl::TComponent* instance = nullptr;
  if (vcl::GetClass(className) == nullptr) {
    // Only an unregistered root class gets an instance made here; otherwise instance stays null
    // and ReadFormData supplies the root. The note is likewise written only in this case.
    instance = new vcl::TForm(nullptr);
    if (note != nullptr) *note = "class " + className + " is not registered: read as TForm";
  }
  try {
    vcl::TReader reader;
    reader.SetIgnoreMissingMethods(true);
    return vcl::ReadFormData(data, instance, &reader);
  } catch (...) {
    delete instance;
    throw;
  }
}

}  // namespace formtool
