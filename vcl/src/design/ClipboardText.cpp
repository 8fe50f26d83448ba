// Components as form-file text and back: what copy puts on the clipboard (the `object ... end`
// blocks the ecosystem's designers exchange) and the paste that reads it into the form.
#include <cctype>
#include <sstream>

#include "design/DesignCommandsInternal.h"

namespace vcl::design {

namespace {

std::vector<String> Lines(const std::string& text) {
  std::vector<String> lines;
  std::istringstream in(text);
  for (String line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

size_t IndentOf(const String& line) {
  size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// "object Name: TClass" (or inherited, inline) for `name`; the keyword's length, 0 otherwise.
size_t HeaderKeyword(const String& line, const String& name) {
  const String body = line.substr(IndentOf(line));
  for (const char* keyword : {"object ", "inherited ", "inline "}) {
    const String k = keyword;
    if (body.compare(0, k.size(), k) == 0 && body.size() > k.size() + name.size() &&
        SameText(body.substr(k.size(), name.size()), name) && body[k.size() + name.size()] == ':')
      return k.size();
  }
  return 0;
}

bool StartsEntry(const String& body) {
  for (const char* keyword : {"object ", "inherited ", "inline "}) {
    if (body.rfind(keyword, 0) == 0) return true;
  }
  return false;
}

// The text with the top entries' own TabOrder counting on from `first`: pasted controls come
// last in their new parent's tab order, not where they were copied from. (Read, a TabOrder the
// new parent could not give would be clamped, and then written back as the text had it.)
String WithTopTabOrders(const String& text, TTabOrder first) {
  String out;
  int depth = 0;
  TTabOrder next = first;
  for (const String& line : Lines(text)) {
    const size_t indent = IndentOf(line);
    const String body = line.substr(indent);
    if (StartsEntry(body)) {
      ++depth;
    } else if (body == "end") {
      --depth;
    } else if (depth == 1 && body.rfind("TabOrder = ", 0) == 0) {
      out += line.substr(0, indent) + "TabOrder = " + IntToStr(next++) + "\n";
      continue;
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace

void TPasteCommand::Do() {
  TWinControl* parent = FParent.empty() ? FForm : FindContainer(FForm, FParent);
  auto scratch = std::make_unique<TForm>(nullptr);
  TReader reader;
  reader.SetLossless(true);  // classes and values this program lacks are kept, as in a file
  try {
    // A verb's copy (names kept) takes the original's place, tab order and all.
    const String text = FKeepNames ? FText + "\n" : WithTopTabOrders(FText, TabOrderAtEnd(parent, nullptr));
    ReadFormData("object PasteRoot: TForm\n" + text + "end\n", scratch.get(), &reader);
  } catch (const Exception& e) {
    throw EComponentError("Cannot paste: " + e.Message());
  }
  if (scratch->GetComponentCount() == 0) throw EComponentError("Nothing to paste: no components in the text");
  // Names free on both forms, so that neither the move nor a later one clashes.
  std::vector<TComponent*> owned;
  for (Integer i = 0; i < scratch->GetComponentCount(); ++i) owned.push_back(scratch->GetComponent(i));
  for (TComponent* c : owned) {
    if (c->GetName().empty()) continue;
    const bool taken =
        SameText(c->GetName(), FForm->GetName()) || FForm->FindComponent(c->GetName()) != nullptr;
    if (!taken) continue;
    if (FKeepNames) throw EComponentError("A component named " + c->GetName() + " already exists");
    c->SetName(FirstFreeName(c->ClassName(), [&](const String& name) {
      return FForm->FindComponent(name) == nullptr && scratch->FindComponent(name) == nullptr &&
             !SameText(name, FForm->GetName());
    }));
  }
  // Their references to one another, by name: leaving the scratch form tells each that the
  // others left.
  std::vector<std::pair<String, SavedProperty>> references;
  for (TComponent* c : DesignedComponents(scratch.get())) {
    for (SavedProperty& saved : SaveReferences(scratch.get(), c))
      references.emplace_back(DesignedName(scratch.get(), c), saved);
  }
  FPasted.clear();
  std::vector<TControl*> tops;
  for (TComponent* c : owned) {
    auto* control = As<TControl>(c);
    if (control != nullptr ? control->GetParent() == scratch.get() : c->GetParentComponent() == nullptr) {
      FPasted.push_back(c->GetName());
      if (control != nullptr) tops.push_back(control);
    }
  }
  try {
    for (TControl* control : tops) control->SetParent(nullptr);
    for (TComponent* c : owned) {
      scratch->RemoveComponent(c);
      FForm->InsertComponent(c);
      c->SetDesigning(FForm->IsDesigning());
    }
    for (TControl* control : tops) control->SetParent(parent);
  } catch (...) {
    Undo();
    throw;
  }
  for (const auto& [holder, saved] : references) RestoreValue(FForm, FindDesigned(FForm, holder), saved);
}

void TPasteCommand::Undo() {
  for (auto it = FPasted.rbegin(); it != FPasted.rend(); ++it) delete FForm->FindComponent(*it);
}

String TPasteCommand::Describe() const {
  return FPasted.size() == 1 ? "Paste " + FPasted[0] : "Paste " + IntToStr(FPasted.size()) + " components";
}

}  // namespace vcl::design

namespace vcl {

String ComponentsText(TCustomForm* form, const std::vector<String>& names) {
  std::vector<TComponent*> chosen;
  for (const String& name : names) {
    TComponent* component = design::FindDesigned(form, name);
    if (component == form) throw EComponentError("The form itself cannot be copied");
    if (component->GetName().empty())
      throw EComponentError(name + " has no name of its own and cannot be copied");
    chosen.push_back(component);
  }
  const std::vector<String> lines = design::Lines(FormFileRewritten(form, true));
  String text;
  for (TComponent* component : chosen) {
    if (design::IsInsideOneOf(component, chosen)) continue;  // in the block of the one holding it
    size_t first = 0, keyword = 0;
    for (; first < lines.size(); ++first) {
      if ((keyword = design::HeaderKeyword(lines[first], component->GetName())) != 0) break;
    }
    if (first == lines.size())
      throw EComponentError(component->GetName() + " is not written to the form file");
    const size_t indent = design::IndentOf(lines[first]);
    // A copy is a component of its own, not the ancestor's.
    text += "object " + lines[first].substr(indent + keyword) + "\n";
    for (size_t i = first + 1; i < lines.size(); ++i) {
      text += lines[i].substr(std::min(indent, design::IndentOf(lines[i]))) + "\n";
      if (design::IndentOf(lines[i]) == indent && lines[i].substr(indent) == "end") break;
    }
  }
  return text;
}

std::unique_ptr<TDesignCommand> PasteCommand(TCustomForm* form, const String& text, const String& parent) {
  return std::make_unique<design::TPasteCommand>(form, text, parent);
}

}  // namespace vcl
