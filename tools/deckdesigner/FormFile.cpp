#include "FormFile.h"

#include <vcl/Streams.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace deckdesigner {

namespace {

bool IsBinaryForm(const std::string& data) { return data.rfind("TPF0", 0) == 0; }

std::string ReadFile(const String& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw vcl::EFOpenError("Cannot open file \"" + path + "\"");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string AsText(const std::string& data) {
  if (!IsBinaryForm(data)) return data;
  try {
    vcl::TStringStream in(data);
    vcl::TMemoryStream out;
    vcl::ObjectBinaryToText(in, out);
    return out.Data();
  } catch (const std::exception&) {
    return "";
  }
}

// The class record of a designed form's class, made once per name for the life of the process
// (the class registry keeps pointers to it). A name the platform already has is used as it is.
vcl::TClass DesignClass(const String& className, const std::vector<TFormHandler>& handlers) {
  if (vcl::TClass known = vcl::GetClass(className)) return known;
  struct Record {
    String name;
    vcl::TClassInfo info;
  };
  static std::map<String, std::unique_ptr<Record>> records;
  auto& record = records[className];
  if (record) return &record->info;
  record = std::make_unique<Record>();
  record->name = className;
  record->info = {record->name.c_str(), vcl::TForm::StaticClass(), nullptr, nullptr};
  std::vector<vcl::TPublishedMethod> methods;
  for (const TFormHandler& handler : handlers) methods.push_back(DesignTimeMethod(handler));
  vcl::RegisterPublished(&record->info, {}, std::move(methods));
  return &record->info;
}

}  // namespace

TDesignedForm::TDesignedForm(const String& className, const std::vector<TFormHandler>& handlers)
    : vcl::TForm(nullptr), class_(DesignClass(className, handlers)) {}

String RootClassName(const std::string& data) {
  const std::string text = AsText(data);
  static const std::regex header(
      R"(^\s*(?:object|inherited|inline)\s+(?:[A-Za-z_]\w*\s*:\s*)?([A-Za-z_]\w*))", std::regex::icase);
  std::smatch match;
  const std::string head = text.substr(0, 512);  // the header is the first line
  return std::regex_search(head, match, header) ? match[1].str() : "";
}

TFormFile OpenFormFile(const String& path) {
  const std::string data = ReadFile(path);
  const String className = RootClassName(data);
  if (className.empty()) throw vcl::EReadError("not a form file");
  TFormFile file;
  file.Path = path;
  file.Binary = IsBinaryForm(data);
  file.Form = std::make_unique<TDesignedForm>(className, FormHandlers(AsText(data)));
  vcl::ReadFormData(data, file.Form.get());
  file.Visible = file.Form->GetVisible();
  return file;
}

TFormFile NewFormFile(const String& path) {
  TFormFile file;
  file.Path = path;
  file.Form = std::make_unique<TDesignedForm>("TForm1", std::vector<TFormHandler>{});
  file.Form->SetName("Form1");
  file.Form->SetCaption("Form1");
  file.Form->SetBounds(0, 0, 400, 300);
  return file;
}

void SaveFormFile(const TFormFile& file) {
  // Showing the form for design sets its Visible; written so, the form would show itself when an
  // application creates it.
  vcl::TForm& form = *file.Form;
  const bool shown = form.GetVisible();
  form.SetVisible(file.Visible);
  try {
    vcl::WriteComponentFile(file.Path, &form, !file.Binary);
  } catch (...) {
    form.SetVisible(shown);
    throw;
  }
  form.SetVisible(shown);
}

}  // namespace deckdesigner
