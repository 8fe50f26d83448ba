// A form file held in memory: objects, their properties and values, each with the place in the
// file it came from. Both formats are parsed into this tree in full before anything is built
// from it, so a malformed file is refused before a single component exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/Streams.h"

namespace vcl::forms {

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

struct FormProperty {
  std::string Name;  // dotted names are one name
  FormValue Value;
  FilePos Pos;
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
};

// Binary form: "TPF0" and one object record. Raises EReadError "... (at byte N)".
FormObject ParseBinary(const std::string& data);
void WriteBinary(const FormObject& root, std::string& out);
// Text form. Raises EParserError "... (at line L, column C)".
FormObject ParseText(const std::string& text);
void WriteText(const FormObject& root, std::string& out);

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

}  // namespace vcl::forms
