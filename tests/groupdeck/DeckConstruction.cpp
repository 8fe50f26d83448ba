// A new deck: its defaults, its class metadata and the once-per-process page registration.
#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

// One row of a table that mixes numbers, booleans, enumeration values and colors. All are widened
// to Int64 so that one loop can compare them.
struct Expect {
  const char* what;
  Int64 actual;
  Int64 expected;
};

// The trace names the row that differs, and as EXPECT_EQ does not stop the test, one wrong default
// does not hide the rest.
void CheckAll(const std::vector<Expect>& cases) {
  for (const Expect& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(NewDeck, StartsWithTheDocumentedDefaults) {
  for (bool custom : {true, false}) {
    SCOPED_TRACE(custom ? "TCustomGroupDeck" : "TGroupDeck");
    TCustomGroupDeck* deck = custom ? new TCustomGroupDeck(nullptr) : new TGroupDeck(nullptr);
    const TControlStyle style = deck->GetControlStyle();
    // Two heights are checked because they differ: the stored one is 0, while GetGroupHeight
    // answers the height of the group font plus 4. The active index is -1 here, not 0, since there
    // is no group yet.
    CheckAll({
        {"Width", deck->GetWidth(), 150},
        {"Height", deck->GetHeight(), 300},
        {"Color", deck->GetColor(), clGray},
        {"HotTrack", deck->GetHotTrack(), true},
        {"HotTrackColor", deck->GetHotTrackColor(), static_cast<TColor>(0x8000000D)},
        {"Flat", deck->GetFlat(), false},
        {"GroupPosition", deck->GetGroupPosition(), tgVertical},
        {"GroupJustification", deck->GetGroupJustification(), tjLeftText},
        {"ScrollSpeed", deck->GetScrollSpeed(), 0},
        {"ActiveGroupIndex", deck->GetActiveGroupIndex(), -1},
        {"GroupCount", deck->GetGroupCount(), 0},
        {"PrevGroupIndex", TGroupDeckTesting::PrevGroupIndex(deck), -1},
        {"HotGroupIndex", deck->GetHotGroupIndex(), -1},
        {"MouseInside", TGroupDeckTesting::MouseInside(deck), false},
        {"SavedColor", deck->GetSavedColor(), 0},
        {"stored GroupHeight", TGroupDeckTesting::StoredGroupHeight(deck), 0},
        {"GroupHeight", deck->GetGroupHeight(), deck->GetFontHeight(deck->GetGroupFont()) + 4},
        {"BevelInner", deck->GetBevelInner(), bvNone},
        {"BevelOuter", deck->GetBevelOuter(), bvNone},
        {"BorderStyle", deck->GetBorderStyle(), bsNone},
        {"csSetCaption", style.Contains(csSetCaption), false},
        {"csAcceptsControls", style.Contains(csAcceptsControls), false},
        {"csClickEvents", style.Contains(csClickEvents), true},
        {"OnChangeActiveGroup", deck->GetOnChangeActiveGroup().Assigned(), false},
        {"OnMouseEnter", deck->GetOnMouseEnter().Assigned(), false},
        {"OnMouseLeave", deck->GetOnMouseLeave().Assigned(), false},
    });
    // A rectangle and a font do not fit an Int64 row, so they are compared on their own.
    EXPECT_EQ(TGroupDeckTesting::CachedPaintRect(deck), TRect{});
    TFont defaultFont;
    EXPECT_TRUE(deck->GetGroupFont()->Equals(defaultFont));
    delete deck;
  }
}

// Pins the plain numbers, 13 + 4 = 17. The table above takes its expected height from the same
// font measurement and would not notice if that changed.
TEST(NewDeck, DefaultFontGivesSeventeenPixelHeaders) {
  TGroupDeck deck(nullptr);
  EXPECT_EQ(deck.GetFontHeight(deck.GetGroupFont()), 13);
  EXPECT_EQ(deck.GetGroupHeight(), 17);
}

TEST(NewDeck, RegistersThePageClassOnlyAtTheFirstConstruction) {
  // An earlier test in the same process may already have built a deck. This makes sure that the
  // registration has happened, whichever test runs first.
  delete new TGroupDeck(nullptr);
  ASSERT_TRUE(PageClassRegistered());
  ASSERT_EQ(GetClass("TDeckPage"), TDeckPage::StaticClass());

  // Take the class out again: a later construction must not put it back.
  UnRegisterClass(TDeckPage::StaticClass());
  // Counted after the class is taken out, so that any registration by the next constructor would
  // show as a difference.
  const Integer additions = RegisteredClassAdditions();
  delete new TCustomGroupDeck(nullptr);
  EXPECT_EQ(GetClass("TDeckPage"), nullptr);
  EXPECT_EQ(RegisteredClassAdditions(), additions);
  EXPECT_TRUE(PageClassRegistered());
  // Later constructions will not register the class again, so it is put back here for the tests
  // that follow in this process.
  RegisterClass(TDeckPage::StaticClass());
}

TEST(ClassMetadata, NamesParentsAndFactories) {
  struct Case {
    TClass cls;
    const char* name;
    TClass parent;
  };
  for (const Case& c :
       {Case{TCustomGroupDeck::StaticClass(), "TCustomGroupDeck", TCustomPanel::StaticClass()},
        Case{TGroupDeck::StaticClass(), "TGroupDeck", TCustomGroupDeck::StaticClass()},
        Case{TDeckPage::StaticClass(), "TDeckPage", TCustomControl::StaticClass()}}) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.cls->Name, c.name);
    EXPECT_EQ(c.cls->Parent, c.parent);
    ASSERT_NE(c.cls->Create, nullptr);
    // Made without an owner, so the test has to delete it. Its ClassType shows that the factory
    // builds the class it belongs to and not the parent.
    TComponent* made = c.cls->Create(nullptr);
    EXPECT_EQ(made->ClassType(), c.cls);
    delete made;
  }
}

TEST(Enumerations, PublishTheirValueNames) {
  // The ordinals are also positions in the name lists below: tgVertical is 1 and second in its
  // list, tjRightText is 2 and third in its own.
  static_assert(sizeof(TGroupPosition) == 1 && sizeof(TGroupJustification) == 1);
  static_assert(tgHorizontal == 0 && tgVertical == 1 && tjLeftText == 0 && tjRightText == 2);
  EXPECT_EQ(TypeInfoGroupPosition()->Name, "TGroupPosition");
  EXPECT_EQ(TypeInfoGroupPosition()->EnumNames, (std::vector<String>{"tgHorizontal", "tgVertical"}));
  EXPECT_EQ(TypeInfoGroupJustification()->Name, "TGroupJustification");
  EXPECT_EQ(TypeInfoGroupJustification()->EnumNames,
            (std::vector<String>{"tjLeftText", "tjCenterText", "tjRightText"}));
}

}  // namespace
}  // namespace groupdeck::test
