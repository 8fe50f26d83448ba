// The button of a kind: what each kind gives it, what a form file stores of it, and the Close kind
// closing its form.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/Buttons.h"
#include "vcl/Forms.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

// The lines the writer writes for a bit button on a form, after its bounds.
std::string Written(TBitBtn* button) {
  // Writes the whole form through the button's owner, so the button must be owned by the form and
  // named BitBtn1 to be found.
  std::string bytes = FormFileBytes(button->GetOwner(), true);
  const size_t at = bytes.find("object BitBtn1");
  // When the button is missing the whole text is returned, so a failing check prints what was
  // written instead of nothing.
  return at == std::string::npos ? bytes : bytes.substr(at);
}

TEST(BitBtn, KindsGiveCaptionModalResultAndRole) {
  // The kinds differ in more than caption: bkNo takes the cancel role just as bkCancel does, while
  // bkClose has no modal result and neither role.
  const struct {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
  } cases[] = {
      {bkOK, "OK", mrOk, true, false},           {bkCancel, "Cancel", mrCancel, false, true},
      {bkYes, "&Yes", mrYes, true, false},       {bkNo, "&No", mrNo, false, true},
      {bkClose, "&Close", mrNone, false, false}, {bkAll, "&All", mrAll, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TForm form(nullptr);
    auto* button = new TBitBtn(&form);
    button->SetName("BitBtn1");
    button->SetParent(&form);
    button->SetKind(c.kind);
    EXPECT_EQ(button->GetCaption(), c.caption);
    EXPECT_EQ(button->GetModalResult(), c.result);
    EXPECT_EQ(button->GetDefault(), c.isDefault);
    EXPECT_EQ(button->GetCancel(), c.isCancel);
  }
}

TEST(BitBtn, AFileStoresOnlyWhatDiffersFromTheKind) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* button = new TBitBtn(&form);
  button->SetName("BitBtn1");
  button->SetParent(&form);
  button->SetBounds(8, 8, 75, 25);
  button->SetKind(bkCancel);
  const std::string kindOnly = Written(button);
  EXPECT_EQ(kindOnly.find("Caption"), std::string::npos) << kindOnly;
  EXPECT_EQ(kindOnly.find("ModalResult"), std::string::npos) << kindOnly;
  // Cancel is written even though the kind sets it, unlike the caption and modal result, which are
  // left out while they match the kind.
  EXPECT_NE(kindOnly.find("    Cancel = True\n"), std::string::npos) << kindOnly;
  // Kind is the last property before the object's end.
  EXPECT_NE(kindOnly.find("    TabOrder = 0\n    Kind = bkCancel\n  end"), std::string::npos) << kindOnly;
  button->SetCaption("Give up");
  button->SetModalResult(mrAbort);
  const std::string changed = Written(button);
  EXPECT_NE(changed.find("    Caption = 'Give up'\n"), std::string::npos) << changed;
  // The modal result is written as a number, and mrAbort is 3.
  EXPECT_NE(changed.find("    ModalResult = 3\n"), std::string::npos) << changed;

  // Read back: the kind first gives its caption, the file's caption then stands.
  TForm again(nullptr);
  ReadFormData(FormFileBytes(&form, true), &again);
  auto* read = As<TBitBtn>(again.FindComponent("BitBtn1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetKind(), bkCancel);
  // Kind stands at the end of the object in the file, yet applying it must not put "Cancel" or
  // mrCancel back over the values stored there.
  EXPECT_EQ(read->GetCaption(), "Give up");
  EXPECT_EQ(read->GetModalResult(), mrAbort);
}

TEST(BitBtn, TheCloseKindClosesItsForm) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetKind(bkClose);
  form.Show();
  Application->ProcessMessages();
  // Without this check a form that never showed would pass the last expectation with the click
  // doing nothing.
  ASSERT_TRUE(form.GetVisible());
  button->Click();
  // Messages are processed once more before looking, so a close that goes through the queue has
  // taken effect.
  Application->ProcessMessages();
  EXPECT_FALSE(form.GetVisible());
}

}  // namespace
}  // namespace vcl::test
