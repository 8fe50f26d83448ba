// The form being designed: read from its file into a form that keeps the file's root class
// name, and written back in the file's own format.
#pragma once

#include <vcl/Forms.h>

#include <memory>
#include <vector>

#include "FormHandlers.h"

namespace deckdesigner {

using vcl::String;

// A form whose class is named as the file names its root (TDeckForm), so that a save writes
// the same class back; it is a TForm in every other respect. The file's event handlers are
// methods of that class that do nothing at design time and keep their names for the save.
class TDesignedForm : public vcl::TForm {
 public:
  TDesignedForm(const String& className, const std::vector<TFormHandler>& handlers);
  vcl::TClass ClassType() const override { return class_; }

 private:
  vcl::TClass class_;
};

struct TFormFile {
  String Path;
  bool Binary = false;   // the file was binary ("TPF0") and is saved so again
  bool Visible = false;  // the form's Visible as read; the designer shows the form regardless
  std::unique_ptr<TDesignedForm> Form;
};

// Reads `path`; raises the reader's error (EFOpenError, EParserError, EReadError, ...) with its
// message naming the place in the file.
TFormFile OpenFormFile(const String& path);
// A new empty form "Form1" of class TForm1, to be saved as `path` in text.
TFormFile NewFormFile(const String& path);
// Writes a new file beside the old one and renames it into place, with the form's Visible as it
// was read (the form is hidden while it is written when the designer shows it).
void SaveFormFile(const TFormFile& file);

// The root's class name in a form held in memory, text or binary; "" when the data does not
// start like a form.
String RootClassName(const std::string& data);

}  // namespace deckdesigner
