// A form file held in memory: objects, their properties and values, each with the place in the
// file it came from. Both formats are parsed into this tree in full before anything is built
// from it, so a malformed file is refused before a single component exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/Streams.h"

namespace vcl {
class TComponent;
}

namespace vcl::formfiles {

// Nesting of objects, lists and collections beyond this is refused: the parsers recurse.
constexpr int kMaxNesting = 200;

// Text: line and column (1-based); binary: Column is 0 and Line holds the byte offset.
struct FilePos {
  Int64 Line = 0;
  Int64 Column = 0;
  String Describe() const;  // "line 3, column 7" or "byte 42"
};

struct FormProperty;
struct FormCollectionItem;

struct FormValue {
  TValueType Type = vaNull;
  FilePos Pos;
  Int64 Int = 0;                   // integers, currency (x 10000)
  long double Float = 0;           // extended, single, double, date
  std::string Bytes;               // string bytes, identifier, binary data, UTF-8 string
  std::u16string Wide;             // vaWString
  std::vector<std::string> Names;  // set elements
  std::vector<FormValue> Items;    // list items
  std::vector<FormCollectionItem> Collection;
};

// Byte offsets into the file a tree was parsed from, [Begin, End). Text spans run from the end of
// the previous element to the end of the line the element ends on, so the spans of a file's
// elements, laid end to end, are the file.
struct FormProperty {
  std::string Name;  // dotted names are one name
  FormValue Value;
  FilePos Pos;
  size_t Begin = 0, End = 0;
};

struct FormCollectionItem {
  bool HasIndex = false;
  FormValue Index;  // an integer value
  std::vector<FormProperty> Properties;
};

enum FormObjectFlag : Byte { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

struct FormObject {
  Byte Flags = 0;
  Int64 ChildPos = 0;
  std::string ClassName;
  std::string Name;
  FilePos Pos;
  std::vector<FormProperty> Properties;
  std::vector<FormObject> Children;
  // Parsed: [Begin, HeaderEnd) is the header (text: the object line; binary: flags, class and
  // name), the properties follow up to PropsEnd (binary: their closing 00 included), the
  // children up to EndBegin, and [EndBegin, End) closes the object.
  size_t Begin = 0, HeaderEnd = 0, PropsEnd = 0, EndBegin = 0, End = 0;
  // Written: the component it was written for, and (when something kept from its file was put
  // among them) its published properties as the writer wrote them.
  TComponent* Component = nullptr;
  bool MergedKept = false;
  std::vector<FormProperty> Published;
  const std::vector<FormProperty>& PublishedProperties() const { return MergedKept ? Published : Properties; }
};

// A whole form file as read: the bytes, what lies before and after the root object and the
// tree with its spans.
struct FormDocument {
  std::string Bytes;
  bool Binary = false;
  bool Crlf = false;     // text lines end in CR LF (the file's first line does)
  size_t RootBegin = 0;  // bytes before: a UTF-8 byte-order mark, or a binary resource header
  size_t ResourceSizeAt = std::string::npos;  // the resource header's 4-byte data size
  FormObject Root;
};

// Binary form: "TPF0" and one object record. Raises EReadError "... (at byte N)".
FormObject ParseBinary(const std::string& data);
void WriteBinary(const FormObject& root, std::string& out);
// Text form. Raises EParserError "... (at line L, column C)".
FormObject ParseText(const std::string& text);
void WriteText(const FormObject& root, std::string& out);
// Either format, told by the signature (binary: "TPF0", or the resource header some IDEs write
// before it), keeping the bytes and the spans.
std::shared_ptr<FormDocument> ParseDocument(std::string bytes);
bool IsBinaryForm(const std::string& bytes);
// Where "TPF0" stands in a binary form: 0, or after its resource header (0 for any other bytes).
size_t BinaryFormStart(const std::string& bytes);
// The root object starting at `start` (binary: at "TPF0"; text: the whole text); `end` is where
// it ends. Anything but blanks after a text root, or any byte after a binary one, is an error.
FormObject ParseBinaryAt(const std::string& data, size_t start, size_t& end);
FormObject ParseTextAt(const std::string& text, size_t& end);

// Pieces of the two layouts, for saves that keep the rest of a file as it was. Text pieces end
// in LF; `indent` is the indentation of the object's header line.
void WriteTextHeader(const FormObject& object, int indent, std::string& out);
void WriteTextProperty(const FormProperty& prop, int indent, std::string& out);
void WriteTextObject(const FormObject& object, int indent, std::string& out);
void WriteTextEnd(int indent, std::string& out);
void WriteBinaryHeader(const FormObject& object, std::string& out);
void WriteBinaryProperty(const FormProperty& prop, std::string& out);
void WriteBinaryObject(const FormObject& object, std::string& out);

// A name the text form can hold: a letter or '_', then letters, digits and '_' (ASCII); with
// `dotted`, such names joined by '.'.
bool IsIdentifier(const std::string& name, bool dotted);

// Appends a piece the text writer wrote (LF line ends) in a file's line endings.
void AppendInLineEndings(std::string& out, const std::string& piece, bool crlf);
// After `out` was made from `doc` (its prefix included): the resource header's data size, when
// there is one, follows the new length.
void FollowResourceSize(const FormDocument& doc, std::string& out);

// Value equality, ignoring where the values stand in a file.
bool SameValue(const FormValue& a, const FormValue& b);
bool SameProperties(const std::vector<FormProperty>& a, const std::vector<FormProperty>& b);

// The value of a string value as UTF-8 (byte strings: UTF-8 when valid, else Windows-1251).
String StringValueUtf8(const FormValue& value);
// A string value for UTF-8 text: bytes when ASCII, UTF-16 otherwise (as the writers do).
FormValue MakeStringValue(const String& utf8);
std::u16string Utf8ToUtf16(const std::string& utf8);
std::string Utf16ToUtf8(const std::u16string& wide);
bool IsStringType(TValueType type);
bool IsIntegerType(TValueType type);
bool IsFloatType(TValueType type);
// The narrowest integer tag that holds `value`.
TValueType IntegerTag(Int64 value);
FormValue MakeInt(Int64 value);

}  // namespace vcl::formfiles
