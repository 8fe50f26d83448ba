// The published property tables of the deck and the page: positions, types, defaults and
// storage rules, and what they make the form writer write.
#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

// One expected table entry. defaultValue is compared only when hasDefault is true, so the 0 in a
// row without a default is filler, while in a row such as Locked it is a real expectation.
struct Row {
  Integer index;
  const char* name;
  bool hasDefault;
  Int64 defaultValue;
  bool storageTest;       // a "stored when ..." test is attached
  const TTypeInfo* type;  // checked when not null (the deck's own properties)
};

// The rows cover positions 9 to 46, right after the inherited nine. Each is matched by its index
// and not by its place in this list, so a property inserted in the middle shifts the index of
// every row behind it, and the total of 47 in the tests below grows as well.
std::vector<Row> DeckRows() {
  return {
      {9, "HotTrackColor", false, 0, false, TypeInfoColor()},
      {10, "HotTrack", false, 0, false, TypeInfoBoolean()},
      {11, "OnMouseEnter", false, 0, false, TypeInfoNotifyEvent()},
      {12, "OnMouseLeave", false, 0, false, TypeInfoNotifyEvent()},
      {13, "Flat", false, 0, false, TypeInfoBoolean()},
      {14, "GroupPosition", false, 0, false, TypeInfoGroupPosition()},
      {15, "GroupJustification", false, 0, false, TypeInfoGroupJustification()},
      {16, "Align", true, alNone, false, nullptr},
      {17, "Color", true, clBtnFace, true, nullptr},
      {18, "GroupHeight", false, 0, false, TypeInfoInteger()},
      {19, "GroupFont", false, 0, false, nullptr},
      {20, "ActiveGroupIndex", false, 0, false, TypeInfoInteger()},
      {21, "ScrollSpeed", false, 0, false, TypeInfoInteger()},
      {22, "OnChangeActiveGroup", false, 0, false, TypeInfoNotifyEvent()},
      {23, "BorderStyle", true, bsNone, false, nullptr},
      {24, "DragCursor", true, -12, false, nullptr},
      {25, "DragMode", true, dmManual, false, nullptr},
      {26, "Enabled", true, 1, true, nullptr},
      {27, "Ctl3D", false, 0, true, nullptr},
      {28, "Locked", true, 0, false, nullptr},
      {29, "ParentColor", true, 0, false, nullptr},
      {30, "ParentCtl3D", true, 1, false, nullptr},
      {31, "ParentShowHint", true, 1, false, nullptr},
      {32, "ShowHint", false, 0, true, nullptr},
      {33, "Visible", true, 1, true, nullptr},
      {34, "OnClick", false, 0, true, nullptr},
      {35, "OnDblClick", false, 0, false, nullptr},
      {36, "OnDragDrop", false, 0, false, nullptr},
      {37, "OnDragOver", false, 0, false, nullptr},
      {38, "OnEndDrag", false, 0, false, nullptr},
      {39, "OnEnter", false, 0, false, nullptr},
      {40, "OnExit", false, 0, false, nullptr},
      {41, "OnMouseDown", false, 0, false, nullptr},
      {42, "OnMouseMove", false, 0, false, nullptr},
      {43, "OnMouseUp", false, 0, false, nullptr},
      {44, "OnResize", false, 0, false, nullptr},
      {45, "OnStartDrag", false, 0, false, nullptr},
      {46, "KeyboardNavigation", true, 0, false, TypeInfoBoolean()},
  };
}

// Deck and page share these first nine entries in this order. The position in the array is the
// expected table index, so Width must stay at 4 and Height at 5, where the page test looks them up
// again.
const char* const kInherited[] = {"Name",   "Tag",    "Left", "Top",        "Width",
                                  "Height", "Cursor", "Hint", "HelpContext"};

// Compares a whole table with its rows. The ASSERT lines come first because the loops index into
// the list; when one fails it leaves only this helper, and the calling test goes on.
void CheckTable(const TPropList* list, const std::vector<Row>& rows, size_t size) {
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Props.size(), size);
  // An entry's Index must equal its position, since the rows below are looked up by position.
  for (size_t i = 0; i < list->Props.size(); ++i) EXPECT_EQ(list->Props[i].Index, static_cast<Integer>(i));
  for (Integer i = 0; i < 9; ++i) EXPECT_EQ(list->Props[static_cast<size_t>(i)].Name, kInherited[i]);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TPropInfo& p = list->Props.at(static_cast<size_t>(row.index));
    EXPECT_EQ(p.Name, row.name);
    EXPECT_EQ(p.HasDefault, row.hasDefault);
    if (row.hasDefault) {
      EXPECT_EQ(p.Default, row.defaultValue);
    }
    // Only the presence of a storage test is compared here, not its answer. What the tests decide
    // for a live deck is checked through IsStoredProp further down.
    EXPECT_EQ(static_cast<bool>(p.Stored), row.storageTest);
    EXPECT_FALSE(p.NeverStored);
    if (row.type != nullptr) {
      EXPECT_EQ(p.Type, row.type);
    }
  }
}

TEST(DeckProperties, CustomDeckPublishesItsThirtyEightAfterTheInheritedNine) {
  CheckTable(GetPropList(TCustomGroupDeck::StaticClass()), DeckRows(), 47);
  // The GroupFont row has a null type, so CheckTable skips it. The kind and the class behind it
  // are checked here instead.
  const TPropInfo* font = GetPropList(TCustomGroupDeck::StaticClass())->Find("GroupFont");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Type->Kind, tkClass);
  EXPECT_EQ(font->Type->ClassRef, TFont::StaticClass());
}

TEST(DeckProperties, GroupDeckRepublishesTheSameTable) {
  CheckTable(GetPropList(TGroupDeck::StaticClass()), DeckRows(), 47);
  const TPropList* custom = GetPropList(TCustomGroupDeck::StaticClass());
  const TPropList* deck = GetPropList(TGroupDeck::StaticClass());
  // The descendant has a table object of its own, with equal contents. The loop compares the type
  // pointers of all 47 entries, including those whose row leaves the type unchecked.
  EXPECT_NE(custom, deck);
  for (size_t i = 0; i < custom->Props.size(); ++i) {
    EXPECT_EQ(deck->Props[i].Name, custom->Props[i].Name);
    EXPECT_EQ(deck->Props[i].Type, custom->Props[i].Type);
  }
}

TEST(DeckProperties, WhatAFreshDeckWrites) {
  TGroupDeck deck(nullptr);
  const TPropList* list = GetPropList(TGroupDeck::StaticClass());
  // Asks the same question as the writer: would this property of this deck go into the file? Find
  // is dereferenced at once, so the name must be in the table.
  auto stored = [&](const char* name) { return IsStoredProp(&deck, *list->Find(name)); };
  // Left at its initial clGray, the colour differs from its storage default and is written.
  EXPECT_TRUE(stored("Color"));
  // These three have no default in the table, so there is no value at which they are left out. A
  // deck without pages writes ActiveGroupIndex = -1, for example.
  EXPECT_TRUE(stored("HotTrack"));
  EXPECT_TRUE(stored("ScrollSpeed"));
  EXPECT_TRUE(stored("ActiveGroupIndex"));
  // Align and BorderStyle still hold the defaults of their rows, alNone and bsNone, and an event
  // without a handler has nothing to write.
  EXPECT_FALSE(stored("Align"));
  EXPECT_FALSE(stored("BorderStyle"));
  EXPECT_FALSE(stored("OnChangeActiveGroup"));
  // The effective thickness is what goes into the file, also while it is automatic.
  EXPECT_EQ(list->Find("GroupHeight")->GetOrd(&deck), deck.GetGroupHeight());
  // The pointers are compared: the table hands out the deck's own font object, not a copy.
  EXPECT_EQ(GetObjectProp(&deck, "GroupFont"), deck.GetGroupFont());

  // clBtnFace is the default in row 17, so setting it takes Color out of the file.
  deck.SetColor(clBtnFace);
  EXPECT_FALSE(stored("Color"));
  deck.SetOnChangeActiveGroup(TNotifyEvent([](TObject*) {}));
  EXPECT_TRUE(stored("OnChangeActiveGroup"));
}

TEST(DeckProperties, SettersRunThroughTheTable) {
  TGroupDeck deck(nullptr);
  SetOrdProp(&deck, "GroupPosition", tgHorizontal);
  SetOrdProp(&deck, "ScrollSpeed", 7);
  SetOrdProp(&deck, "GroupHeight", 23);
  EXPECT_EQ(deck.GetGroupPosition(), tgHorizontal);
  EXPECT_EQ(deck.GetScrollSpeed(), 7);
  // Reads the stored field, because GetGroupHeight returns the effective thickness, which also has
  // a value when none was set.
  EXPECT_EQ(TGroupDeckTesting::StoredGroupHeight(&deck), 23);
  EXPECT_EQ(GetOrdProp(&deck, "HotTrackColor"), static_cast<Int64>(clHighlight));
}

TEST(PageProperties, SizeTabOrderAndVisibilityAreNeverWritten) {
  const TPropList* list = GetPropList(TDeckPage::StaticClass());
  ASSERT_NE(list, nullptr);
  // Nine inherited entries plus Caption, TabOrder, Visible and Enabled at 9 to 12. Width and
  // Height keep their inherited positions and only change their storage rule to never.
  ASSERT_EQ(list->Props.size(), 13u);
  for (Integer i = 0; i < 9; ++i) EXPECT_EQ(list->Props[static_cast<size_t>(i)].Name, kInherited[i]);
  struct PageRow {
    Integer index;
    const char* name;
    bool never;
    bool storageTest;
  };
  for (const PageRow& row : {PageRow{4, "Width", true, false}, PageRow{5, "Height", true, false},
                             PageRow{9, "Caption", false, true}, PageRow{10, "TabOrder", true, false},
                             PageRow{11, "Visible", true, false}, PageRow{12, "Enabled", false, false}}) {
    SCOPED_TRACE(row.name);
    const TPropInfo& p = list->Props.at(static_cast<size_t>(row.index));
    EXPECT_EQ(p.Name, row.name);
    EXPECT_EQ(p.Index, row.index);
    EXPECT_EQ(p.NeverStored, row.never);
    EXPECT_EQ(static_cast<bool>(p.Stored), row.storageTest);
  }
  // Without a default there is no value that suppresses Enabled, so both True and False are
  // written.
  EXPECT_FALSE(list->Props[12].HasDefault);
  EXPECT_EQ(list->Props[12].Type, TypeInfoBoolean());
}

TEST(PageProperties, CaptionWhenNotEmptyAndEnabledAlways) {
  TDeckPage page(nullptr);
  const TPropList* list = GetPropList(TDeckPage::StaticClass());
  auto stored = [&](const char* name) { return IsStoredProp(&page, *list->Find(name)); };
  EXPECT_FALSE(stored("Caption"));
  EXPECT_TRUE(stored("Enabled"));
  EXPECT_FALSE(stored("Width"));
  EXPECT_FALSE(stored("Visible"));
  // Caption goes from left out to written once it has text, while Enabled was written as True
  // before and is still written as False after the change.
  page.SetCaption("Orders");
  page.SetEnabled(false);
  EXPECT_TRUE(stored("Caption"));
  EXPECT_TRUE(stored("Enabled"));
  EXPECT_EQ(GetStrProp(&page, "Caption"), "Orders");
  EXPECT_EQ(GetOrdProp(&page, "Enabled"), 0);
}

}  // namespace
}  // namespace groupdeck::test
