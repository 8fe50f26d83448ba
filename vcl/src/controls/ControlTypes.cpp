// Type information of the control enumerations, cursors and event types, for property tables.
#include "vcl/Controls.h"

namespace vcl {

namespace {

// Makes the type objects that property tables use for control enumerations, cursor numbers and
// event types. Each TypeInfo function creates its object on the first call and returns the same
// pointer afterwards. Cursors also get two converters over one shared table, so number and
// identifier always translate by the same pairs.
struct CursorIdent {
  TCursor value;
  const char* name;
};
// There is no entry for -5, so CursorToIdent returns false for it, as for any number not listed.
constexpr CursorIdent kCursors[] = {
    {crDefault, "crDefault"}, {-1, "crNone"},     {-2, "crArrow"},    {-3, "crCross"},     {-4, "crIBeam"},
    {-6, "crSizeNESW"},       {-7, "crSizeNS"},   {-8, "crSizeNWSE"}, {-9, "crSizeWE"},    {-10, "crUpArrow"},
    {-11, "crHourGlass"},     {-12, "crDrag"},    {-13, "crNoDrop"},  {-14, "crHSplit"},   {-15, "crVSplit"},
    {-16, "crMultiDrag"},     {-17, "crSQLWait"}, {-18, "crNo"},      {-19, "crAppStart"}, {-20, "crHelp"},
    {-21, "crHandPoint"},     {-22, "crSizeAll"},
};

bool CursorToIdent(Int64 value, String& ident) {
  for (const auto& c : kCursors) {
    if (c.value == value) {
      ident = c.name;
      return true;
    }
  }
  return false;
}

// SameText ignores case, so "CRARROW" also yields -2. When nothing matches, value is left as it
// was.
bool IdentToCursor(const String& ident, Int64& value) {
  for (const auto& c : kCursors) {
    if (SameText(ident, c.name)) {
      value = c.value;
      return true;
    }
  }
  return false;
}

}  // namespace

// The names carry no numbers, so their order alone ties them to the enumerators and must follow
// the enum.
const TTypeInfo* TypeInfoAlign() {
  static const TTypeInfo* const type =
      MakeEnumType("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
  return type;
}

const TTypeInfo* TypeInfoBorderStyle() {
  static const TTypeInfo* const type = MakeEnumType("TBorderStyle", {"bsNone", "bsSingle"});
  return type;
}

const TTypeInfo* TypeInfoCursor() {
  // The range is that of a signed 16-bit number, far wider than the table, so cursors without an
  // identifier still fit.
  static const TTypeInfo* const type =
      MakeIntType("TCursor", TIdentMap{&CursorToIdent, &IdentToCursor}, -32768, 32767);
  return type;
}

const TTypeInfo* TypeInfoDragMode() {
  static const TTypeInfo* const type = MakeEnumType("TDragMode", {"dmManual", "dmAutomatic"});
  return type;
}

const TTypeInfo* TypeInfoTabOrder() {
  // The empty map means tab orders have no identifiers, just numbers from -1 up.
  static const TTypeInfo* const type = MakeIntType("TTabOrder", TIdentMap{}, -1, 32767);
  return type;
}

const TTypeInfo* TypeInfoAnchors() {
  // As with the enumerations, the order of the names decides which set element each one denotes.
  static const TTypeInfo* const type = MakeSetType("TAnchors", {"akLeft", "akTop", "akRight", "akBottom"});
  return type;
}

// This and the event types below are told apart by name alone; no parameters are described.
const TTypeInfo* TypeInfoKeyEvent() {
  static const TTypeInfo* const type = MakeMethodType("TKeyEvent");
  return type;
}

const TTypeInfo* TypeInfoKeyPressEvent() {
  static const TTypeInfo* const type = MakeMethodType("TKeyPressEvent");
  return type;
}

const TTypeInfo* TypeInfoMouseEvent() {
  static const TTypeInfo* const type = MakeMethodType("TMouseEvent");
  return type;
}

const TTypeInfo* TypeInfoMouseMoveEvent() {
  static const TTypeInfo* const type = MakeMethodType("TMouseMoveEvent");
  return type;
}

const TTypeInfo* TypeInfoDragDropEvent() {
  static const TTypeInfo* const type = MakeMethodType("TDragDropEvent");
  return type;
}

const TTypeInfo* TypeInfoDragOverEvent() {
  static const TTypeInfo* const type = MakeMethodType("TDragOverEvent");
  return type;
}

const TTypeInfo* TypeInfoEndDragEvent() {
  static const TTypeInfo* const type = MakeMethodType("TEndDragEvent");
  return type;
}

const TTypeInfo* TypeInfoStartDragEvent() {
  static const TTypeInfo* const type = MakeMethodType("TStartDragEvent");
  return type;
}

}  // namespace vcl
