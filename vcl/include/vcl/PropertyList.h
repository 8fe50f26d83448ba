// What a designer's inspector lists for a component: its published properties in the order of
// its class's table, each with its kind, its value in the text form of a form file and, for an
// object it owns (a font, margins), the properties of that object folded under it.
#pragma once

#include <vector>

#include "vcl/Classes.h"

namespace vcl {

enum class TPropertyKind {
  Integer,  // typed; Choices names the identifiers an integer type has (charsets)
  Float,
  String,
  Strings,      // a list of lines, written as a list value
  Boolean,      // Choices False, True
  Enumeration,  // Choices: the value names
  Set,          // Choices: the element names; Value like [fsBold, fsItalic]
  Color,        // Choices: the named colours; any other value is a custom one
  Cursor,       // Choices: the named cursors
  Font,         // a font object: its properties are the sub-rows
  Class,        // another object the component owns: its properties are the sub-rows
  Component,    // a reference to a component of the form; Choices: the ones that fit
  Event,        // a handler's name; Choices: the handlers of that type the form already names
};

struct TPropertyRow {
  String Name;  // as listed: "Style" under "Font"
  String Path;  // what the designer's commands take: "Font.Style", "Margins.Left"
  TPropertyKind Kind = TPropertyKind::Integer;
  String TypeName;  // "Integer", "TColor", "TFontStyles"
  // The value as a form file's text writes it ('Hello', clRed, [fsBold], True, 12); a name for
  // a reference or a handler, empty when none is set; empty for an object with sub-rows.
  String Value;
  String Display;  // as an inspector shows it: a string without quotes, an object as "(TFont)"
  std::vector<String> Choices;
  bool ReadOnly = false;          // the table has no way to set it
  std::vector<TPropertyRow> Sub;  // Font and Class rows
};

// The published properties of `component`, folded, in its table's order. References and
// handler names are looked up among what `root` (the form) owns, at any depth.
std::vector<TPropertyRow> ListProperties(TComponent* component, TComponent* root);

// The row of `path` ("Font.Style") in `rows`, nullptr when there is none.
const TPropertyRow* FindPropertyRow(const std::vector<TPropertyRow>& rows, const String& path);

// Text a user typed for a row, in the text form a command takes: a string quoted (control and
// non-ASCII characters as #n, as the text form writes them); anything else as typed, trimmed.
String PropertyValueFromInput(const TPropertyRow& row, const String& typed);

// A set's text from the names of the elements that are in it, in `row.Choices`' order.
String SetValueText(const TPropertyRow& row, const std::vector<String>& included);
// The element names a set's text [a, b] holds.
std::vector<String> SetValueNames(const String& value);

// A string as a form file's text form quotes it.
String QuotedFormString(const String& utf8);

// The identifiers an integer type with identifiers has (colours, cursors, charsets), in the
// order of their values as the type lists them.
std::vector<String> IdentifierNames(const TTypeInfo* type);

}  // namespace vcl
