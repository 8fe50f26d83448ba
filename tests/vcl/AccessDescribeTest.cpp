// What the platform's controls tell a screen reader: role, name, states, action and text by
// class, states that follow the parents, and the link from a control to the label naming it.
#include <gtest/gtest.h>

#include "vcl/Accessibility.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/StdCtrlsButtons.h"

namespace vcl {

namespace {

// Each call starts from a fresh description, so nothing a control reported earlier can leak into a
// later comparison. The result is a snapshot, so a test has to call this again after it changes a
// control.
TAccessibleDescription Describe(TControl* control) {
  TAccessibleDescription d;
  control->DescribeAccessible(d);
  return d;
}

// The form owns all the controls, so deleting it in TearDown frees whatever a test has not deleted
// itself. Parents are a separate matter: button, label and edit sit on the panel, while check and
// radio sit directly on the form.
class AccessDescribe : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 300, 200);
    form->SetCaption("Mail");
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 300, 100);
    panel->SetCaption("");
    button = new TButton(form);
    button->SetParent(panel);
    button->SetBounds(10, 10, 75, 25);
    button->SetCaption("Send");
    label = new TLabel(form);
    label->SetParent(panel);
    label->SetBounds(10, 40, 0, 0);
    label->SetCaption("To");
    edit = new TEdit(form);
    edit->SetParent(panel);
    edit->SetBounds(40, 40, 100, 23);
    edit->SetText("ada");
    check = new TCheckBox(form);
    check->SetParent(form);
    check->SetBounds(10, 110, 100, 17);
    check->SetCaption("Urgent");
    check->SetChecked(true);
    radio = new TRadioButton(form);
    radio->SetParent(form);
    radio->SetBounds(10, 140, 100, 17);
    radio->SetCaption("Later");
    // The form must be shown and its messages handled before any query, since the tests expect
    // asShowing, and asActive for the form.
    form->Show();
    Application->ProcessMessages();
  }
  void TearDown() override { delete form; }
  TForm* form;
  TPanel* panel;
  TButton* button;
  TLabel* label;
  TEdit* edit;
  TCheckBox* check;
  TRadioButton* radio;
};

TEST_F(AccessDescribe, EachClassHasItsRoleNameStatesAndAction) {
  // Only one control can have the focus, so just the edit's row lists asFocused.
  edit->SetFocus();
  struct Case {
    TControl* control;
    TAccessibleRole role;
    const char* name;
    TAccessibleStates states;
    const char* action;
    bool hasText;
  };
  // These four states are common to all the rows, and each row adds its own. The unchecked radio
  // button's row has neither asChecked nor asFocusable.
  const TAccessibleStates live{asEnabled, asSensitive, asVisible, asShowing};
  const Case cases[] = {
      {form, arFrame, "Mail", live + asActive, "", false},
      {panel, arPanel, "", live, "", false},
      {button, arPushButton, "Send", live + asFocusable, "click", false},
      {label, arLabel, "To", live, "", true},
      // An edit box's text is its content; its name comes from a label, when one is linked.
      {edit, arText, "", live + TAccessibleStates{asFocusable, asFocused, asEditable, asSingleLine}, "",
       true},
      {check, arCheckBox, "Urgent", live + TAccessibleStates{asFocusable, asCheckable, asChecked}, "click",
       false},
      {radio, arRadioButton, "Later", live + TAccessibleStates{asCheckable}, "click", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->ClassName());
    const TAccessibleDescription d = Describe(c.control);
    EXPECT_EQ(d.Role, c.role);
    EXPECT_EQ(d.Name, c.name);
    // Comparing the whole set makes an unexpected state fail just as a missing one does.
    EXPECT_EQ(d.States.Bits(), c.states.Bits());
    EXPECT_EQ(d.ActionName, c.action);
    EXPECT_EQ(d.HasText, c.hasText);
    EXPECT_EQ(d.Bounds, c.control->GetBoundsRect());
  }
  // The order counts: it is the order in which the controls were given the panel as parent.
  const std::vector<TAccessibleRef> children = {{button, -1}, {label, -1}, {edit, -1}};
  EXPECT_EQ(Describe(panel).Children, children);
}

TEST_F(AccessDescribe, AButtonsActionClicksIt) {
  int clicks = 0;
  button->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
  Describe(button).Action();
  EXPECT_EQ(clicks, 1);
}

TEST_F(AccessDescribe, AnEditBoxIsEditableUnlessReadOnlyAndReportsItsCaret) {
  // The text is "ada", so offset 2 lies before its last letter.
  edit->SetSelStart(2);
  TAccessibleDescription d = Describe(edit);
  EXPECT_TRUE(d.TextEditable);
  EXPECT_EQ(d.CaretOffset, 2);
  edit->SetReadOnly(true);
  d = Describe(edit);
  EXPECT_FALSE(d.TextEditable);
  EXPECT_FALSE(d.States.Contains(asEditable));
}

TEST_F(AccessDescribe, ADisabledOrHiddenParentTakesSensitiveAndShowingFromItsChildren) {
  // Only the panel changes. The button keeps its own enabled flag, hence asEnabled stays while
  // asSensitive and asFocusable go.
  panel->SetEnabled(false);
  TAccessibleStates s = Describe(button).States;
  EXPECT_TRUE(s.Contains(asEnabled));
  EXPECT_FALSE(s.Contains(asSensitive));
  EXPECT_FALSE(s.Contains(asFocusable));
  // Enabled again, so that the second half tests visibility alone.
  panel->SetEnabled(true);
  panel->SetVisible(false);
  for (TControl* child : {static_cast<TControl*>(button), static_cast<TControl*>(label)}) {
    s = Describe(child).States;
    EXPECT_TRUE(s.Contains(asVisible)) << child->ClassName();
    EXPECT_FALSE(s.Contains(asShowing)) << child->ClassName();
  }
}

TEST_F(AccessDescribe, ALinkedLabelNamesTheControlUntilEitherIsFreed) {
  SetAccessibleLabel(edit, label);
  TAccessibleDescription d = Describe(edit);
  EXPECT_EQ(d.Name, "To");
  const std::vector<TAccessibleRelation> labelled = {{arelLabelledBy, {label, -1}}};
  EXPECT_EQ(d.Relations, labelled);
  SetAccessibleLabel(edit, nullptr);
  EXPECT_EQ(Describe(edit).Name, "");
  SetAccessibleLabel(edit, label);
  // The link is still set here. If it outlived the label, the next two calls would work with a
  // dangling pointer.
  delete label;
  EXPECT_EQ(GetAccessibleLabel(edit), nullptr);
  EXPECT_EQ(Describe(edit).Name, "");
}

}  // namespace

}  // namespace vcl
