// What the designer's inspector lists for a button, a panel, a label, the deck and its page:
// rows in the published table's order, their kinds, their values in the form file's text form,
// objects folded under their property.
#include <gtest/gtest.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/PropertyList.h>
#include <vcl/StdCtrls.h>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck::test {
namespace {

using namespace vcl;
using K = TPropertyKind;

std::vector<String> TopNames(const std::vector<TPropertyRow>& rows) {
  std::vector<String> names;
  for (const TPropertyRow& row : rows) names.push_back(row.Name);
  return names;
}

// Takes the names straight from the class's published table, in table order, giving Check a
// reference that needs no hand-kept list.
std::vector<String> TableNames(TObject* object) {
  std::vector<String> names;
  for (const TPropInfo& prop : GetPropList(object->ClassType())->Props) names.push_back(prop.Name);
  return names;
}

// A handler known by name only, as a form file read for design binds it.
void SetMethodName(TObject* object, const char* event, const char* name) {
  // The event must be a published property of the object's class, because the lookup result is
  // used at once.
  GetPropInfo(object, event)->SetMethodName(object, name);
}

// One row to look up: a dotted path reaches into a folded object, as in Font.Style. The value is
// the form file's text, while the display is what the inspector shows, and the two differ for
// strings, some colors and objects.
struct Expected {
  const char* path;
  K kind;
  const char* value;
  const char* display;  // nullptr: the same as the value
};

// Builds one small form whose components differ from their defaults in a few chosen properties, so
// the tables below can tell set values from untouched ones. The form owns the button, panel, label
// and deck, so deleting it is the whole cleanup.
class PropertyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    button = new TButton(form);
    button->SetName("Button1");
    button->SetParent(form);
    button->SetBounds(8, 16, 75, 25);
    // Covers three quoting cases at once: an apostrophe, a # that must stay literal, and a
    // two-byte UTF-8 character.
    button->SetCaption("It's #1 \xC3\xA9");
    button->GetFont()->SetStyle(TFontStyles{fsBold, fsItalic});
    button->SetCursor(crHandPoint);
    SetMethodName(button, "OnClick", "Button1Click");
    panel = new TPanel(form);
    panel->SetName("Panel1");
    panel->SetParent(form);
    panel->SetColor(0x00336699);
    label = new TLabel(form);
    label->SetName("Label1");
    // The label sits on the panel but is owned by the form, so its parent and its owner differ.
    label->SetParent(panel);
    label->SetFocusControl(button);
    // Reuses the button's handler name, so two events carry it and the choices for OnClick must
    // still list it once.
    SetMethodName(label, "OnDblClick", "Button1Click");
    deck = new TGroupDeck(form);
    deck->SetName("Deck1");
    deck->SetParent(form);
    deck->AddGroup();
    deck->AddGroup();
    deck->SetFlat(true);
    deck->GetGroup(1)->SetCaption("Second");
  }
  void TearDown() override { delete form; }

  // Compares the complete list of names and their order first, then only the rows given in the
  // table. A missing path ends this call before the null row is read, but the test goes on to its
  // next Check.
  void Check(TComponent* component, const std::vector<Expected>& expected) {
    const std::vector<TPropertyRow> rows = ListProperties(component, form);
    EXPECT_EQ(TopNames(rows), TableNames(component));
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.path);
      const TPropertyRow* row = FindPropertyRow(rows, e.path);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->Kind, e.kind);
      EXPECT_EQ(row->Value, e.value);
      EXPECT_EQ(row->Display, e.display != nullptr ? e.display : e.value);
    }
  }

  TForm* form = nullptr;
  TButton* button = nullptr;
  TPanel* panel = nullptr;
  TLabel* label = nullptr;
  TGroupDeck* deck = nullptr;
};

TEST_F(PropertyListTest, KindsAndValuesOfAButtonPanelLabelDeckAndPage) {
  // In the caption's value the apostrophe is doubled and the bytes C3 A9 become #233, the code
  // point 0xE9, outside the quotes; the display keeps the plain text. Font has an empty value
  // because its data is in the rows below it, and an event without a handler is empty too.
  Check(button, {
                    {"Name", K::String, "'Button1'", "Button1"},
                    {"Left", K::Integer, "8", nullptr},
                    {"Caption", K::String, "'It''s #1 '#233", "It's #1 \xC3\xA9"},
                    {"Cursor", K::Cursor, "crHandPoint", nullptr},
                    {"Default", K::Boolean, "False", nullptr},
                    {"ModalResult", K::Integer, "0", nullptr},
                    {"Font", K::Font, "", "(TFont)"},
                    {"Font.Style", K::Set, "[fsBold, fsItalic]", nullptr},
                    {"Font.Color", K::Color, "clWindowText", nullptr},
                    {"Font.Name", K::String, "'MS Sans Serif'", "MS Sans Serif"},
                    {"Font.Charset", K::Integer, "DEFAULT_CHARSET", nullptr},
                    {"Anchors", K::Set, "[akLeft, akTop]", nullptr},
                    {"Align", K::Enumeration, "alNone", nullptr},
                    {"OnClick", K::Event, "Button1Click", nullptr},
                    {"OnEnter", K::Event, "", nullptr},
                });
  // The value is decimal and the display hexadecimal: 0x336699 is 51 * 65536 + 102 * 256 + 153 =
  // 3368601.
  Check(panel, {
                   {"Color", K::Color, "3368601", "$00336699"},
                   {"BevelOuter", K::Enumeration, "bvRaised", nullptr},
               });
  Check(label, {
                   {"FocusControl", K::Component, "Button1", nullptr},
                   {"OnDblClick", K::Event, "Button1Click", nullptr},
               });
  Check(deck, {
                  {"Flat", K::Boolean, "True", nullptr},
                  {"HotTrackColor", K::Color, "clHighlight", nullptr},
                  {"GroupPosition", K::Enumeration, "tgVertical", nullptr},
                  {"GroupFont", K::Font, "", "(TFont)"},
                  {"GroupFont.Height", K::Integer, "-11", nullptr},
                  {"ActiveGroupIndex", K::Integer, "0", nullptr},
                  {"OnChangeActiveGroup", K::Event, "", nullptr},
              });
  Check(deck->GetGroup(1), {
                               {"Caption", K::String, "'Second'", "Second"},
                               {"Enabled", K::Boolean, "True", nullptr},
                           });
}

TEST_F(PropertyListTest, ChoicesOfEachKind) {
  const std::vector<TPropertyRow> rows = ListProperties(label, form);
  // The path must name a listed row, since its choices are read without a null check.
  auto choices = [&](const char* path) { return FindPropertyRow(rows, path)->Choices; };
  EXPECT_EQ(choices("Visible"), (std::vector<String>{"False", "True"}));
  EXPECT_EQ(choices("Alignment"), (std::vector<String>{"taLeftJustify", "taRightJustify", "taCenter"}));
  // A set offers its single members, not their combinations.
  EXPECT_EQ(choices("Font.Style"), (std::vector<String>{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
  // The references that fit: windowed controls only, so not the label itself.
  EXPECT_EQ(choices("FocusControl"), (std::vector<String>{"Button1", "Panel1", "Deck1"}));
  EXPECT_EQ(choices("OnClick"), (std::vector<String>{"Button1Click"}));
  const std::vector<String> colors = choices("Color");
  // Checks a lower bound and a few known names, so adding colors doesn't break the test.
  ASSERT_GE(colors.size(), 40u);
  EXPECT_EQ(colors.front(), "clBlack");
  EXPECT_NE(std::find(colors.begin(), colors.end(), "clBtnFace"), colors.end());
  EXPECT_NE(std::find(colors.begin(), colors.end(), "clNone"), colors.end());
  const std::vector<String> cursors = choices("Cursor");
  ASSERT_GE(cursors.size(), 15u);
  EXPECT_EQ(cursors.front(), "crDefault");
  EXPECT_NE(std::find(cursors.begin(), cursors.end(), "crHandPoint"), cursors.end());
  // The object row can't be edited as a whole; its nested rows can.
  EXPECT_TRUE(FindPropertyRow(rows, "Font")->ReadOnly);
  EXPECT_FALSE(FindPropertyRow(rows, "Font.Name")->ReadOnly);
}

TEST(PropertyText, InputBecomesTheTextFormACommandTakes) {
  // Sets only the kind, which is enough for text, number and reference input; a set also needs its
  // choices.
  auto row = [](K kind) {
    TPropertyRow r;
    r.Kind = kind;
    return r;
  };
  const TPropertyRow text = row(K::String), number = row(K::Integer), reference = row(K::Component);
  TPropertyRow set = row(K::Set);
  set.Choices = {"fsBold", "fsItalic", "fsUnderline"};
  // Text keeps its outer spaces, while numbers are trimmed and a blank reference becomes nil.
  // Control and non-ASCII characters leave the quotes as codes: a tab is #9, and E2 82 AC decodes
  // to U+20AC, hence #8364.
  const struct {
    const TPropertyRow& row;
    const char* typed;
    const char* value;
  } cases[] = {
      {text, " a 'quoted' word ", "' a ''quoted'' word '"},
      {text, "", "''"},
      {text, "tab\there", "'tab'#9'here'"},
      {text, "\xE2\x82\xAC 5", "#8364' 5'"},
      {text, "\xFF!", "#255'!'"},  // a stray byte stands for itself
      {number, " 42 ", "42"},
      {reference, "Button1", "Button1"},
      {reference, "  ", "nil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(PropertyValueFromInput(c.row, c.typed), c.value);
  }
  // The result follows the order and spelling of Choices, not of the input, and names match
  // regardless of case: FSBOLD comes second but is written first as fsBold.
  EXPECT_EQ(SetValueText(set, {"fsUnderline", "FSBOLD"}), "[fsBold, fsUnderline]");
  EXPECT_EQ(SetValueText(set, {}), "[]");
  // The way back from the text to names, where empty brackets give an empty list rather than one
  // empty name.
  EXPECT_EQ(SetValueNames("[fsBold, fsUnderline]"), (std::vector<String>{"fsBold", "fsUnderline"}));
  EXPECT_EQ(SetValueNames("[]"), std::vector<String>{});
}

}  // namespace
}  // namespace groupdeck::test
