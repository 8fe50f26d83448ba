// What places a control besides its bounds: anchors when the parent is resized, size
// constraints, the margins and padding of alignment; and how a label lays out its text.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

TRect BoundsOf(const TControl* c) { return c->GetBoundsRect(); }

// A 40 x 20 control at (10, 10) in a 200 x 100 panel; the panel grows by 60 x 40.
TEST_F(FormTest, AnchorsKeepTheDistancesToTheEdgesTheyName) {
  const struct {
    TAnchors anchors;
    TRect after;
  } cases[] = {
      {{akLeft, akTop}, Rect(10, 10, 50, 30)},
      {{akRight, akBottom}, Rect(70, 50, 110, 70)},
      {{akLeft, akTop, akRight}, Rect(10, 10, 110, 30)},
      {{akLeft, akTop, akRight, akBottom}, Rect(10, 10, 110, 70)},
      {{akTop}, Rect(40, 10, 80, 30)},  // neither side: the centre keeps its share
      {{akLeft, akBottom}, Rect(10, 50, 50, 70)},
  };
  for (bool shown : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "shown " << shown << " anchors " << c.anchors.Bits());
      auto* panel = Add<TPanel>(FForm, Rect(0, 0, 200, 100));
      auto* child = Add<TButton>(panel, Rect(10, 10, 50, 30));
      child->SetAnchors(c.anchors);
      if (shown) ShowForm();
      panel->SetBounds(0, 0, 260, 140);
      EXPECT_EQ(BoundsOf(child), c.after);
      // Back to the first size: the control is where it started, nothing lost to rounding.
      panel->SetBounds(0, 0, 201, 101);
      panel->SetBounds(0, 0, 200, 100);
      EXPECT_EQ(BoundsOf(child), Rect(10, 10, 50, 30));
      delete panel;
    }
  }
}

TEST_F(FormTest, AnAnchoredControlMovedByItsOwnerStaysWhereItWasPut) {
  auto* panel = Add<TPanel>(FForm, Rect(0, 0, 200, 100));
  auto* child = Add<TButton>(panel, Rect(10, 10, 50, 30));
  child->SetAnchors({akRight, akBottom});
  panel->SetBounds(0, 0, 250, 100);
  EXPECT_EQ(BoundsOf(child), Rect(60, 10, 100, 30));
  child->SetBounds(20, 20, 40, 20);  // from here on it keeps the distances it has now
  panel->SetBounds(0, 0, 260, 110);
  EXPECT_EQ(BoundsOf(child), Rect(30, 30, 70, 50));
  // An aligned control is placed by its alignment, whatever its anchors.
  child->SetAlign(alTop);
  EXPECT_EQ(child->GetAnchors(), (TAnchors{akLeft, akTop, akRight}));
  panel->SetBounds(0, 0, 300, 110);
  EXPECT_EQ(BoundsOf(child), Rect(1, 1, 299, 21));  // inside the panel's bevel
}

TEST_F(FormTest, AnchorsOfAControlReadFromAFileKeepItsDistancesToTheFormsEdges) {
  TForm form(nullptr);
  ReadFormData(
      "object F: TForm\n  ClientHeight = 200\n  ClientWidth = 300\n"
      "  object OkButton: TButton\n    Left = 217\n    Top = 167\n    Width = 75\n    Height = 25\n"
      "    Anchors = [akRight, akBottom]\n  end\nend\n",
      &form);
  auto* ok = As<TButton>(form.FindComponent("OkButton"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(BoundsOf(ok), Rect(217, 167, 292, 192));
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  EXPECT_EQ(BoundsOf(ok), Rect(317, 267, 392, 292));
}

TEST_F(FormTest, ConstraintsLimitEveryNewSize) {
  auto* panel = Add<TPanel>(FForm, Rect(0, 0, 100, 50));
  TSizeConstraints* limits = panel->GetConstraints();
  limits->SetMinWidth(60);
  limits->SetMaxWidth(120);
  limits->SetMaxHeight(40);
  EXPECT_EQ(BoundsOf(panel), Rect(0, 0, 100, 40));  // a new limit applies to the present size
  const struct {
    Integer width, height, expectedWidth, expectedHeight;
  } cases[] = {{10, 10, 60, 10}, {500, 500, 120, 40}, {80, 30, 80, 30}};
  for (const auto& c : cases) {
    panel->SetBounds(5, 5, c.width, c.height);
    EXPECT_EQ(BoundsOf(panel), Rect(5, 5, 5 + c.expectedWidth, 5 + c.expectedHeight));
  }
  limits->SetMinHeight(50);  // a minimum above the maximum wins
  EXPECT_EQ(panel->GetHeight(), 50);
  // Alignment is held to them too, and so is a form's client size.
  panel->SetAlign(alClient);
  EXPECT_EQ(BoundsOf(panel), Rect(0, 0, 120, 50));
  FForm->GetConstraints()->SetMaxWidth(250);
  FForm->SetClientWidth(400);
  EXPECT_EQ(FForm->GetWidth(), 250);
}

TEST_F(FormTest, AlignWithMarginsLeavesTheMarginsAroundAnAlignedControl) {
  FForm->SetBounds(0, 0, 300, 200);
  auto* top = Add<TPanel>(FForm, Rect(0, 0, 10, 30));
  auto* rest = Add<TPanel>(FForm, Rect(0, 0, 10, 10));
  top->SetAlign(alTop);
  rest->SetAlign(alClient);
  EXPECT_EQ(BoundsOf(top), Rect(0, 0, 300, 30));
  top->SetAlignWithMargins(true);  // 3 on every side unless told otherwise
  EXPECT_EQ(BoundsOf(top), Rect(3, 3, 297, 33));
  EXPECT_EQ(BoundsOf(rest), Rect(0, 36, 300, 200));
  top->GetMargins()->SetBottom(10);
  EXPECT_EQ(BoundsOf(rest), Rect(0, 43, 300, 200));
  // Padding: room the parent keeps free inside itself.
  FForm->GetPadding()->SetLeft(20);
  EXPECT_EQ(BoundsOf(top), Rect(23, 3, 297, 33));
  EXPECT_EQ(BoundsOf(rest), Rect(20, 43, 300, 200));
}

class LabelTextTest : public FormTest {
 protected:
  TLabel* MakeLabel(const String& caption) {
    auto* label = new TLabel(FForm);
    label->SetParent(FForm);
    label->SetLeft(10);
    label->SetTop(10);
    label->SetCaption(caption);
    return label;
  }
  // The rows of the label's rectangle that hold ink.
  TRect Ink(TLabel* label) {
    ShowForm();
    FForm->Repaint();
    const testing::Image shot = testing::CaptureClient(FForm);
    return shot.InkBounds(label->GetBoundsRect(), ColorToRGB(clBtnFace));
  }
};

TEST_F(LabelTextTest, WordWrapBreaksTheCaptionIntoLinesOfTheLabelsWidth) {
  const String caption = "one two three four five six";
  TLabel* single = MakeLabel(caption);
  const Integer lineHeight = single->GetHeight();
  EXPECT_GT(single->GetWidth(), 100);  // one line, as long as the text
  TLabel* wrapped = MakeLabel(caption);
  wrapped->SetTop(40);
  wrapped->SetWidth(60);
  wrapped->SetWordWrap(true);
  EXPECT_EQ(wrapped->GetWidth(), 60);  // keeps its width, grows down
  EXPECT_GE(wrapped->GetHeight(), 3 * lineHeight);
  single->Hide();
  const TRect ink = Ink(wrapped);
  EXPECT_LE(ink.Right, wrapped->GetLeft() + 60);
  EXPECT_GT(ink.Height(), 2 * lineHeight);
}

TEST_F(LabelTextTest, LayoutPutsTheTextAtTheTopMiddleOrBottom) {
  TLabel* label = MakeLabel("Text");
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 80, 60);
  Integer tops[3] = {};
  for (TTextLayout layout : {tlTop, tlCenter, tlBottom}) {
    label->SetLayout(layout);
    tops[layout] = Ink(label).Top;
  }
  const TRect bottomInk = Ink(label);
  EXPECT_LT(tops[tlTop], tops[tlCenter]);
  EXPECT_LT(tops[tlCenter], tops[tlBottom]);
  EXPECT_LE(bottomInk.Bottom, 70);
  EXPECT_GE(bottomInk.Bottom, 64);  // the descent is below the ink
}

}  // namespace
}  // namespace vcl::ctltest
