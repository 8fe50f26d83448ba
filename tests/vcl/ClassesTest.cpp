// The object layer: string helpers, TList, persistence errors, and components — ownership,
// destruction, notifications, names and state.
#include <gtest/gtest.h>

#include <vector>

#include "ClassesFixture.h"
#include "vcl/Classes.h"

namespace vcl::test {
namespace {

// ---- SysUtils ---------------------------------------------------------------------------------

TEST(SysUtils, IntegersAndText) {
  EXPECT_EQ(IntToStr(-42), "-42");
  // Beyond 32 bits, so this needs the wide path and must not be cut to an Integer.
  EXPECT_EQ(IntToStr(INT64_C(9000000000)), "9000000000");
  struct Case {
    const char* text;
    Integer value;
  };
  // Leading blanks, either sign and both hexadecimal prefixes are accepted, as are the two ends of
  // the 32-bit range.
  for (const Case& c : {Case{"0", 0}, Case{"  17", 17}, Case{"-2147483648", INT32_MIN},
                        Case{"+2147483647", INT32_MAX}, Case{"$ff", 255}, Case{"0x10", 16}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
  // Rejected are empty text, a trailing blank, a sign or prefix with no digits, and 2147483648,
  // one past the largest Integer.
  for (const char* bad : {"abc", "", "12 ", "2147483648", "-", "$", "1.5"}) {
    EXPECT_EQ(MessageOf<EConvertError>([&] { StrToInt(bad); }),
              "'" + String(bad) + "' is not a valid integer value");
  }
  // Case changes touch ASCII letters alone; the two UTF-8 bytes at the end come through as they
  // were.
  EXPECT_EQ(UpperCase("aBc1\xc3\xa9"), "ABC1\xc3\xa9");
  EXPECT_EQ(LowerCase("AbC_"), "abc_");
  EXPECT_TRUE(SameText("Button1", "BUTTON1"));
  EXPECT_FALSE(SameText("Button1", "Button"));
  EXPECT_EQ(Format("%s=%d (%05.1f)", "x", 7, 2.5), "x=7 (002.5)");
  // Long results must come back whole, whatever buffer the formatting starts with.
  EXPECT_EQ(Format("%s", String(300, 'z').c_str()).size(), 300u);
}

// ---- TList ------------------------------------------------------------------------------------

TEST(List, ClassicSemantics) {
  // The list stores bare addresses and does not own what they point to, so locals will do.
  int a = 0, b = 0, c = 0, d = 0;
  TList list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&b), 1);
  list.Insert(2, &c);  // at Count: appends
  list.Insert(0, &d);  // d a b c
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.First(), &d);
  EXPECT_EQ(list.Last(), &c);
  list.Move(0, 3);      // a b c d
  list.Exchange(0, 1);  // b a c d
  EXPECT_EQ(list[0], &b);
  EXPECT_EQ(list.IndexOf(&d), 3);
  // Remove returns the index the item had, or -1 when it is absent. Extract returns the item
  // itself, or null.
  EXPECT_EQ(list.Remove(&a), 1);  // b c d
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(list.IndexOf(&a), -1);
  EXPECT_EQ(list.Extract(&c), &c);  // b d
  EXPECT_EQ(list.Extract(&c), nullptr);
  list.Put(1, &a);  // b a
  EXPECT_EQ(list.Get(1), &a);
  // Index 7 is far outside this list of two, yet nothing is raised, because equal indexes return
  // before the range check.
  list.Move(7, 7);  // equal indexes: nothing checked, nothing moved
  list.Delete(0);
  EXPECT_EQ(list.GetCount(), 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(Is<TObject>(&list));
  EXPECT_EQ(list.ClassName(), "TList");
}

TEST(List, BadIndexesNameTheOffendingIndex) {
  int x = 0;
  struct Case {
    const char* what;
    std::function<void(TList&)> call;
    const char* message;
  };
  // Each case starts from three items, so 0 to 2 are valid, and Insert also takes 3. When both
  // indexes are bad, the first is reported. Last asks for Count - 1, which on an empty list is -1.
  const std::vector<Case> cases = {
      {"Get past end", [](TList& l) { l.Get(3); }, "List index out of bounds (3)"},
      {"Get negative", [](TList& l) { l.Get(-1); }, "List index out of bounds (-1)"},
      {"Put", [&](TList& l) { l.Put(5, &x); }, "List index out of bounds (5)"},
      {"Delete", [](TList& l) { l.Delete(3); }, "List index out of bounds (3)"},
      {"Insert past Count", [&](TList& l) { l.Insert(4, &x); }, "List index out of bounds (4)"},
      {"Insert negative", [&](TList& l) { l.Insert(-1, &x); }, "List index out of bounds (-1)"},
      {"Exchange both bad", [](TList& l) { l.Exchange(3, 7); }, "List index out of bounds (3)"},
      {"Exchange second bad", [](TList& l) { l.Exchange(0, 9); }, "List index out of bounds (9)"},
      {"Move to bad", [](TList& l) { l.Move(0, 3); }, "List index out of bounds (3)"},
      {"Move from bad", [](TList& l) { l.Move(5, 1); }, "List index out of bounds (5)"},
      {"First empty", [](TList& l) { l.Clear(), l.First(); }, "List index out of bounds (0)"},
      {"Last empty", [](TList& l) { l.Clear(), l.Last(); }, "List index out of bounds (-1)"},
  };
  for (const Case& c : cases) {
    TList list;
    for (int i = 0; i < 3; ++i) list.Add(&x);
    EXPECT_EQ(MessageOf<EListError>([&] { c.call(list); }), c.message) << c.what;
    // A failed call must leave the list as it was, with three items. The two "empty" cases cleared
    // it themselves before failing.
    EXPECT_EQ(list.Count(), String(c.what).find("empty") != String::npos ? 0 : 3) << c.what;
  }
}

// ---- TPersistent ------------------------------------------------------------------------------

TEST(Persistent, AssignWithoutSupportNamesBothClasses) {
  TPersistent target;
  TComponent source(nullptr);
  EXPECT_EQ(MessageOf<EConvertError>([&] { target.Assign(&source); }),
            "Cannot assign a TComponent to a TPersistent");
  // A null source is allowed as an argument and appears as "nil" in the message.
  EXPECT_EQ(MessageOf<EConvertError>([&] { source.Assign(nullptr); }), "Cannot assign a nil to a TComponent");
}

// ---- TComponent -------------------------------------------------------------------------------

// Records the notifications it receives and its own destruction in a shared log.
class TProbe : public TComponent {
  VCL_DECLARE_CLASS(TProbe, TComponent)
 public:
  // The base gets no owner, and the probe joins only once it has its name. Were the owner passed
  // on, the insert would be announced during the base constructor, when the override of
  // Notification is not yet in force, and the probe would miss its own arrival.
  TProbe(TComponent* owner, const String& name, std::vector<String>* log) : TComponent(nullptr), FLog(log) {
    SetName(name);
    if (owner != nullptr) owner->InsertComponent(this);
  }
  // Runs before the base destructor, so this entry precedes any notice that the base sends about
  // the removal.
  ~TProbe() override { FLog->push_back(GetName() + (IsDestroying() ? " freed while destroying" : " freed")); }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    // Logged before the inherited call, which passes the news on to owned components; this puts
    // the owner's entry ahead of theirs.
    FLog->push_back(GetName() + (operation == opInsert ? " +" : " -") + component->GetName());
    inherited::Notification(component, operation);
  }

 private:
  // Not owned. The log must outlive the probe, whose destructor still writes to it.
  std::vector<String>* FLog;
};
VCL_DEFINE_CLASS(TProbe, TComponent, nullptr, nullptr)

using Log = std::vector<String>;

TEST(Component, InsertAndRemoveNotifyTheOwnerThenEveryOwnedComponent) {
  Log log;
  auto* form = new TProbe(nullptr, "Form", &log);
  auto* a = new TProbe(form, "A", &log);
  EXPECT_EQ(log, (Log{"Form +A", "A +A"}));
  auto* b = new TProbe(form, "B", &log);
  log.clear();
  form->RemoveComponent(a);
  // A is still among the owned when the removal is announced, so it hears of its own departure.
  EXPECT_EQ(log, (Log{"Form -A", "A -A", "B -A"}));
  // Removing does not free: A lives on without an owner, and the test can insert it again.
  EXPECT_EQ(a->GetOwner(), nullptr);
  EXPECT_EQ(b->GetComponentIndex(), 0);
  log.clear();
  form->InsertComponent(a);
  // A comes back at the end of the list, behind B, and therefore hears last.
  EXPECT_EQ(log, (Log{"Form +A", "B +A", "A +A"}));
  EXPECT_EQ(a->GetComponentIndex(), 1);
  delete form;
}

TEST(Component, DeletingAnOwnedComponentDetachesItAndTellsTheOthers) {
  Log log;
  auto* form = new TProbe(nullptr, "Form", &log);
  new TProbe(form, "A", &log);
  auto* b = new TProbe(form, "B", &log);
  log.clear();
  delete b;
  // There is no "B -B": by the time the base destructor announces the removal, the probe part of B
  // is gone. Its name is still there for the others to log.
  EXPECT_EQ(log, (Log{"B freed", "Form -B", "A -B"}));
  EXPECT_EQ(form->GetComponentCount(), 1);
  EXPECT_EQ(form->FindComponent("B"), nullptr);
  delete form;
}

TEST(Component, OwnerFreesWhatItOwnsLastToFirstMarkedDestroying) {
  Log log;
  auto* form = new TProbe(nullptr, "Form", &log);
  auto* a = new TProbe(form, "A", &log);
  new TProbe(a, "A1", &log);  // owned by an owned component
  new TProbe(form, "B", &log);
  log.clear();
  delete form;
  // Owned components leave the list before they go, so nobody is told of them.
  EXPECT_EQ(log, (Log{"Form freed", "B freed while destroying", "A freed while destroying",
                      "A1 freed while destroying"}));
}

TEST(Component, FreeNotificationReachesPartnersInBothDirections) {
  Log log;
  auto* x = new TProbe(nullptr, "X", &log);
  auto* y = new TProbe(nullptr, "Y", &log);
  auto* z = new TProbe(nullptr, "Z", &log);
  x->FreeNotification(y);
  x->FreeNotification(y);  // once only
  x->FreeNotification(z);
  log.clear();
  delete x;
  // Partners are told in reverse order of registration, and Y once despite being registered twice.
  EXPECT_EQ(log, (Log{"X freed", "Z -X", "Y -X"}));
  z->FreeNotification(y);
  z->RemoveFreeNotification(y);
  // The earlier link from z to y was withdrawn, so this one, made from the other side, is the sole
  // link left.
  y->FreeNotification(z);
  log.clear();
  delete y;  // z learns of it; deleting z afterwards must not touch y
  EXPECT_EQ(log, (Log{"Y freed", "Z -Y"}));
  delete z;
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner) {
  TComponent owner(nullptr);
  struct Case {
    const char* name;
    bool valid;
  };
  for (const Case& c : {Case{"Button1", true}, Case{"_x9", true}, Case{"", true}, Case{"1x", false},
                        Case{"a b", false}, Case{"a-b", false}, Case{"\xc3\xa9t\xc3\xa9", false}}) {
    // A new component for each name, freed at the end of the pass, so no name from one case can
    // clash with the next.
    auto* comp = new TComponent(&owner);
    if (c.valid) {
      EXPECT_NO_THROW(comp->SetName(c.name)) << c.name;
      EXPECT_EQ(comp->GetName(), c.name);
    } else {
      EXPECT_EQ(MessageOf<EComponentError>([&] { comp->SetName(c.name); }),
                "Component name \"" + String(c.name) + "\" is not a valid identifier");
      // A refused name leaves the old one, here still empty.
      EXPECT_EQ(comp->GetName(), "");
    }
    delete comp;
  }

  auto* edit = new TComponent(&owner);
  edit->SetName("Edit1");
  auto* other = new TComponent(&owner);
  other->SetName("Edit2");
  // Names are compared without regard to case, so EDIT1 clashes with Edit1.
  EXPECT_EQ(MessageOf<EComponentError>([&] { other->SetName("EDIT1"); }),
            "A component named EDIT1 already exists");
  EXPECT_EQ(other->GetName(), "Edit2");
  edit->SetName("EDIT1");  // its own name in another case
  EXPECT_EQ(owner.FindComponent("edit1"), edit);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  TComponent stray(nullptr);
  stray.SetName("Edit2");  // no owner: no clash
  EXPECT_EQ(MessageOf<EComponentError>([&] { owner.InsertComponent(&stray); }),
            "A component named Edit2 already exists");
  // The refused insert must leave stray ownerless. It lives on the stack, and an owner would later
  // try to delete it.
  EXPECT_EQ(stray.GetOwner(), nullptr);
  EXPECT_EQ(MessageOf<EListError>([&] { owner.GetComponent(2); }), "List index out of bounds (2)");
  EXPECT_EQ(owner.GetComponent(1), other);
}

// A reader that records what it was asked to read.
class TRecordingReader : public TReader {
 public:
  // Notes the pointer and reads nothing, so no stream is needed.
  void ReadData(TComponent* instance) override { read.push_back(instance); }
  std::vector<TComponent*> read;
};

TEST(Component, StateFlagsAndFormFileHooks) {
  TComponent root(nullptr);
  auto* child = new TComponent(&root);
  new TComponent(child);
  // With false as the second argument the flag stays on root; without it the change goes down to
  // grandchildren as well.
  root.SetDesigning(true, false);
  EXPECT_TRUE(root.IsDesigning());
  EXPECT_FALSE(child->IsDesigning());
  root.SetDesigning(true);
  EXPECT_TRUE(child->GetComponent(0)->IsDesigning());
  auto* late = new TComponent(&root);  // joins a designing owner
  EXPECT_TRUE(late->IsDesigning());
  root.SetDesigning(false);
  EXPECT_FALSE(child->GetComponent(0)->IsDesigning());

  root.SetLoading(true);
  EXPECT_TRUE(root.IsLoading());
  // Loaded is what ends the loading state.
  root.Loaded();
  EXPECT_FALSE(root.IsLoading());
  root.SetComponentStateFlag(csInline, true);
  EXPECT_EQ(root.GetComponentState(), TComponentState{csInline});

  TRecordingReader reader;
  child->ReadState(&reader);
  // ReadState hands the component itself to the reader, once.
  EXPECT_EQ(reader.read, std::vector<TComponent*>{child});
  EXPECT_EQ(root.GetChildParent(), &root);
  EXPECT_EQ(root.GetChildOwner(), nullptr);
  int visited = 0;
  root.GetChildren([&](TComponent*) { ++visited; }, &root);
  // The base visits nobody, although root owns two components: owning something does not make it a
  // child for the form file.
  EXPECT_EQ(visited, 0);
  TWriter writer;
  root.WriteState(&writer);  // the base writes nothing
  EXPECT_TRUE(Is<TComponent>(child));
  EXPECT_FALSE(Is<TComponent>(&reader));
  EXPECT_EQ(As<TPersistent>(child), child);
  EXPECT_EQ(child->ClassParent(), TPersistent::StaticClass());
}

}  // namespace
}  // namespace vcl::test
