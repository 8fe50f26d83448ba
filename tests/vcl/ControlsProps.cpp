// Published properties of the control classes: the inherited positions, defaults and storage
// rules, and the accessors behind them.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

TEST(ControlPropsTest, TControlPublishesPositionsZeroToEight) {
  const TPropList* list = GetPropList(TControl::StaticClass());
  ASSERT_NE(list, nullptr);
  std::vector<std::string> names;
  for (const TPropInfo& p : list->Props) names.push_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor",
                                             "Hint", "HelpContext"}));
  // Index must equal the place in the list, so an entry inserted in the middle has to renumber
  // those after it.
  for (size_t i = 0; i < list->Props.size(); ++i) EXPECT_EQ(list->Props[i].Index, static_cast<Integer>(i));
}

// One row of the table below. The value counts only when hasDefault is true; rows without a
// default carry 0 as a filler.
struct DefaultCase {
  const char* name;
  bool hasDefault;
  Int64 value;
  const char* type;
};

class ControlPropDefault : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ControlPropDefault, CarriesTheClassicDefault) {
  const DefaultCase& c = GetParam();
  // The position comes from the caller, not from the name. 30 is arbitrary and only has to come
  // back in Index.
  TPropInfo p = ControlProp(c.name, 30);
  EXPECT_EQ(p.Name, c.name);
  EXPECT_EQ(p.Index, 30);
  EXPECT_EQ(p.HasDefault, c.hasDefault);
  if (c.hasDefault) {
    EXPECT_EQ(p.Default, c.value);
  }
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(p.Type, nullptr);
  EXPECT_EQ(p.Type->Name, c.type);
}

// Defaults are compared as ordinals, so Boolean rows use 0 and 1 and enumeration rows the constant
// itself. ParentColor is off by default here while ParentFont is on.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlPropDefault,
    ::testing::Values(
        DefaultCase{"Tag", true, 0, "Integer"}, DefaultCase{"Left", false, 0, "Integer"},
        DefaultCase{"Cursor", true, crDefault, "TCursor"}, DefaultCase{"Align", true, alNone, "TAlign"},
        DefaultCase{"Color", true, clWindow, "TColor"}, DefaultCase{"DragCursor", true, crDrag, "TCursor"},
        DefaultCase{"DragMode", true, dmManual, "TDragMode"}, DefaultCase{"Enabled", true, 1, "Boolean"},
        DefaultCase{"ParentColor", true, 0, "Boolean"}, DefaultCase{"ParentCtl3D", true, 1, "Boolean"},
        DefaultCase{"ParentFont", true, 1, "Boolean"}, DefaultCase{"TabOrder", true, -1, "TTabOrder"},
        DefaultCase{"TabStop", true, 0, "Boolean"}, DefaultCase{"Visible", true, 1, "Boolean"},
        DefaultCase{"OnMouseDown", false, 0, "TMouseEvent"}, DefaultCase{"OnClick", false, 0, "TNotifyEvent"},
        DefaultCase{"BorderStyle", true, bsNone, "TBorderStyle"},
        DefaultCase{"BevelOuter", true, bvRaised, "TBevelCut"},
        DefaultCase{"BevelInner", true, bvNone, "TBevelCut"}, DefaultCase{"BevelWidth", true, 1, "Integer"},
        DefaultCase{"BorderWidth", true, 0, "Integer"}, DefaultCase{"Locked", true, 0, "Boolean"}));

TEST(ControlPropsTest, AnUnknownNameRaises) { EXPECT_THROW(ControlProp("Colour", 9), EPropertyError); }

TEST(ControlPropsTest, StorageTestsFollowTheControl) {
  TPanel panel(nullptr);
  TPropInfo color = ControlProp("Color", 9);
  TPropInfo hint = ControlProp("Hint", 10);
  TPropInfo onClick = ControlProp("OnClick", 11);
  EXPECT_TRUE(color.Stored(&panel));  // a panel does not take its parent's colour
  // Once the colour follows the parent, it is no longer stored. The same descriptor gives the new
  // answer, so the test is made on the control at each call and not remembered.
  panel.SetParentColor(true);
  EXPECT_FALSE(color.Stored(&panel));
  EXPECT_FALSE(hint.Stored(&panel));
  panel.SetHint("tip");
  EXPECT_TRUE(hint.Stored(&panel));
  EXPECT_FALSE(onClick.Stored(&panel));
  // An empty handler is enough: what counts is that one is assigned, not what it does.
  panel.SetOnClick([](TObject*) {});
  EXPECT_TRUE(onClick.Stored(&panel));
  EXPECT_TRUE(ControlProp("Name", 0).NeverStored);
}

TEST(ControlPropsTest, AccessorsReachTheControl) {
  TPanel panel(nullptr);
  TPropInfo width = ControlProp("Width", 4);
  TPropInfo border = ControlProp("BorderStyle", 23);
  TPropInfo caption = ControlProp("Caption", 9);
  width.SetOrd(&panel, 77);
  border.SetOrd(&panel, bsSingle);
  caption.SetStr(&panel, "Hello");
  EXPECT_EQ(panel.GetWidth(), 77);
  EXPECT_EQ(panel.GetBorderStyle(), bsSingle);
  // 77 went in through the descriptor, was read from the panel directly and now comes back through
  // the descriptor, so both directions reach the same field.
  EXPECT_EQ(width.GetOrd(&panel), 77);
  EXPECT_EQ(caption.GetStr(&panel), "Hello");
  // Compares pointers: the accessor returns the control's own font object, not a copy.
  EXPECT_EQ(ControlProp("Font", 12).GetObject(&panel), panel.GetFont());
}

TEST(ControlPropsTest, APropertyOfAnotherClassRaisesInsteadOfMisreading) {
  TLabel label(nullptr);
  // ControlProp accepts both names, as the tests above show, so the error comes from GetOrd, which
  // must check the object's class before it reads a member that a label lacks.
  EXPECT_THROW(ControlProp("BorderStyle", 23).GetOrd(&label), EPropertyError);
  EXPECT_THROW(ControlProp("TabOrder", 10).GetOrd(&label), EPropertyError);
}

TEST(ControlPropsTest, ThePanelTableStartsAfterTheControls) {
  TPanel panel(nullptr);
  const TPropList* list = GetPropList(TPanel::StaticClass());
  ASSERT_NE(list, nullptr);
  // Keeps the loop below, which reads the first 11 entries, inside the list, and requires at least
  // one more property after them.
  ASSERT_GT(list->Props.size(), 11u);
  // The control's positions 0 to 8, with AlignWithMargins and Margins where the class library
  // writes them: before Left and after HelpContext.
  std::vector<std::string> head;
  for (size_t i = 0; i < 11; ++i) head.push_back(list->Props[i].Name);
  EXPECT_EQ(head, (std::vector<std::string>{"Name", "Tag", "AlignWithMargins", "Left", "Top", "Width",
                                            "Height", "Cursor", "Hint", "HelpContext", "Margins"}));
  // A class may replace the general default: ControlProp gives Color clWindow, while the panel's
  // table has clBtnFace.
  const TPropInfo* color = list->Find("Color");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->Default, clBtnFace);
  // Read before anything is set, so this is the constructor's value seen through the lookup by
  // name. The write that follows must show in the ordinary getter.
  EXPECT_EQ(GetOrdProp(&panel, "BevelOuter"), bvRaised);
  SetOrdProp(&panel, "BevelWidth", 3);
  EXPECT_EQ(panel.GetBevelWidth(), 3);
}

// Colour and bevels here have to agree with the defaults in the property tables above. Changing
// only one side would leave a fresh panel differing from its declared defaults.
TEST(ControlPropsTest, ANewPanelHasTheClassicDefaults) {
  TPanel panel(nullptr);
  EXPECT_EQ(panel.GetWidth(), 185);
  EXPECT_EQ(panel.GetHeight(), 41);
  EXPECT_EQ(panel.GetColor(), clBtnFace);
  EXPECT_FALSE(panel.GetParentColor());
  EXPECT_EQ(panel.GetBevelOuter(), bvRaised);
  EXPECT_EQ(panel.GetBevelInner(), bvNone);
  EXPECT_EQ(panel.GetAlignment(), taCenter);
  // Compares the whole set, so an extra style fails as surely as a missing one.
  EXPECT_EQ(panel.GetControlStyle(), (TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents,
                                                    csSetCaption, csOpaque, csDoubleClicks}));
}

}  // namespace
}  // namespace vcl::ctltest
