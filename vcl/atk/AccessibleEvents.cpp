// What changed between two sightings of an object, sent as ATK's signals; the bridge turns them
// into AT-SPI events.
#include "AccessibleTree.h"

namespace vcl::atk {

namespace {

void EmitStates(AtkObject* object, TAccessibleStates before, TAccessibleStates now) {
  // Walks the enum's values from asEnabled to asSingleLine, so a state outside that range is never
  // reported. Only states whose membership differs between the two sets raise a signal.
  for (int s = asEnabled; s <= asSingleLine; ++s) {
    const auto state = static_cast<TAccessibleState>(s);
    const bool on = now.Contains(state);
    if (before.Contains(state) == on) continue;
    atk_object_notify_state_change(object, AtkStateOf(state), on ? TRUE : FALSE);
    // A window gets its own activate or deactivate signal on top of the generic state change.
    if (state == asActive && ATK_IS_WINDOW(object))
      g_signal_emit_by_name(object, on ? "activate" : "deactivate");
  }
}

// The characters between the common start and the common end of the two texts.
void EmitText(AtkObject* object, const String& before, const String& now) {
  const glong beforeCount = g_utf8_strlen(before.c_str(), -1);
  const glong nowCount = g_utf8_strlen(now.c_str(), -1);
  glong head = 0;
  // Compares code points, not bytes, since the positions sent to ATK count characters. For "hello"
  // becoming "help", head stops at 3.
  while (head < beforeCount && head < nowCount &&
         g_utf8_get_char(g_utf8_offset_to_pointer(before.c_str(), head)) ==
             g_utf8_get_char(g_utf8_offset_to_pointer(now.c_str(), head)))
    ++head;
  glong tail = 0;
  // The limits leave out what head already matched, so prefix and suffix can't overlap. For "aa"
  // becoming "aaa", head is 2 and tail stays 0, which gives one insertion at 2 and no negative
  // count.
  while (tail < beforeCount - head && tail < nowCount - head &&
         g_utf8_get_char(g_utf8_offset_to_pointer(before.c_str(), beforeCount - 1 - tail)) ==
             g_utf8_get_char(g_utf8_offset_to_pointer(now.c_str(), nowCount - 1 - tail)))
    ++tail;
  const auto position = static_cast<gint>(head);
  // A replacement goes out as a removal and then an insertion at the same position: "hello" to
  // "help" removes "lo" at 3, then inserts "p" at 3.
  if (const auto removed = static_cast<gint>(beforeCount - head - tail); removed > 0) {
    gchar* text = g_utf8_substring(before.c_str(), head, head + removed);
    g_signal_emit_by_name(object, "text-remove", position, removed, text);
    g_free(text);
  }
  if (const auto inserted = static_cast<gint>(nowCount - head - tail); inserted > 0) {
    gchar* text = g_utf8_substring(now.c_str(), head, head + inserted);
    g_signal_emit_by_name(object, "text-insert", position, inserted, text);
    g_free(text);
  }
}

gint IndexOf(const std::vector<AtkObject*>& list, AtkObject* object) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == object) return static_cast<gint>(i);
  }
  return -1;
}

void EmitChildren(AtkObject* object, const std::vector<AtkObject*>& before,
                  const std::vector<AtkObject*>& now) {
  // Removed children carry their index in the old list, added ones their index in the new list. A
  // child present in both raises nothing, even if its place changed. The old list's pointers are
  // passed to the signal, so those objects must still exist here.
  for (AtkObject* child : before) {
    if (IndexOf(now, child) < 0)
      g_signal_emit_by_name(object, "children-changed::remove", IndexOf(before, child), child);
  }
  for (AtkObject* child : now) {
    if (IndexOf(before, child) < 0)
      g_signal_emit_by_name(object, "children-changed::add", IndexOf(now, child), child);
  }
}

}  // namespace

void EmitChanges(AtkObject* object, const Snapshot& before, const Snapshot& now) {
  if (before.name != now.name) g_object_notify(G_OBJECT(object), "accessible-name");
  EmitStates(object, before.states, now.states);
  if (before.screen != now.screen) {
    AtkRectangle r{now.screen.Left, now.screen.Top, now.screen.Width(), now.screen.Height()};
    g_signal_emit_by_name(object, "bounds-changed", &r);
  }
  if (ATK_IS_TEXT(object)) {
    if (before.text != now.text) EmitText(object, before.text, now.text);
    // Sent after the text signals, so the offset refers to text the listener has already been told
    // about. A negative caret means there is none to report.
    if (before.caret != now.caret && now.caret >= 0)
      g_signal_emit_by_name(object, "text-caret-moved", now.caret);
  }
  EmitChildren(object, before.children, now.children);
}

}  // namespace vcl::atk
