// A status bar with AutoHint shows the hint of the control under the mouse in its form.
#include "ControlsFixture.h"
#include "vcl/ComCtrls.h"

namespace vcl::ctltest {
namespace {

TEST_F(FormTest, AStatusBarWithAutoHintShowsTheHintUnderTheMouse) {
  auto* edit = Add<TEdit>(FForm, Bounds(8, 8, 100, 21));
  edit->SetHint("Name|The name of the file");
  auto* panel = Add<TPanel>(FForm, Bounds(8, 40, 120, 60));
  panel->SetHint("A panel");
  Add<TButton>(panel, Bounds(8, 8, 75, 25));  // no hint: its parent's
  auto* panels = Add<TStatusBar>(FForm, Bounds(0, 0, 0, 19));
  panels->AddPanel("Ready", 60);
  panels->AddPanel("Line 1", 60);
  panels->SetAutoHint(true);
  auto* simple = Add<TStatusBar>(FForm, Bounds(0, 0, 0, 19));  // no panels: its SimpleText
  simple->SetAutoHint(true);
  auto* plain = Add<TStatusBar>(FForm, Bounds(0, 0, 0, 19));
  plain->SetSimplePanel(true);
  plain->SetSimpleText("Mine");
  TForm other(nullptr);  // a bar in another form is not this form's
  auto* elsewhere = new TStatusBar(&other);
  elsewhere->SetParent(&other);
  elsewhere->SetAutoHint(true);
  elsewhere->SetSimpleText("Other");
  ShowForm();

  const struct {
    const char* name;
    TPoint at;
    const char* shown;
  } steps[] = {
      {"the edit: the long part", Point(20, 15), "The name of the file"},
      {"the button: its parent's", Point(8 + 20, 40 + 15), "A panel"},
      {"the form: none", Point(200, 20), ""},
      {"the panel itself", Point(8 + 110, 40 + 50), "A panel"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    testing::PostMouseMove(FForm, step.at.X, step.at.Y);
    Application->ProcessMessages();
    EXPECT_EQ(panels->GetPanel(0)->GetText(), step.shown);
    EXPECT_EQ(panels->GetPanel(1)->GetText(), "Line 1");
    EXPECT_EQ(simple->GetSimpleText(), step.shown);
    EXPECT_EQ(plain->GetSimpleText(), "Mine");
    EXPECT_EQ(elsewhere->GetSimpleText(), "Other");
  }
  // Shown: a bar without panels draws its SimpleText.
  const testing::Image shot = testing::Capture(simple);
  Integer ink = 0;  // text pixels: dark, where the face is light grey
  for (Integer y = 0; y < shot.Height; ++y)
    for (Integer x = 0; x < shot.Width / 2; ++x)
      ink += GetGValue(static_cast<TColor>(shot.Pixel(x, y))) < 100 ? 1 : 0;
  EXPECT_GT(ink, 10);
  // A bar that goes leaves no trace: the next move still works.
  delete simple;
  testing::PostMouseMove(FForm, 20, 15);
  Application->ProcessMessages();
  EXPECT_EQ(panels->GetPanel(0)->GetText(), "The name of the file");
}

}  // namespace
}  // namespace vcl::ctltest
