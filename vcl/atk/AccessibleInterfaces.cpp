// The component (extents, focus), action, text and editable-text interfaces. Offsets count
// characters, as ATK does; the controls' texts are UTF-8.
#include <exception>

#include "AccessibleTree.h"

namespace vcl::atk {

namespace {

// The node and its fresh description, or false when the object is defunct.
bool Current(gpointer object, Node*& node, Described& d) {
  node = NodeOf(object);
  // The node can be set even when this returns false, so callers must test the result before using
  // either output.
  return node != nullptr && Tree::Get().Describe(*node, d);
}

// ---- component

// The corner that ATK's window and parent coordinates count from, on the screen.
TPoint OriginFor(const Node& node, AtkCoordType coords) {
  // Screen coordinates need no shift, so any type other than window or parent counts from 0,0.
  if (coords != ATK_XY_WINDOW && coords != ATK_XY_PARENT) return {0, 0};
  AtkObject* relative = nullptr;
  if (coords == ATK_XY_WINDOW) {
    // Climbs to the outermost parent; the part number -1 then asks for the control itself and not
    // for one of its drawn parts.
    TControl* form = node.control;  // a part's window is that of the control drawing it
    while (form != nullptr && form->GetParent() != nullptr) form = form->GetParent();
    relative = form != nullptr ? Tree::Get().ObjectFor({form, -1}) : nullptr;
  } else {
    relative = Tree::Get().ParentOf(node);
  }
  Node* relativeNode = relative != nullptr ? NodeOf(relative) : nullptr;
  Described d;
  // Without a describable relative the origin falls back to 0,0, which leaves the caller with
  // screen coordinates.
  if (relativeNode == nullptr || !Tree::Get().Describe(*relativeNode, d)) return {0, 0};
  const TRect base = Tree::Get().ScreenBounds(*relativeNode, d);
  return {base.Left, base.Top};
}

// The outputs are set to -1 first, so a defunct object reports -1 throughout. Otherwise the screen
// bounds are shifted by the origin: a left edge at 130 in a window starting at 100 gives x = 30.
void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
  *x = *y = *width = *height = -1;
  Node* node;
  Described d;
  if (!Current(component, node, d)) return;
  const TRect r = Tree::Get().ScreenBounds(*node, d);
  const TPoint origin = OriginFor(*node, coords);
  *x = r.Left - origin.X;
  *y = r.Top - origin.Y;
  *width = r.Width();
  *height = r.Height();
}

gboolean GrabFocus(AtkComponent* component) {
  Node* node;
  Described d;
  // Parts are refused because focus belongs to a whole windowed control; the cast below also
  // rejects controls that aren't a TWinControl.
  if (!Current(component, node, d) || node->part >= 0 || !d.element->States.Contains(asFocusable))
    return FALSE;
  auto* win = dynamic_cast<TWinControl*>(node->control);
  if (win == nullptr) return FALSE;
  // The caller is C code, which a C++ exception must not unwind through, so a refused focus
  // becomes FALSE.
  try {
    win->SetFocus();
  } catch (const std::exception&) {
    return FALSE;
  }
  return TRUE;
}

AtkLayer GetLayer(AtkComponent* component) {
  Node* node = NodeOf(component);
  // Only a whole control without a parent counts as a window; parts and nested controls are
  // widgets.
  return node != nullptr && node->part < 0 && node->control != nullptr &&
                 node->control->GetParent() == nullptr
             ? ATK_LAYER_WINDOW
             : ATK_LAYER_WIDGET;
}

// ---- action

gboolean DoAction(AtkAction* action, gint index) {
  Node* node;
  Described d;
  // Each object offers at most one action, so 0 is the only valid index.
  if (index != 0 || !Current(action, node, d) || !d.element->Action) return FALSE;
  // The action is queued, not run inside the bus call; the module's idle function runs the queue
  // after dispatching. TRUE therefore means accepted, not completed.
  Tree::Get().QueueAction(*node);
  return TRUE;
}

gint GetNActions(AtkAction* action) {
  Node* node;
  Described d;
  return Current(action, node, d) && !d.element->ActionName.empty() ? 1 : 0;
}

const gchar* GetActionName(AtkAction* action, gint index) {
  Node* node;
  Described d;
  if (index != 0 || !Current(action, node, d) || d.element->ActionName.empty()) return nullptr;
  // The description is local to this call, so the name is copied into the node to keep the
  // returned pointer valid. The next call for the same node overwrites it.
  node->actionKept = d.element->ActionName;
  return node->actionKept.c_str();
}

const gchar* GetActionDescription(AtkAction*, gint) { return ""; }

// ---- text

String TextOf(gpointer object) {
  Node* node = NodeOf(object);
  // Liveness is tested before the control is touched; a dead or missing one reads as empty text,
  // which the text functions handle as zero characters.
  return node != nullptr && node->control != nullptr && node->alive.Alive() ? node->control->GetText()
                                                                            : String();
}

gint CharacterCount(const String& text) { return static_cast<gint>(g_utf8_strlen(text.c_str(), -1)); }

gchar* GetText(AtkText* object, gint start, gint end) {
  const String text = TextOf(object);
  const gint count = CharacterCount(text);
  // A negative end means the end of the text, and start is clamped after end. In "hello", 3 to -1
  // gives "lo", while 9 to -1 gives an empty string. The result is newly allocated and belongs to
  // the caller.
  if (end < 0 || end > count) end = count;
  if (start < 0) start = 0;
  if (start > end) start = end;
  return g_utf8_substring(text.c_str(), start, end);
}

gint GetCharacterCount(AtkText* object) { return CharacterCount(TextOf(object)); }

gint GetCaretOffset(AtkText* object) {
  Node* node;
  Described d;
  return Current(object, node, d) ? d.description.CaretOffset : -1;
}

gunichar GetCharacterAtOffset(AtkText* object, gint offset) {
  const String text = TextOf(object);
  // The offset just past the last character is valid for a caret but holds no character, so it
  // yields 0.
  if (offset < 0 || offset >= CharacterCount(text)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(text.c_str(), offset));
}

// One character, or (the controls hold one line) the whole text for any longer unit.
gchar* GetStringAtOffset(AtkText* object, gint offset, AtkTextGranularity granularity, gint* start,
                         gint* end) {
  const gint count = GetCharacterCount(object);
  // An offset at or past the end gives an empty range there: offset 5 in "hello" sets start and
  // end to 5.
  if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
    *start = offset < 0 ? 0 : (offset > count ? count : offset);
    *end = *start < count ? *start + 1 : *start;
  } else {
    *start = 0;
    *end = count;
  }
  return GetText(object, *start, *end);
}

// ---- editable text

bool Editable(gpointer object) {
  Node* node;
  Described d;
  return Current(object, node, d) && d.description.TextEditable;
}

// Callers must have checked Editable first, because the node and its control are used here without
// a test.
void Replace(gpointer object, gint start, gint end, const gchar* inserted) {
  const String text = TextOf(object);
  const gint count = CharacterCount(text);
  start = start < 0 ? 0 : (start > count ? count : start);
  end = end < start ? start : (end > count ? count : end);
  const char* begin = text.c_str();
  // ATK's offsets count characters but substr counts bytes. In "héllo", characters 1 to 2 become
  // bytes 1 to 3, so the two-byte letter is replaced whole.
  const auto from = static_cast<std::size_t>(g_utf8_offset_to_pointer(begin, start) - begin);
  const auto to = static_cast<std::size_t>(g_utf8_offset_to_pointer(begin, end) - begin);
  NodeOf(object)->control->SetText(text.substr(0, from) + inserted + text.substr(to));
}

void SetTextContents(AtkEditableText* object, const gchar* value) {
  if (Editable(object) && g_utf8_validate(value, -1, nullptr)) NodeOf(object)->control->SetText(value);
}

void InsertText(AtkEditableText* object, const gchar* value, gint length, gint* position) {
  if (!Editable(object) || position == nullptr) return;
  // The length is in bytes, with a negative one meaning null-terminated, whereas the position
  // moves on by characters: a two-byte "é" advances it by 1. A length that cuts a character in
  // half fails the validation and inserts nothing.
  const String inserted = length < 0 ? String(value) : String(value, static_cast<std::size_t>(length));
  if (!g_utf8_validate(inserted.c_str(), -1, nullptr)) return;
  Replace(object, *position, *position, inserted.c_str());
  *position += CharacterCount(inserted);
}

void DeleteText(AtkEditableText* object, gint start, gint end) {
  // Replace turns an end below start into an empty range, so a negative end, meaning the rest of
  // the text, is first made the largest offset and then clamped to the length.
  if (Editable(object)) Replace(object, start, end < 0 ? G_MAXINT : end, "");
}

}  // namespace

void InitComponent(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->grab_focus = GrabFocus;
  iface->get_layer = GetLayer;
}

void InitAction(AtkActionIface* iface) {
  iface->do_action = DoAction;
  iface->get_n_actions = GetNActions;
  iface->get_name = GetActionName;
  // The localized name is the same string as the plain one, so both share the copy kept in the
  // node.
  iface->get_localized_name = GetActionName;
  iface->get_description = GetActionDescription;
}

void InitText(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = GetCharacterCount;
  iface->get_caret_offset = GetCaretOffset;
  iface->get_character_at_offset = GetCharacterAtOffset;
  iface->get_string_at_offset = GetStringAtOffset;
}

void InitEditableText(AtkEditableTextIface* iface) {
  iface->set_text_contents = SetTextContents;
  iface->insert_text = InsertText;
  iface->delete_text = DeleteText;
}

}  // namespace vcl::atk
