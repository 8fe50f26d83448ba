// Clicks on headers and the mouse entering and leaving the control, delivered as real input.
#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

// The handlers write to `events`, so a test can check the order of activation and OnMouseDown. The
// state seen inside OnMouseDown is kept as well, because after the click it is too late to tell
// whether the slide had already run by then.
class ClickTest : public DeckOnForm {
 protected:
  void SetUp() override {
    DeckOnForm::SetUp();
    // The groups are added before the handlers are set, so nothing that adding them raises gets
    // into `events`. Group 0 is active when a test begins.
    AddGroups(3);  // headers: 0 at the top, 1 and 2 at the bottom
    deck->SetScrollSpeed(50);
    deck->SetOnChangeActiveGroup(TNotifyEvent([this](TObject*) { events.push_back("change"); }));
    deck->SetOnMouseDown(TMouseEvent([this](TObject* sender, TMouseButton, TShiftState, Integer, Integer) {
      EXPECT_EQ(sender, deck);
      events.push_back("down");
      activeAtDown = deck->GetActiveGroupIndex();
      prevAtDown = TGroupDeckTesting::PrevGroupIndex(deck);
    }));
  }
  Integer Middle(Integer index) {
    const TRect g = deck->GetGroupRect(index);
    return (g.Top + g.Bottom) / 2;
  }

  std::vector<std::string> events;
  // -2 means that OnMouseDown has not run; -1 is a real answer, "no group" or "no slide pending".
  Integer activeAtDown = -2, prevAtDown = -2;
};

TEST_F(ClickTest, LeftClickOnAHeaderSlidesToItsGroupBeforeOnMouseDown) {
  Integer copiesBeforeDown = -1;
  // The row is measured before the click, because activating group 2 moves its header from the
  // bottom stack to the top. The handler must still get the row that was clicked.
  const Integer y2 = Middle(2);
  GdiLog log;
  deck->SetOnMouseDown(TMouseEvent([&](TObject*, TMouseButton button, TShiftState, Integer, Integer y) {
    events.push_back("down");
    EXPECT_EQ(button, mbLeft);
    EXPECT_EQ(y, y2);
    activeAtDown = deck->GetActiveGroupIndex();
    prevAtDown = TGroupDeckTesting::PrevGroupIndex(deck);
    // The count is taken inside the handler, so it covers only copies made before OnMouseDown. It
    // stays -1 if the handler never runs.
    copiesBeforeDown = 0;
    for (const TGdiCall& call : log.calls) copiesBeforeDown += call.Op == TGdiCall::kBitBlt ? 1 : 0;
  }));
  Click(mbLeft, 40, y2);
  EXPECT_EQ(events, (std::vector<std::string>{"change", "down"}));
  EXPECT_EQ(activeAtDown, 2);
  EXPECT_EQ(prevAtDown, -1);       // the slide has run
  EXPECT_GT(copiesBeforeDown, 1);  // the capture and its steps
  EXPECT_TRUE(deck->GetGroup(2)->GetVisible());
}

TEST_F(ClickTest, HeaderRowsHitExactlyTheirRectangles) {
  // Each rectangle is read just before its click, since the previous activation has moved the
  // headers. The three clicks take a header's first row, the deck's top left corner and a header's
  // last row; Bottom itself is already outside, hence Bottom - 1.
  Click(mbLeft, 40, deck->GetGroupRect(1).Top);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 1);
  Click(mbLeft, 0, 0);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  Click(mbLeft, 149, deck->GetGroupRect(2).Bottom - 1);
  EXPECT_EQ(deck->GetActiveGroupIndex(), 2);
}

TEST_F(ClickTest, RightAndMiddleButtonsDoNothing) {
  for (TMouseButton button : {mbRight, mbMiddle}) {
    Click(button, 40, Middle(2));
    EXPECT_EQ(deck->GetActiveGroupIndex(), 0) << "button " << button;
  }
  // Not even "down" is recorded: the deck raises OnMouseDown for neither of these buttons.
  EXPECT_TRUE(events.empty());
}

TEST_F(ClickTest, ClickThatActivatesNothingStillFiresOnMouseDown) {
  deck->GetGroup(2)->SetEnabled(false);
  Application->ProcessMessages();
  // The points can be worked out once for all three clicks, because none of them changes the
  // active group and so no header moves.
  const std::vector<TPoint> points = {
      Point(40, Middle(2)),  // a disabled group
      Point(40, Middle(0)),  // the active group
      Point(40, 150),        // the page: no header
  };
  for (TPoint p : points) {
    events.clear();
    Click(mbLeft, p.X, p.Y);
    EXPECT_EQ(events, (std::vector<std::string>{"down"})) << "at " << p.X << "," << p.Y;
    EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  }
}

struct NestedCase {
  const char* name;
  TGroupPosition position;
};

// GoogleTest finds this by argument lookup and prints the case by name when a test fails.
void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

class NestedClickTest : public ClickTest, public ::testing::WithParamInterface<NestedCase> {};

// A second click arrives while the first slide is drawing; the paint processes messages, so it
// is handled before the first click's OnMouseDown.
TEST_P(NestedClickTest, ClickQueuedDuringASlideIsHandledInsideIt) {
  deck->SetGroupPosition(GetParam().position);
  // With the fourth group, header 2 is neither the first nor the last. Whatever the setup raised
  // is dropped from `events` below, before the click.
  deck->AddGroup();
  Application->ProcessMessages();
  events.clear();
  const bool horizontal = GetParam().position == tgHorizontal;
  const TRect target = deck->GetGroupRect(2);
  // Header 0 of the new layout, where the second click goes.
  const TPoint second = horizontal ? Point(5, 150) : Point(75, 5);
  bool posted = false;
  GdiLog log([&](const TGdiCall& call) {
    // PrevGroupIndex is 0 only while the slide away from group 0 is pending, so fills of ordinary
    // paints are ignored. `posted` keeps later fills of the same slide from queuing more clicks.
    if (posted || call.Op != TGdiCall::kFillRect || TGroupDeckTesting::PrevGroupIndex(deck) != 0) return;
    posted = true;
    // The messages go to the form, where the deck starts at (8, 8): the vertical point (75, 5)
    // becomes (83, 13).
    vcl::testing::PostMouseDown(form, mbLeft, 8 + second.X, 8 + second.Y);
    vcl::testing::PostMouseUp(form, mbLeft, 8 + second.X, 8 + second.Y);
  });
  Click(mbLeft, (target.Left + target.Right) / 2, (target.Top + target.Bottom) / 2);
  ASSERT_TRUE(posted);
  // The first click activates group 2 and starts to paint; the second, handled inside that paint,
  // activates group 0 and fires its OnMouseDown; only then does the first click reach its own.
  // Group 0 therefore ends up active, although the first click finishes last.
  EXPECT_EQ(events, (std::vector<std::string>{"change", "change", "down", "down"}));
  EXPECT_EQ(deck->GetActiveGroupIndex(), 0);
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(deck->GetGroup(i)->GetVisible(), i == 0) << "page " << i;
  // A full repaint must change no pixel, which shows that the interrupted outer slide drew nothing
  // stale over the result of the inner one.
  const vcl::testing::Image settled = Shot();
  deck->Repaint();
  EXPECT_TRUE(Shot().Pixels == settled.Pixels);
}

INSTANTIATE_TEST_SUITE_P(Positions, NestedClickTest,
                         ::testing::Values(NestedCase{"Vertical", tgVertical},
                                           NestedCase{"Horizontal", tgHorizontal}),
                         [](const ::testing::TestParamInfo<NestedCase>& info) {
                           return std::string(info.param.name);
                         });

// The handlers capture a pixel on the deck's left edge while the event is running. This proves the
// order: a frame redrawn only after the event would still show its old colour there.
class EnterLeaveTest : public DeckOnForm {
 protected:
  void SetUp() override {
    DeckOnForm::SetUp();
    deck->SetOnMouseEnter(TNotifyEvent([this](TObject* sender) {
      EXPECT_EQ(sender, deck);
      events.push_back("enter");
      frameAtEvent = vcl::testing::Capture(deck).Pixel(0, 10);
    }));
    deck->SetOnMouseLeave(TNotifyEvent([this](TObject* sender) {
      EXPECT_EQ(sender, deck);
      events.push_back("leave");
      frameAtEvent = vcl::testing::Capture(deck).Pixel(0, 10);
    }));
  }
  std::vector<std::string> events;
  TColor frameAtEvent = clNone;
};

TEST_F(EnterLeaveTest, FlatFrameIsRedrawnBeforeEachEvent) {
  deck->SetBorderStyle(bsSingle);
  deck->SetFlat(true);
  AddGroups(2);
  MoveTo(75, 150);
  EXPECT_EQ(events, (std::vector<std::string>{"enter"}));
  EXPECT_TRUE(TGroupDeckTesting::MouseInside(deck));
  // With Flat set, the edge is in shadow colour while the mouse is inside and in face colour once
  // it has left.
  EXPECT_EQ(frameAtEvent, Rgb(clBtnShadow));
  vcl::testing::PostMouseLeave(form);
  Application->ProcessMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_FALSE(TGroupDeckTesting::MouseInside(deck));
  EXPECT_EQ(frameAtEvent, Rgb(clBtnFace));
}

TEST_F(EnterLeaveTest, WithoutFlatTheEventsFireAndNoFrameIsDrawn) {
  AddGroups(2);
  const TColor corner = Shot().Pixel(0, 10);
  MoveTo(75, 150);
  // Here the mouse leaves by moving to a point of the form beside the deck, not by leaving the
  // form as in the test above.
  vcl::testing::PostMouseMove(form, 300, 200);
  Application->ProcessMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_FALSE(TGroupDeckTesting::MouseInside(deck));
  EXPECT_EQ(Shot().Pixel(0, 10), corner);
}

}  // namespace
}  // namespace groupdeck::render_test
