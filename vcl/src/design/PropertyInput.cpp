// Values between an inspector's fields and the text form a form file (and a designer command)
// uses: quoting strings, sets from their element names and back, the names of identifiers.
#include <algorithm>

#include "vcl/Controls.h"
#include "vcl/Graphics.h"
#include "vcl/PropertyList.h"

namespace vcl {

namespace {

String Trimmed(const String& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == String::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The next code point of UTF-8 `text` at `i`, advancing `i`; a byte that starts no valid
// sequence stands for itself, as the readers of this ecosystem take a stray byte.
char32_t NextCodePoint(const String& text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return lead;
  }
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next >> 6) != 2) {
      ++i;
      return lead;
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += length;
  return code;
}

// The named colours: the sixteen of the palette, then the system colours, then the two specials.
std::vector<Int64> ColorCandidates() {
  std::vector<Int64> values = {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                               clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
  for (Integer index = 0; index <= 31; ++index) values.push_back(SysColor(index));
  values.push_back(clNone);
  values.push_back(clDefault);
  return values;
}

}  // namespace

String QuotedFormString(const String& utf8) {
  if (utf8.empty()) return "''";
  String out;
  bool quoted = false;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, i);
    if (code >= 32 && code <= 126) {
      if (!quoted) out += '\'';
      quoted = true;
      if (code == '\'') out += '\'';
      out += static_cast<char>(code);
      continue;
    }
    if (quoted) out += '\'';
    quoted = false;
    out += '#' + IntToStr(code);
  }
  if (quoted) out += '\'';
  return out;
}

String PropertyValueFromInput(const TPropertyRow& row, const String& typed) {
  switch (row.Kind) {
    case TPropertyKind::String:
      return QuotedFormString(typed);  // the field holds the text itself, spaces included
    case TPropertyKind::Component:
    case TPropertyKind::Event: {
      const String name = Trimmed(typed);
      return name.empty() ? String("nil") : name;  // an empty field clears it
    }
    default:
      return Trimmed(typed);
  }
}

String SetValueText(const TPropertyRow& row, const std::vector<String>& included) {
  String text = "[";
  for (const String& element : row.Choices) {
    const bool in = std::any_of(included.begin(), included.end(),
                                [&](const String& name) { return SameText(name, element); });
    if (!in) continue;
    if (text.size() > 1) text += ", ";
    text += element;
  }
  return text + "]";
}

std::vector<String> SetValueNames(const String& value) {
  std::vector<String> names;
  String inner = Trimmed(value);
  if (!inner.empty() && inner.front() == '[') inner.erase(0, 1);
  if (!inner.empty() && inner.back() == ']') inner.pop_back();
  size_t start = 0;
  while (start <= inner.size()) {
    const size_t comma = inner.find(',', start);
    const String name = Trimmed(inner.substr(start, comma == String::npos ? String::npos : comma - start));
    if (!name.empty()) names.push_back(name);
    if (comma == String::npos) break;
    start = comma + 1;
  }
  return names;
}

std::vector<String> IdentifierNames(const TTypeInfo* type) {
  std::vector<String> names;
  if (type == nullptr || type->Idents.IntToIdent == nullptr) return names;
  // The map gives no list of its own; its values are found by asking it about each candidate.
  std::vector<Int64> candidates;
  if (type->Name == "TColor") {
    candidates = ColorCandidates();
  } else {
    const Int64 low = std::max<Int64>(type->MinValue, -256), high = std::min<Int64>(type->MaxValue, 256);
    for (Int64 v = high; v >= low; --v) candidates.push_back(v);  // cursors count down from crDefault
    if (type->MinValue >= 0) std::reverse(candidates.begin(), candidates.end());
  }
  for (Int64 value : candidates) {
    String ident;
    if (type->Idents.IntToIdent(value, ident) && std::find(names.begin(), names.end(), ident) == names.end())
      names.push_back(ident);
  }
  return names;
}

}  // namespace vcl
