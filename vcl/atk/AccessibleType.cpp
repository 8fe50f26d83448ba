// The GObject type of the accessible objects: ATK's object with the component interface, and
// subtypes with the action, text, editable-text and window interfaces, one per combination, so
// that an object offers only what its control can do.
#include <array>
#include <string>

#include "AccessibleTree.h"

namespace vcl::atk {

namespace {

// GObject casts rely on the parent structure being the first member. `node` is borrowed from the
// tree and null once ForgetNode ran; the object may outlive it through references held elsewhere.
struct VclAccessible {
  AtkObject parent;
  Node* node;
};
struct VclAccessibleClass {
  AtkObjectClass parent;
};

VclAccessible* Self(gpointer object) { return reinterpret_cast<VclAccessible*>(object); }

const gchar* GetName(AtkObject* object) {
  Node* node = NodeOf(object);
  Described d;
  if (node == nullptr || !Tree::Get().Describe(*node, d)) return nullptr;
  // The text is kept in the node because `d` dies on return. The pointer holds until the next
  // GetName for this node or until the node goes.
  node->nameKept = d.element->Name;
  return node->nameKept.c_str();
}

AtkRole GetRole(AtkObject* object) {
  Node* node = NodeOf(object);
  // The application is recognised by its null control, since Describe fills in no role for it.
  if (node != nullptr && node->control == nullptr) return ATK_ROLE_APPLICATION;
  Described d;
  if (node == nullptr || !Tree::Get().Describe(*node, d)) return ATK_ROLE_INVALID;
  return AtkRoleOf(d.element->Role);
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  Node* node = NodeOf(object);
  Described d;
  if (node == nullptr || !Tree::Get().Describe(*node, d)) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  // The loop relies on the states being numbered without gaps from asEnabled to asSingleLine; one
  // declared outside that range would not be reported.
  for (int s = asEnabled; s <= asSingleLine; ++s) {
    const auto state = static_cast<TAccessibleState>(s);
    if (d.element->States.Contains(state)) atk_state_set_add_state(set, AtkStateOf(state));
  }
  return set;
}

gint GetNChildren(AtkObject* object) {
  Node* node = NodeOf(object);
  return node == nullptr ? 0 : static_cast<gint>(Tree::Get().ChildrenOf(*node).size());
}

AtkObject* RefChild(AtkObject* object, gint index) {
  Node* node = NodeOf(object);
  if (node == nullptr || index < 0) return nullptr;
  const std::vector<TAccessibleRef> children = Tree::Get().ChildrenOf(*node);
  if (static_cast<std::size_t>(index) >= children.size()) return nullptr;
  AtkObject* child = Tree::Get().ObjectFor(children[static_cast<std::size_t>(index)]);
  // ObjectFor lends its object, while ATK's ref_child must return a reference that the caller
  // owns.
  return child != nullptr ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

AtkObject* GetParent(AtkObject* object) {
  Node* node = NodeOf(object);
  return node == nullptr ? nullptr : Tree::Get().ParentOf(*node);
}

gint GetIndexInParent(AtkObject* object) {
  Node* node = NodeOf(object);
  if (node == nullptr) return -1;
  AtkObject* parent = Tree::Get().ParentOf(*node);
  Node* parentNode = parent != nullptr ? NodeOf(parent) : nullptr;
  if (parentNode == nullptr) return -1;
  const std::vector<TAccessibleRef> siblings = Tree::Get().ChildrenOf(*parentNode);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    // Both fields must match, as a control and its parts share one control pointer. Among the
    // children {A, -1}, {C, 0}, {C, 1}, part 1 of C has index 2.
    if (siblings[i].Control == node->control && siblings[i].Part == node->part) return static_cast<gint>(i);
  }
  return -1;
}

AtkRelationType AtkRelationOf(TAccessibleRelationType type) {
  switch (type) {
    case arelLabelledBy:
      return ATK_RELATION_LABELLED_BY;
    case arelLabelFor:
      return ATK_RELATION_LABEL_FOR;
    case arelControllerFor:
      return ATK_RELATION_CONTROLLER_FOR;
    case arelControlledBy:
      return ATK_RELATION_CONTROLLED_BY;
  }
  return ATK_RELATION_NULL;
}

AtkRelationSet* RefRelationSet(AtkObject* object) {
  AtkRelationSet* set = atk_relation_set_new();
  Node* node = NodeOf(object);
  Described d;
  if (node == nullptr || !Tree::Get().Describe(*node, d)) return set;
  for (const TAccessibleRelation& relation : d.element->Relations) {
    // A null or freed target gives no object and is left out of the set.
    if (AtkObject* target = Tree::Get().ObjectFor(relation.Target))
      atk_relation_set_add_relation_by_type(set, AtkRelationOf(relation.Type), target);
  }
  return set;
}

// Runs for the base type. The subtypes register no class initialiser and inherit these pointers,
// since GObject copies the parent's class structure into theirs.
void ClassInit(gpointer klass, gpointer) {
  auto* atkClass = ATK_OBJECT_CLASS(klass);
  atkClass->get_name = GetName;
  atkClass->get_role = GetRole;
  atkClass->ref_state_set = RefStateSet;
  atkClass->get_n_children = GetNChildren;
  atkClass->ref_child = RefChild;
  atkClass->get_parent = GetParent;
  atkClass->get_index_in_parent = GetIndexInParent;
  atkClass->ref_relation_set = RefRelationSet;
}

template <typename Iface, void (*Init)(Iface*)>
void AddInterface(GType type, GType iface) {
  // `Init` is a template argument so that the lambda captures nothing and converts to GLib's plain
  // function pointer. GLib copies the info, so a local one will do.
  const GInterfaceInfo info{[](gpointer table, gpointer) { Init(static_cast<Iface*>(table)); }, nullptr,
                            nullptr};
  g_type_add_interface_static(type, iface, &info);
}

void NoWindowMethods(AtkWindowIface*) {}  // the window interface only carries signals

GType BaseType() {
  static const GType type = [] {
    GType t = g_type_register_static_simple(ATK_TYPE_OBJECT, "VclAccessible", sizeof(VclAccessibleClass),
                                            ClassInit, sizeof(VclAccessible), nullptr, GTypeFlags(0));
    AddInterface<AtkComponentIface, InitComponent>(t, ATK_TYPE_COMPONENT);
    return t;
  }();
  return type;
}

// Each combination gets a number that is both its slot and the end of its type name: text and
// editable give 2 | 4 = 6, hence VclAccessible6. A zero slot means not registered yet. An empty
// set uses the base type, whose component interface the subtypes inherit.
GType TypeFor(InterfaceSet set) {
  const unsigned bits =
      (set.action ? 1u : 0u) | (set.text ? 2u : 0u) | (set.editable ? 4u : 0u) | (set.window ? 8u : 0u);
  static std::array<GType, 16> types{};
  if (bits == 0) return BaseType();
  if (types[bits] != 0) return types[bits];
  const std::string name = "VclAccessible" + std::to_string(bits);
  GType t = g_type_register_static_simple(BaseType(), name.c_str(), sizeof(VclAccessibleClass), nullptr,
                                          sizeof(VclAccessible), nullptr, GTypeFlags(0));
  if (set.action) AddInterface<AtkActionIface, InitAction>(t, ATK_TYPE_ACTION);
  if (set.text) AddInterface<AtkTextIface, InitText>(t, ATK_TYPE_TEXT);
  if (set.editable) AddInterface<AtkEditableTextIface, InitEditableText>(t, ATK_TYPE_EDITABLE_TEXT);
  if (set.window) AddInterface<AtkWindowIface, NoWindowMethods>(t, ATK_TYPE_WINDOW);
  types[bits] = t;
  return t;
}

}  // namespace

// The interfaces are fixed when the object is made, since a GObject keeps its type. For a part,
// `d` still describes the whole control, so the control's text and role must not decide what the
// part offers.
InterfaceSet InterfacesOf(const TAccessibleDescription& d, bool isPart) {
  InterfaceSet set;
  if (isPart) {
    set.action = true;  // a part's action may come and go with its state; asked each time
    return set;
  }
  set.action = !d.ActionName.empty();
  set.text = d.HasText;
  set.editable = d.HasText && d.Role == arText;
  set.window = d.Role == arFrame;
  return set;
}

AtkObject* NewAccessible(Node* node, InterfaceSet interfaces) {
  auto* object = static_cast<AtkObject*>(g_object_new(TypeFor(interfaces), nullptr));
  Self(object)->node = node;
  return object;
}

// The cast is unchecked: pass only objects made by NewAccessible.
Node* NodeOf(gpointer object) { return Self(object)->node; }

void ForgetNode(AtkObject* object) {
  // Cleared before the signal, so a listener that questions the object already gets the defunct
  // answers.
  Self(object)->node = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

}  // namespace vcl::atk
