// Form files opened for design without the form's code (design hosts and command-line tools).
#include <map>
#include <memory>

#include "vcl/DsgnIntf.h"
#include "vcl/Streams.h"

namespace vcl {

namespace {

// The class record of a designed form's class, made once per name for the life of the process
// (forms keep pointers to it). It derives from TForm and publishes nothing of its own, also when
// the program has a class of that name: the object is a TForm, so the real class's fields and
// methods must never be bound to it.
TClass DesignClass(const String& className) {
  if (GetClass(className) == TForm::StaticClass()) return TForm::StaticClass();
  struct Record {
    String name;
    TClassInfo info;
  };
  static std::map<String, std::unique_ptr<Record>> records;
  auto& record = records[className];
  if (!record) {
    record = std::make_unique<Record>();
    record->name = className;
    record->info = {record->name.c_str(), TForm::StaticClass(), nullptr, nullptr};
  }
  return &record->info;
}

}  // namespace

TDesignedForm::TDesignedForm(const String& className) : TForm(nullptr), FClass(DesignClass(className)) {}

TDesignFormFile OpenDesignFormFile(const String& path, const std::vector<String>& ancestorFolders) {
  TFileStream stream(path, fmOpenRead);
  const std::string data = stream.ReadRest();
  TDesignFormFile file;
  file.Path = path;
  file.Binary = IsBinaryFormData(data);
  file.Form = std::make_unique<TDesignedForm>(FormClassName(data));
  // The form publishes no methods: each handler the file names is kept by name.
  TReader reader;
  reader.SetLossless(true);
  reader.SetFileName(path);
  for (const String& folder : ancestorFolders) reader.AddAncestorFolder(folder);
  // Read as a designer sees it (hidden controls take their place in alignment, as they did in
  // the designer that saved the file), so the design session that follows moves nothing and a
  // save changes only what was edited.
  file.Form->SetDesigning(true);
  try {
    ReadFormData(data, file.Form.get(), &reader);
    // Its windows made, as a designer shows it: the layout they settle is what a save compares with.
    file.Form->HandleNeeded();
    SnapshotFormFile(file.Form.get());
  } catch (...) {
    file.Form->SetDesigning(false);
    throw;
  }
  file.Form->SetDesigning(false);
  file.Notes = reader.GetNotes();
  file.Visible = file.Form->GetVisible();
  return file;
}

TDesignFormFile NewDesignFormFile(const String& path, const String& className, const String& name) {
  TDesignFormFile file;
  file.Path = path;
  file.Form = std::make_unique<TDesignedForm>(className);
  file.Form->SetName(name);
  file.Form->SetCaption(name);
  file.Form->SetBounds(0, 0, 400, 300);
  return file;
}

void SaveDesignFormFile(const TDesignFormFile& file, const String& path) {
  TForm& form = *file.Form;
  const bool shown = form.GetVisible();
  form.SetVisible(file.Visible);
  try {
    WriteComponentFile(path.empty() ? file.Path : path, &form, !file.Binary);
  } catch (...) {
    form.SetVisible(shown);
    throw;
  }
  form.SetVisible(shown);
}

}  // namespace vcl
