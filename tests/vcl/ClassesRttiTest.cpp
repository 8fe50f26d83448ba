// The run-time type layer: class metadata and the class registry, published-property tables and
// their storage rules, sets and closures.
#include <gtest/gtest.h>

#include "ClassesFixture.h"
#include "vcl/Classes.h"

namespace vcl::test {
namespace {

// The order matters: ModeType lists the names by ordinal, so mdOff is 0, mdOn 1 and mdAuto 2.
enum TMode { mdOff, mdOn, mdAuto };
// The ordinal is the bit number in the set: {flA, flC} has bits 1 and 4, which makes 5.
enum TFlag { flA, flB, flC };
using TFlags = Set<TFlag>;

// A class that publishes one property of each kind.
class TRttiHost : public TComponent {
  VCL_DECLARE_CLASS(TRttiHost, TComponent)
 public:
  using TComponent::TComponent;
  Integer GetCount() const { return FCount; }
  void SetCount(Integer v) { FCount = v; }
  TMode GetMode() const { return FMode; }
  void SetMode(TMode v) { FMode = v; }
  TFlags GetFlags() const { return FFlags; }
  void SetFlags(TFlags v) { FFlags = v; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  String GetCaption() const { return FCaption; }
  void SetCaption(const String& v) { FCaption = v; }
  TComponent* GetBuddy() const { return FBuddy; }
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& v) { FOnChange = v; }
  // Read by the storage condition of Caption in HostProps; public so that a test can switch it.
  bool captionStored = true;
  // Set directly by the tests, because Buddy is published without a setter.
  TComponent* FBuddy = nullptr;

 private:
  // The starting values of Count, Mode and Visible equal the defaults declared in HostProps, which
  // is why a fresh host has nothing to store for them. Changing one here without the other breaks
  // StorageRules.
  Integer FCount = 0;
  TMode FMode = mdOn;
  TFlags FFlags;
  bool FVisible = true;
  String FCaption;
  TNotifyEvent FOnChange;
};

// May be called repeatedly: a type of the same name and kind is made once, so each call returns
// the same pointer.
const TTypeInfo* ModeType() { return MakeEnumType("TMode", {"mdOff", "mdOn", "mdAuto"}); }

// Built on the first call and kept for the life of the process, so the returned pointer stays
// valid. Index 3 is left free on purpose of the merge test: the derived class puts Width there.
const TPropList* HostProps() {
  static const TPropList list = MakePropList(
      nullptr,
      {
          OrdProp("Count", 0, TypeInfoInteger(), &TRttiHost::GetCount, &TRttiHost::SetCount).WithDefault(0),
          OrdProp("Mode", 1, ModeType(), &TRttiHost::GetMode, &TRttiHost::SetMode).WithDefault(mdOn),
          OrdProp("Flags", 2, MakeSetType("TFlags", {"flA", "flB", "flC"}), &TRttiHost::GetFlags,
                  &TRttiHost::SetFlags),
          StrProp("Caption", 4, &TRttiHost::GetCaption, &TRttiHost::SetCaption).StoredWhen([](TObject* o) {
            // The cast is unchecked. It holds because this table serves TRttiHost and its
            // descendants alone.
            return static_cast<TRttiHost*>(o)->captionStored;
          }),
          ObjectProp("Buddy", 5, MakeClassType("TComponent", TComponent::StaticClass()),
                     &TRttiHost::GetBuddy),
          EventProp("OnChange", 6, TypeInfoNotifyEvent(), &TRttiHost::GetOnChange, &TRttiHost::SetOnChange),
          OrdProp("Visible", 7, TypeInfoBoolean(), &TRttiHost::GetVisible, &TRttiHost::SetVisible)
              .WithDefault(true)
              .StoredNever(),
      });
  return &list;
}
// The factory is what lets the registry test create a host from its class record; the other
// classes here pass nullptr in its place.
VCL_DEFINE_CLASS(TRttiHost, TComponent, ComponentFactory<TRttiHost>, HostProps)

// Redeclares Mode with another default, adds a read-only Width between Flags and Caption and a
// Tag at the end.
class TRttiDerived : public TRttiHost {
  VCL_DECLARE_CLASS(TRttiDerived, TRttiHost)
 public:
  using TRttiHost::TRttiHost;
  Integer GetWidth() const { return 5; }
};

// Read-only: no setter.
TPropInfo WidthProp() {
  TPropInfo p;
  p.Name = "Width";
  // Falls between Flags at 2 and Caption at 4, which decides where the merge inserts it.
  p.Index = 3;
  p.Type = TypeInfoInteger();
  // With a getter and no setter assigned, reading by name works and SetOrdProp raises the
  // read-only error. The value is widened to Int64, the common form in which ordinals travel.
  p.GetOrd = [](TObject* o) { return static_cast<Int64>(static_cast<TRttiDerived*>(o)->GetWidth()); };
  return p;
}

// Calling HostProps first makes sure the parent's table exists before it is merged. The entries
// stand out of index order deliberately, Tag at 8 coming first, and "mode" differs from the
// parent's "Mode" in case, so the merge must sort by index and match names regardless of case.
const TPropList* DerivedProps() {
  static const TPropList list = MakePropList(
      HostProps(),
      {
          OrdProp("Tag", 8, TypeInfoInteger(), &TComponent::GetTag, &TComponent::SetTag),
          OrdProp("mode", 1, ModeType(), &TRttiHost::GetMode, &TRttiHost::SetMode).WithDefault(mdAuto),
          WidthProp(),
      });
  return &list;
}
VCL_DEFINE_CLASS(TRttiDerived, TRttiHost, nullptr, DerivedProps)

// Publishes nothing of its own: its table is its parent's.
class TRttiPlain : public TRttiDerived {
  VCL_DECLARE_CLASS(TRttiPlain, TRttiDerived)
 public:
  using TRttiDerived::TRttiDerived;
};
// With no table function, GetPropList returns the very table of TRttiDerived, not a copy.
VCL_DEFINE_CLASS(TRttiPlain, TRttiDerived, nullptr, nullptr)

// Two classes of one name, for the registry's clash rule.
namespace first {
// Shares its bare name with the class in the other namespace; the registry compares that name and
// so sees a clash.
class TTwin : public TComponent {
  VCL_DECLARE_CLASS(TTwin, TComponent)
};
VCL_DEFINE_CLASS(TTwin, TComponent, nullptr, nullptr)
}  // namespace first
namespace second {
class TTwin : public TComponent {
  VCL_DECLARE_CLASS(TTwin, TComponent)
};
VCL_DEFINE_CLASS(TTwin, TComponent, nullptr, nullptr)
}  // namespace second

TEST(ClassMetadata, NamesParentsAndInheritance) {
  EXPECT_STREQ(TObject::StaticClass()->Name, "TObject");
  EXPECT_EQ(TObject::StaticClass()->Parent, nullptr);
  EXPECT_EQ(TComponent::StaticClass()->Parent, TPersistent::StaticClass());
  EXPECT_EQ(TReader::StaticClass()->Parent, TObject::StaticClass());
  TRttiPlain plain(nullptr);
  EXPECT_EQ(plain.ClassName(), "TRttiPlain");
  EXPECT_EQ(plain.ClassParent(), TRttiDerived::StaticClass());
  EXPECT_TRUE(plain.InheritsFrom(TComponent::StaticClass()));
  // A class counts as inheriting from itself.
  EXPECT_TRUE(ClassInheritsFrom(TRttiPlain::StaticClass(), TRttiPlain::StaticClass()));
  EXPECT_FALSE(ClassInheritsFrom(TComponent::StaticClass(), TRttiHost::StaticClass()));
  // A null class inherits from nothing, and asking is allowed.
  EXPECT_FALSE(ClassInheritsFrom(nullptr, TObject::StaticClass()));
  EXPECT_EQ(As<TRttiDerived>(static_cast<TObject*>(&plain)), &plain);
  // As gives null for an unrelated class instead of raising.
  EXPECT_EQ(As<TList>(static_cast<TObject*>(&plain)), nullptr);
}

TEST(ClassRegistry, LookupIsCaseInsensitiveAndRegistrationIdempotent) {
  TClass host = TRttiHost::StaticClass();
  // The counter belongs to the whole process, so the test compares against its present value and
  // not against zero.
  const Integer before = RegisteredClassAdditions();
  RegisterClasses({host, TRttiDerived::StaticClass()});
  RegisterClass(host);
  // Three registrations, two additions: the second one of host finds the same class already there
  // and changes nothing.
  EXPECT_EQ(RegisteredClassAdditions(), before + 2);
  EXPECT_EQ(GetClass("trttihost"), host);
  EXPECT_EQ(FindClass("TRTTIDERIVED"), TRttiDerived::StaticClass());
  TComponent* made = FindClass("TRttiHost")->Create(nullptr);
  EXPECT_EQ(made->ClassType(), host);
  delete made;

  // Removing classes does not lower the counter. After two additions, two removals and one new
  // registration it stands at before + 3, not before + 1.
  UnRegisterClass(host);
  UnRegisterClass(TRttiDerived::StaticClass());
  EXPECT_EQ(GetClass("TRttiHost"), nullptr);
  // GetClass answers null for an unknown name, whereas FindClass raises, so its result can be used
  // without a check.
  EXPECT_EQ(MessageOf<EClassNotFound>([] { FindClass("TRttiHost"); }), "Class TRttiHost not found");
  RegisterClass(host);  // back again: a new addition
  EXPECT_EQ(RegisteredClassAdditions(), before + 3);
  UnRegisterClass(host);

  RegisterClass(first::TTwin::StaticClass());
  EXPECT_EQ(MessageOf<EFilerError>([] { RegisterClass(second::TTwin::StaticClass()); }),
            "A class named TTwin already exists");
  // The refused registration leaves the first class in place. It is then taken out so that the
  // registry holds no leftovers for other tests.
  EXPECT_EQ(GetClass("TTwin"), first::TTwin::StaticClass());
  UnRegisterClass(first::TTwin::StaticClass());
}

TEST(TypeInfo, BuiltInsAndNamedTypesLiveOnce) {
  EXPECT_EQ(TypeInfoInteger()->Kind, tkInteger);
  EXPECT_EQ(TypeInfoInteger()->MinValue, INT32_MIN);
  EXPECT_EQ(TypeInfoInteger()->MaxValue, INT32_MAX);
  EXPECT_EQ(TypeInfoBoolean()->Kind, tkEnumeration);
  EXPECT_EQ(TypeInfoBoolean()->EnumNames, (std::vector<String>{"False", "True"}));
  EXPECT_EQ(TypeInfoString()->Kind, tkString);
  EXPECT_EQ(TypeInfoNotifyEvent()->Kind, tkMethod);
  EXPECT_EQ(TypeInfoNotifyEvent()->Name, "TNotifyEvent");
  // Looking the type up by name returns the built-in record itself, so types can be compared by
  // pointer.
  EXPECT_EQ(MakeMethodType("TNotifyEvent"), TypeInfoNotifyEvent());
  EXPECT_EQ(ModeType(), ModeType());
  // Three names give ordinals 0 to 2.
  EXPECT_EQ(ModeType()->MaxValue, 2);
  EXPECT_NE(MakeSetType("TMode", {"mdOff"}), ModeType());  // another kind, another type
  EXPECT_EQ(MakeIntType("TRttiColor", {}, 0, 255), MakeIntType("TRttiColor", {}, 0, 255));
  EXPECT_EQ(MakeClassType("TList", TList::StaticClass())->ClassRef, TList::StaticClass());
  EXPECT_EQ(GetEnumName(ModeType(), 2), "mdAuto");
  // An ordinal beyond the last name yields an empty string, and an unknown name yields -1; neither
  // raises.
  EXPECT_EQ(GetEnumName(ModeType(), 3), "");
  EXPECT_EQ(GetEnumValue(ModeType(), "MDON"), 1);
  EXPECT_EQ(GetEnumValue(ModeType(), "mdNone"), -1);
}

TEST(PropertyTables, MergeReplacesInPlaceAndInsertsByIndex) {
  std::vector<String> names;
  for (const TPropInfo& p : GetPropList(TRttiDerived::StaticClass())->Props) names.push_back(p.Name);
  // "mode" takes over the parent's second place along with its own spelling, Width goes in by
  // index, and Tag with index 8 follows Visible with 7.
  EXPECT_EQ(names, (std::vector<String>{"Count", "mode", "Flags", "Width", "Caption", "Buddy", "OnChange",
                                        "Visible", "Tag"}));
  const TPropInfo* mode = GetPropList(TRttiDerived::StaticClass())->Find("MODE");
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Default, mdAuto);
  EXPECT_EQ(GetPropList(TRttiHost::StaticClass())->Find("Mode")->Default, mdOn);  // the parent keeps its own
  EXPECT_EQ(GetPropList(TRttiPlain::StaticClass()), GetPropList(TRttiDerived::StaticClass()));
  // A class without published properties has no table at all, so callers must be ready for null.
  EXPECT_EQ(GetPropList(TComponent::StaticClass()), nullptr);
  EXPECT_EQ(GetPropList(nullptr), nullptr);
}

TEST(PropertyTables, StorageRules) {
  TRttiHost host(nullptr);
  const TPropList* list = GetPropList(TRttiHost::StaticClass());
  // Dereferences what Find returns, so it must be given names that are in the table.
  auto stored = [&](const char* name) { return IsStoredProp(&host, *list->Find(name)); };
  struct Case {
    const char* name;
    bool fresh;
  };
  // Fresh: ordinals at their defaults are not written, one without a default (Flags) is; the
  // empty caption is (strings are written unless a test says no); objects are; an unassigned event
  // is not; a never-stored property never is.
  for (const Case& c : {Case{"Count", false}, Case{"Mode", false}, Case{"Flags", true}, Case{"Caption", true},
                        Case{"Buddy", true}, Case{"OnChange", false}, Case{"Visible", false}}) {
    EXPECT_EQ(stored(c.name), c.fresh) << c.name;
  }
  host.SetCount(3);
  host.SetMode(mdOff);
  // Now differs from its default of true, yet stays unwritten: StoredNever outranks the
  // comparison.
  host.SetVisible(false);
  host.captionStored = false;
  host.SetOnChange(TNotifyEvent([](TObject*) {}));
  EXPECT_TRUE(stored("Count"));
  EXPECT_TRUE(stored("Mode"));
  EXPECT_FALSE(stored("Visible"));
  EXPECT_FALSE(stored("Caption"));
  EXPECT_TRUE(stored("OnChange"));
}

TEST(PropertyTables, AccessorsByName) {
  TRttiDerived obj(nullptr);
  TComponent buddy(nullptr);
  obj.FBuddy = &buddy;
  SetOrdProp(&obj, "count", 9);
  // Sets pass through the ordinal accessors as their bits, here 5.
  SetOrdProp(&obj, "Flags", TFlags{flA, flC}.Bits());
  SetStrProp(&obj, "Caption", "Hello");
  EXPECT_EQ(obj.GetCount(), 9);
  EXPECT_EQ(obj.GetFlags(), (TFlags{flA, flC}));
  EXPECT_EQ(GetOrdProp(&obj, "Flags"), 5);
  EXPECT_EQ(GetStrProp(&obj, "CAPTION"), "Hello");
  EXPECT_EQ(GetObjectProp(&obj, "Buddy"), &buddy);
  EXPECT_EQ(GetOrdProp(&obj, "Width"), 5);
  // GetPropInfo reports a missing property with null; the typed accessors below turn the same case
  // into an error that names it.
  EXPECT_EQ(GetPropInfo(&obj, "Nope"), nullptr);
  EXPECT_EQ(GetPropInfo(&buddy, "Count"), nullptr);
  EXPECT_EQ(MessageOf<EPropertyError>([&] { GetOrdProp(&obj, "Nope"); }), "Unknown property: Nope");
  EXPECT_EQ(MessageOf<EPropertyError>([&] { GetObjectProp(&buddy, "Buddy"); }), "Unknown property: Buddy");
  EXPECT_EQ(MessageOf<EPropertyError>([&] { SetOrdProp(&obj, "Width", 1); }), "Property Width is read-only");
  // Count exists but is an ordinal, so it has no string setter and the error is the read-only one.
  // GetObjectProp on it likewise finds no object getter and calls it write-only.
  EXPECT_EQ(MessageOf<EPropertyError>([&] { SetStrProp(&obj, "Count", "1"); }),
            "Property Count is read-only");
  EXPECT_EQ(MessageOf<EPropertyError>([&] { GetObjectProp(&obj, "Count"); }), "Property Count is write-only");
}

// ---- Set<> and TClosure -----------------------------------------------------------------------

TEST(SetAndClosure, Basics) {
  TFlags s{flA};
  s += flC;
  EXPECT_TRUE(s.Contains(flC));
  EXPECT_FALSE(s.Contains(flB));
  EXPECT_EQ(s.Bits(), 5u);
  // s holds flA and flC here. The binary operators return new sets: difference, then intersection,
  // then union. The last one still sees both flags and adds 2 to 5.
  EXPECT_EQ(s - flA, TFlags{flC});
  EXPECT_EQ(s * (TFlags{flB, flC}), TFlags{flC});
  EXPECT_EQ((s + TFlags{flB}).Bits(), 7u);
  // Exclude changes the set itself and returns it, so calls can be chained.
  s.Exclude(flA).Exclude(flC);
  EXPECT_TRUE(s.Empty());
  EXPECT_EQ(FromOrd<TFlags>(ToOrd(TFlags{flB})), TFlags{flB});

  TNotifyEvent none;
  EXPECT_FALSE(none.Assigned());
  none(nullptr);  // calling an unassigned closure does nothing
  TObject* seen = nullptr;
  TNotifyEvent lambda([&](TObject* sender) { seen = sender; });
  TComponent sender(nullptr);
  lambda(&sender);
  EXPECT_TRUE(static_cast<bool>(lambda));
  EXPECT_EQ(seen, &sender);

  struct Counter {
    int clicks = 0;
    void Click(TObject*) { ++clicks; }
  } counter;
  // Binds an object, one of its methods and a name. The closure calls the original counter, not a
  // copy, as the count of 2 shows, so counter must outlive it.
  TNotifyEvent method(&counter, &Counter::Click, "ButtonClick");
  method(nullptr);
  method(nullptr);
  EXPECT_EQ(counter.clicks, 2);
  EXPECT_EQ(method.Data(), &counter);
  EXPECT_EQ(method.MethodName(), "ButtonClick");
  // A closure built from nullptr counts as unassigned, like a default one.
  EXPECT_EQ(TNotifyEvent(nullptr).Assigned(), false);
}

}  // namespace
}  // namespace vcl::test
