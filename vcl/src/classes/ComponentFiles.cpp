// Components to and from streams and files, and the published fields and methods of form
// classes that the reader binds by name.
#include <cstdio>
#include <map>
#include <mutex>

#include "formfiles/FormStreamed.h"
#include "vcl/Classes.h"

namespace vcl {

namespace {

// Keeps a process-wide table, per class, of published fields and methods, and turns components
// into form bytes and back. Registration fills the table and the lookups walk it from a class up
// through its parents, all under one mutex. Reading goes from a file to bytes, to a parsed
// document, to the reader. Writing goes from the component to a form tree, then either through the
// document it was read from or through the plain writers.
struct PublishedTable {
  std::vector<TPublishedField> fields;
  std::vector<TPublishedMethod> methods;
};

struct PublishedRegistry {
  std::mutex mutex;
  std::map<TClass, PublishedTable> tables;
};

// Never freed: looked up until the very end of the process.
PublishedRegistry& Published() {
  static auto* registry = new PublishedRegistry;
  return *registry;
}

// The nearest class wins: an entry of a derived class hides one of the same name in its parent,
// and a class without a table is passed over. The pointer returned leads into the registry, so it
// holds until that same class is registered again. A null class gives null.
template <class Entry>
const Entry* FindIn(TClass cls, const String& name, std::vector<Entry> PublishedTable::*list) {
  PublishedRegistry& registry = Published();
  std::lock_guard lock(registry.mutex);
  for (; cls != nullptr; cls = cls->Parent) {
    auto it = registry.tables.find(cls);
    if (it == registry.tables.end()) continue;
    for (const Entry& entry : it->second.*list) {
      if (SameText(entry.Name, name)) return &entry;
    }
  }
  return nullptr;
}

std::string ReadWholeFile(const String& path) {
  TFileStream file(path, fmOpenRead);
  return file.ReadRest();
}

}  // namespace

bool RegisterPublished(TClass cls, std::vector<TPublishedField> fields,
                       std::vector<TPublishedMethod> methods) {
  // Registering a class a second time replaces both its lists. RegisterClass runs before the lock
  // is taken, so the mutex is not held during that call.
  RegisterClass(cls);
  PublishedRegistry& registry = Published();
  std::lock_guard lock(registry.mutex);
  registry.tables[cls] = PublishedTable{std::move(fields), std::move(methods)};
  return true;
}

const TPublishedField* FindPublishedField(TClass cls, const String& name) {
  return FindIn(cls, name, &PublishedTable::fields);
}

const TPublishedMethod* FindPublishedMethod(TClass cls, const String& name) {
  return FindIn(cls, name, &PublishedTable::methods);
}

// Matches the name of a field's class, not of the field, so a class is found when some field of
// the form is declared with it.
TClass FindPublishedFieldClass(TClass cls, const String& className) {
  PublishedRegistry& registry = Published();
  std::lock_guard lock(registry.mutex);
  for (; cls != nullptr; cls = cls->Parent) {
    auto it = registry.tables.find(cls);
    if (it == registry.tables.end()) continue;
    for (const TPublishedField& field : it->second.fields) {
      if (SameText(field.Class->Name, className)) return field.Class;
    }
  }
  return nullptr;
}

void TStream::WriteComponent(TComponent* instance) {
  TWriter writer(*this);
  writer.WriteRootComponent(instance);
}

TComponent* TStream::ReadComponent(TComponent* instance) {
  TReader reader(*this);
  return reader.ReadRootComponent(instance);
}

TComponent* ReadComponentFile(const String& path, TComponent* instance) {
  return ReadFormData(ReadWholeFile(path), instance);
}

TComponent* ReadFormData(const std::string& bytes, TComponent* instance, TReader* reader) {
  TReader own;
  if (reader == nullptr) reader = &own;
  return reader->ReadRootDocument(formfiles::ParseDocument(bytes), instance);
}

String FormClassName(const std::string& bytes) { return formfiles::ParseDocument(bytes)->Root.ClassName; }

bool IsBinaryFormData(const std::string& data) { return formfiles::IsBinaryForm(data); }

namespace formfiles {
std::string ComposeForm(const FormObject& tree, const FormDocument* source, bool text);
}  // namespace formfiles

namespace {

std::string WriterLayout(const formfiles::FormObject& form, bool asText) {
  std::string bytes;
  if (asText) {
    formfiles::WriteText(form, bytes);
  } else {
    formfiles::WriteBinary(form, bytes);
  }
  return bytes;
}

}  // namespace

std::string FormFileBytes(TComponent* instance, bool asText) {
  formfiles::FormObject form;
  TWriter().WriteRootComponent(instance, form);
  const formfiles::StreamedRecord* record = instance->GetStreamed();
  // Without a record there is no source document to compose against.
  if (record == nullptr) return WriterLayout(form, asText);  // made in code
  return formfiles::ComposeForm(form, record->Doc.get(), asText);
}

// Passes over the streamed record even where there is one, so the layout is the plain writers'
// own.
std::string FormFileRewritten(TComponent* instance, bool asText) {
  formfiles::FormObject form;
  TWriter().WriteRootComponent(instance, form);
  return WriterLayout(form, asText);
}

void WriteComponentFile(const String& path, TComponent* instance, bool asText) {
  // The bytes are complete before the file is touched, so an exception while writing the component
  // leaves the file as it was.
  const std::string bytes = FormFileBytes(instance, asText);
  if (const int error = ReplaceFileContents(path, bytes.data(), bytes.size()))
    throw EWriteError("Cannot write file \"" + path + "\": " + ReplaceFileError(error));
}

}  // namespace vcl
