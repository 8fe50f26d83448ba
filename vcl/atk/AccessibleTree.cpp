// The tree of accessible objects: the application, its forms, their controls and the parts
// controls draw themselves, keyed by control and part.
#include "AccessibleTree.h"

#include <errno.h>

#include <exception>

namespace vcl::atk {

namespace {

// Names the root object. Without an Application, or while its title is empty, glibc's short
// program name stands in: /usr/bin/demo reads as demo.
String ApplicationName() {
  if (Application != nullptr && !Application->GetTitle().empty()) return Application->GetTitle();
  return program_invocation_short_name;
}

TRect Offset(TRect r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

}  // namespace

Tree& Tree::Get() {
  static auto* tree = new Tree;  // never freed: the bridge may hold objects until the very end
  return *tree;
}

AtkObject* Tree::Root() {
  if (FRoot == nullptr) {
    FRoot = std::make_unique<Node>();
    FRoot->object = NewAccessible(FRoot.get(), InterfaceSet{});
  }
  return FRoot->object;
}

// On success `out.element` points into `out.description`, so a copy of a filled Described would
// still point into the original.
bool Tree::Describe(const Node& node, Described& out) const {
  TAccessibleDescription& d = out.description;
  if (node.control == nullptr) {
    d.Name = ApplicationName();
    for (Integer i = 0; Screen != nullptr && i < Screen->GetFormCount(); ++i)
      d.Children.push_back({Screen->GetForm(i), -1});
    out.element = &d;
    return true;
  }
  if (!node.alive.Alive()) return false;
  try {
    node.control->DescribeAccessible(d);
  } catch (const std::exception&) {
    return false;  // a description that fails tells nothing; the object reads as defunct
  }
  // A part is an index into Parts as they are now: with two parts, 0 and 1 are found, and 2 makes
  // the node read as gone.
  if (node.part < 0) {
    out.element = &d;
  } else if (static_cast<std::size_t>(node.part) < d.Parts.size()) {
    out.element = &d.Parts[static_cast<std::size_t>(node.part)];
  } else {
    return false;
  }
  return true;
}

std::vector<TAccessibleRef> Tree::ChildrenOf(const Node& node) const {
  Described d;
  if (node.part >= 0 || !Describe(node, d)) return {};
  // Null references go first, so the child count, RefChild and GetIndexInParent, which all read
  // this list, number the children alike.
  std::erase_if(d.description.Children, [](const TAccessibleRef& r) { return r.Control == nullptr; });
  return std::move(d.description.Children);
}

AtkObject* Tree::ObjectFor(const TAccessibleRef& ref) {
  if (ref.Control == nullptr) return nullptr;
  const Key key{ref.Control, ref.Part};
  if (auto it = FNodes.find(key); it != FNodes.end()) {
    if (it->second->alive.Alive()) return it->second->object;
    Drop(it);  // a control made later at a freed one's address gets an object of its own
  }
  // The probe never enters the map: a part that does not exist leaves no node behind, and Make
  // needs the description to choose the object's interfaces.
  Node probe;
  probe.control = ref.Control;
  probe.alive = TAliveCheck(ref.Control);
  probe.part = ref.Part;
  Described d;
  if (!Describe(probe, d)) return nullptr;
  Node* node = Make(ref, d);
  return node->object;
}

Node* Tree::Make(const TAccessibleRef& ref, const Described& d) {
  auto node = std::make_unique<Node>();
  node->control = ref.Control;
  node->alive = TAliveCheck(ref.Control);
  node->part = ref.Part;
  // The object keeps this raw pointer. The node is held by unique_ptr, so its address stays the
  // same when ownership moves into the map.
  node->object = NewAccessible(node.get(), InterfacesOf(d.description, ref.Part >= 0));
  Node* made = node.get();
  FNodes[{ref.Control, ref.Part}] = std::move(node);
  return made;
}

void Tree::Drop(std::map<Key, std::unique_ptr<Node>>::iterator it) {
  AtkObject* object = it->second->object;
  FNodes.erase(it);
  ForgetNode(object);
  // Released after the refresh: snapshots of the parents may still name the object.
  FReleased.push_back(object);
}

AtkObject* Tree::ParentOf(const Node& node) {
  if (node.control == nullptr) return nullptr;
  if (node.part >= 0) return ObjectFor({node.control, -1});
  if (!node.alive.Alive()) return nullptr;
  TWinControl* parent = node.control->GetParent();
  return parent != nullptr ? ObjectFor({parent, -1}) : Root();
}

// Call it only after Describe succeeded, as the control is used here without a life check. A
// part's bounds count from its control's client origin: {2, 3, 10, 9} with that origin at (100,
// 50) gives {102, 53, 110, 59}. A control's bounds count from its parent's client origin; without
// a parent they are taken as screen coordinates.
TRect Tree::ScreenBounds(const Node& node, const Described& d) const {
  if (node.control == nullptr) return {};
  if (node.part >= 0) return Offset(d.element->Bounds, node.control->ClientToScreen({0, 0}));
  TWinControl* parent = node.control->GetParent();
  return parent != nullptr ? Offset(d.element->Bounds, parent->ClientToScreen({0, 0})) : d.element->Bounds;
}

// The key is queued, not the node, because a refresh may drop the node before the action runs;
// RunActions then finds no entry and skips it.
void Tree::QueueAction(const Node& node) { FActions.push_back({node.control, node.part}); }

void Tree::RunActions() {
  while (!FActions.empty()) {
    const Key key = FActions.front();
    FActions.pop_front();  // before running: the action may run a nested loop that runs these
    auto it = FNodes.find(key);
    Described d;
    if (it == FNodes.end() || !Describe(*it->second, d) || !d.element->Action) continue;
    try {
      // The callable belongs to the local description, so it stays valid even if the action frees
      // its own control.
      d.element->Action();
    } catch (const std::exception& e) {
      if (Application != nullptr) Application->HandleException(e);
    }
  }
}

void Tree::Visit(Node& node, unsigned round) {
  if (node.visited == round) return;  // a control listed twice is read once
  Described d;
  if (!Describe(node, d)) return;
  // Set only after a successful description: a control that could not be described keeps its old
  // round, and Refresh drops it.
  node.visited = round;
  Snapshot now;
  now.valid = true;
  now.role = d.element->Role;
  now.name = d.element->Name;
  now.states = d.element->States;
  now.screen = ScreenBounds(node, d);
  if (node.part < 0 && d.description.HasText) {
    now.text = node.control->GetText();
    now.caret = d.description.CaretOffset;
  }
  for (const TAccessibleRef& ref : node.part < 0 ? d.description.Children : std::vector<TAccessibleRef>{}) {
    if (AtkObject* child = ObjectFor(ref)) now.children.push_back(child);
  }
  if (node.seen.valid) EmitChanges(node.object, node.seen, now);
  node.seen = std::move(now);
  // NodeOf gives null for a child dropped meanwhile. Its object can still be asked, because
  // FReleased holds the reference until the refresh ends.
  for (AtkObject* child : node.seen.children) {
    if (Node* childNode = NodeOf(child)) Visit(*childNode, round);
  }
}

void Tree::Refresh() {
  if (FRefreshing) return;
  FRefreshing = true;
  Root();
  const unsigned round = ++FRound;
  Visit(*FRoot, round);
  for (auto it = FNodes.begin(); it != FNodes.end();) {
    auto next = std::next(it);
    if (it->second->visited != round) Drop(it);  // freed, or taken out of the tree
    it = next;
  }
  // By now the visited nodes hold new snapshots. Objects that ObjectFor dropped between refreshes
  // also wait in this list until here.
  for (AtkObject* object : FReleased) g_object_unref(object);
  FReleased.clear();
  FRefreshing = false;
}

}  // namespace vcl::atk
