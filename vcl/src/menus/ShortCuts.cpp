// Shortcuts as numbers, keys and texts.
#include <string>

#include "vcl/Menus.h"
#include "vcl/SysUtils.h"

namespace vcl {

namespace {

// Converts shortcuts between a packed number, a key with its shift state, and menu text. The low
// byte holds the key, and flag bits add Shift, Ctrl and Alt. ShortCutToText and TextToShortCut
// both take key names from KeyText, so a name changed there changes in both directions.
struct KeyName {
  Word key;
  const char* name;
};

// The names the classic menus show for keys that are not a letter or a digit.
const KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

String KeyText(Word key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return String(1, static_cast<char>(key));
  // Function keys have consecutive codes: VK_F1 + 4 gives 4 + 1, so F5.
  if (key >= VK_F1 && key < VK_F1 + 24) return "F" + std::to_string(key - VK_F1 + 1);
  for (const KeyName& k : kKeyNames) {
    if (k.key == key) return k.name;
  }
  return "";
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // The key must fit the low byte that ShortCutToKey masks out; a larger one gives 0.
  if ((key & 0xFF00) != 0) return 0;
  TShortCut result = key;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut shortCut, Word& key, TShiftState& shift) {
  key = shortCut & 0xFF;
  shift = TShiftState();
  if (shortCut & scShift) shift += ssShift;
  if (shortCut & scCtrl) shift += ssCtrl;
  if (shortCut & scAlt) shift += ssAlt;
}

String ShortCutToText(TShortCut shortCut) {
  const String name = KeyText(shortCut & 0xFF);
  // Modifiers on a key without a name give empty text, not a dangling Ctrl+.
  if (name.empty()) return "";
  String text;
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + name;
}

TShortCut TextToShortCut(const String& text) {
  TShortCut modifiers = 0;
  String rest = text;
  for (;;) {
    // The strict size tests leave at least one character for the key: a bare Ctrl+ is not
    // stripped, matches no name and gives 0. Prefixes may come in any order.
    if (rest.size() > 6 && SameText(rest.substr(0, 6), "Shift+")) {
      modifiers |= scShift;
      rest = rest.substr(6);
    } else if (rest.size() > 5 && SameText(rest.substr(0, 5), "Ctrl+")) {
      modifiers |= scCtrl;
      rest = rest.substr(5);
    } else if (rest.size() > 4 && SameText(rest.substr(0, 4), "Alt+")) {
      modifiers |= scAlt;
      rest = rest.substr(4);
    } else {
      break;
    }
  }
  for (Word key = 1; key < 0x100; ++key) {
    const String name = KeyText(key);
    // Without the empty check, empty text would match the first unnamed key.
    if (!name.empty() && SameText(name, rest)) return static_cast<TShortCut>(modifiers | key);
  }
  return 0;
}

}  // namespace vcl
