// The accessible objects the bridge serves: one ATK object per control and per part a control
// draws itself, made when first asked for, described afresh on every question, and compared with
// what was last seen whenever the message loop is idle, to send the events a screen reader needs.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "vcl/Accessibility.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"

// GLib's TRUE and FALSE are macros; the class library's constants of those names come first.
#include <atk/atk.h>

namespace vcl::atk {

// What was last seen of an object, to tell what changed.
struct Snapshot {
  bool valid = false;
  TAccessibleRole role = arUnknown;
  String name;
  TAccessibleStates states;
  TRect screen;
  String text;
  Integer caret = -1;
  std::vector<AtkObject*> children;
};

struct Node {
  TControl* control = nullptr;  // nullptr: the application
  TAliveCheck alive{nullptr};
  Integer part = -1;
  AtkObject* object = nullptr;  // the tree's reference
  Snapshot seen;
  unsigned visited = 0;  // the refresh that last reached it
  // Texts handed out as const strings must outlive the call that returned them.
  String nameKept, actionKept;
};

// A node's description as it is now. `element` is the node's own part of `description` (the
// description itself for a control); nullptr when the part is gone.
struct Described {
  TAccessibleDescription description;
  const TAccessibleElement* element = nullptr;
};

class Tree {
 public:
  static Tree& Get();

  AtkObject* Root();
  // The object of a control or part, made on first use; nullptr for a freed control or a part
  // its control no longer has. Not a new reference.
  AtkObject* ObjectFor(const TAccessibleRef& ref);
  AtkObject* ParentOf(const Node& node);
  // False when the node's control is gone (the object is then defunct).
  bool Describe(const Node& node, Described& out) const;
  std::vector<TAccessibleRef> ChildrenOf(const Node& node) const;
  // Screen rectangle of the node (the whole screen for the application).
  TRect ScreenBounds(const Node& node, const Described& d) const;

  // Actions run from the message loop, after the bus was served, never inside a bus call.
  void QueueAction(const Node& node);
  void RunActions();
  // Compares every object with what was last seen and sends the events of what changed.
  void Refresh();

 private:
  using Key = std::pair<const TControl*, Integer>;
  Node* Make(const TAccessibleRef& ref, const Described& d);
  void Drop(std::map<Key, std::unique_ptr<Node>>::iterator it);
  void Visit(Node& node, unsigned round);
  std::unique_ptr<Node> FRoot;
  std::map<Key, std::unique_ptr<Node>> FNodes;
  std::deque<Key> FActions;
  std::vector<AtkObject*> FReleased;  // dropped, unreferenced once the refresh is over
  unsigned FRound = 0;
  bool FRefreshing = false;
};

// The GObject side (AccessibleType.cpp): objects of a type that has the interfaces a
// description asks for.
struct InterfaceSet {
  bool action = false, text = false, editable = false, window = false;
};
InterfaceSet InterfacesOf(const TAccessibleDescription& d, bool isPart);
AtkObject* NewAccessible(Node* node, InterfaceSet interfaces);
Node* NodeOf(gpointer object);       // nullptr once the object is defunct
void ForgetNode(AtkObject* object);  // the node is going: the object turns defunct
AtkRole AtkRoleOf(TAccessibleRole role);
AtkStateType AtkStateOf(TAccessibleState state);

// The interfaces' tables (AccessibleInterfaces.cpp).
void InitComponent(AtkComponentIface* iface);
void InitAction(AtkActionIface* iface);
void InitText(AtkTextIface* iface);
void InitEditableText(AtkEditableTextIface* iface);

// What changed between two snapshots, as ATK signals (AccessibleEvents.cpp).
void EmitChanges(AtkObject* object, const Snapshot& before, const Snapshot& now);

}  // namespace vcl::atk
