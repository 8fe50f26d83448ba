// A form file read whole: which format it is, what stands around its root object, and value
// equality for telling whether a component still writes what it was read as.
#include <cstring>

#include "formfiles/FormTree.h"

namespace vcl::formfiles {

namespace {

constexpr size_t kMaxResourceName = 256;

// The 16-bit resource header some IDEs write before "TPF0": a type and a name, each an ordinal
// (FF and a word) or a zero-ended string, then a word of flags and the data size. Returns the
// offset of "TPF0" after it, or 0 when `bytes` does not start with one.
size_t ResourceHeaderLength(const std::string& bytes, size_t& sizeAt) {
  size_t pos = 0;
  auto skipId = [&]() {
    if (pos < bytes.size() && static_cast<Byte>(bytes[pos]) == 0xFF) {
      pos += 3;
      return pos <= bytes.size();
    }
    const size_t end = bytes.find('\0', pos);
    if (end == std::string::npos || end - pos > kMaxResourceName) return false;
    pos = end + 1;
    return true;
  };
  if (bytes.empty() || static_cast<Byte>(bytes[0]) != 0xFF) return 0;
  if (!skipId() || !skipId()) return 0;
  sizeAt = pos + 2;
  pos += 6;
  if (pos > bytes.size() || bytes.compare(pos, 4, "TPF0") != 0) return 0;
  return pos;
}

bool SameItems(const std::vector<FormCollectionItem>& a, const std::vector<FormCollectionItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].HasIndex != b[i].HasIndex || (a[i].HasIndex && !SameValue(a[i].Index, b[i].Index))) return false;
    if (!SameProperties(a[i].Properties, b[i].Properties)) return false;
  }
  return true;
}

}  // namespace

bool IsIdentifier(const std::string& name, bool dotted) {
  bool start = true;
  for (char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (start && !letter) return false;
    if (!start && !letter && !(c >= '0' && c <= '9')) {
      if (!(dotted && c == '.')) return false;
      start = true;
      continue;
    }
    start = false;
  }
  return !start;
}

bool IsBinaryForm(const std::string& bytes) {
  size_t sizeAt = 0;
  return bytes.compare(0, 4, "TPF0") == 0 || ResourceHeaderLength(bytes, sizeAt) != 0;
}

size_t BinaryFormStart(const std::string& bytes) {
  size_t sizeAt = 0;
  return bytes.compare(0, 4, "TPF0") == 0 ? 0 : ResourceHeaderLength(bytes, sizeAt);
}

std::shared_ptr<FormDocument> ParseDocument(std::string bytes) {
  auto doc = std::make_shared<FormDocument>();
  doc->Bytes = std::move(bytes);
  const std::string& data = doc->Bytes;
  if (data.empty()) throw EReadError("The form file is empty");
  size_t end = 0;
  size_t sizeAt = std::string::npos;
  if (data.compare(0, 4, "TPF0") == 0) {
    doc->Binary = true;
    doc->Root = ParseBinaryAt(data, 0, end);
  } else if (const size_t start = ResourceHeaderLength(data, sizeAt); start != 0) {
    doc->Binary = true;
    doc->ResourceSizeAt = sizeAt;
    doc->Root = ParseBinaryAt(data, start, end);
  } else {
    doc->Root = ParseTextAt(data, end);
    const size_t newline = data.find('\n');
    doc->Crlf = newline != std::string::npos && newline > 0 && data[newline - 1] == '\r';
  }
  (void)end;
  return doc;
}

bool SameValue(const FormValue& a, const FormValue& b) {
  if (a.Type != b.Type) return false;
  switch (a.Type) {
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
    case vaCurrency:
      return a.Int == b.Int;
    case vaExtended:
    case vaSingle:
    case vaDouble:
    case vaDate:
      // The same number, or the same bytes for one that is not a number.
      return a.Float == b.Float || (a.Bytes == b.Bytes && !a.Bytes.empty());
    case vaWString:
      return a.Wide == b.Wide;
    case vaSet:
      return a.Names == b.Names;
    case vaList:
      if (a.Items.size() != b.Items.size()) return false;
      for (size_t i = 0; i < a.Items.size(); ++i) {
        if (!SameValue(a.Items[i], b.Items[i])) return false;
      }
      return true;
    case vaCollection:
      return SameItems(a.Collection, b.Collection);
    default:
      return a.Bytes == b.Bytes;
  }
}

bool SameProperties(const std::vector<FormProperty>& a, const std::vector<FormProperty>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Name != b[i].Name || !SameValue(a[i].Value, b[i].Value)) return false;
  }
  return true;
}

}  // namespace vcl::formfiles
