// Hot tracking: the header under the mouse is drawn with its caption in HotTrackColor.
#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

// Each test moves the mouse, then reads two things separately: the deck's hot index and the pixels
// of a header. They can disagree, because switching HotTrack off or changing HotTrackColor leaves
// the picture alone until something draws the header again.
class HotTrackTest : public DeckOnForm {
 protected:
  void SetUp() override {
    DeckOnForm::SetUp();
    AddGroups(3);  // header 0 at the top, 1 and 2 at the bottom
  }
  // The border is cut off, so that edge lines are not counted as caption ink. A header of (0, 0,
  // 150, 20) gives (1, 1, 148, 18).
  TRect Interior(Integer index) {
    const TRect g = deck->GetGroupRect(index);
    return Rect(g.Left + 1, g.Top + 1, g.Right - 2, g.Bottom - 2);
  }
  Integer Middle(Integer index) {
    const TRect g = deck->GetGroupRect(index);
    return (g.Top + g.Bottom) / 2;
  }
  // Caption pixels of header `index` in `color`.
  Integer Ink(const vcl::testing::Image& shot, Integer index, TColor color) {
    return InkPixels(shot, Interior(index), color, clBtnFace);
  }
  // Both halves matter: a caption drawn hot over leftovers of the normal one contains both
  // colours, and then neither LooksHot nor LooksNormal holds. `hot` is passed only where a test
  // sets a colour of its own.
  bool LooksHot(const vcl::testing::Image& shot, Integer index, TColor hot = clHighlight) {
    return Ink(shot, index, hot) > 0 && Ink(shot, index, clWindowText) == 0;
  }
  bool LooksNormal(const vcl::testing::Image& shot, Integer index, TColor hot = clHighlight) {
    return Ink(shot, index, hot) == 0 && Ink(shot, index, clWindowText) > 0;
  }
};

TEST_F(HotTrackTest, MovingFromHeaderToHeaderMovesTheHotLook) {
  const TColor normal = deck->GetGroupFont()->GetColor();
  MoveTo(40, Middle(1));
  EXPECT_EQ(deck->GetHotGroupIndex(), 1);
  vcl::testing::Image shot = Shot();
  EXPECT_TRUE(LooksHot(shot, 1));
  EXPECT_TRUE(LooksNormal(shot, 2));
  // The hot colour is only borrowed for the draw; the deck's own GroupFont must read the same
  // before, during and after tracking.
  EXPECT_EQ(deck->GetGroupFont()->GetColor(), normal);

  MoveTo(40, Middle(2));
  EXPECT_EQ(deck->GetHotGroupIndex(), 2);
  shot = Shot();
  EXPECT_TRUE(LooksNormal(shot, 1));
  EXPECT_TRUE(LooksHot(shot, 2));
  EXPECT_EQ(deck->GetGroupFont()->GetColor(), normal);

  MoveTo(40, 150);  // the page: no header
  EXPECT_EQ(deck->GetHotGroupIndex(), -1);
  EXPECT_TRUE(LooksNormal(Shot(), 2));
}

TEST_F(HotTrackTest, ActiveHeaderCanBeHot) {
  MoveTo(40, Middle(0));
  EXPECT_EQ(deck->GetHotGroupIndex(), 0);
  EXPECT_TRUE(LooksHot(Shot(), 0));
}

TEST_F(HotTrackTest, EveryMoveOverAHeaderDrawsItAgain) {
  MoveTo(40, Middle(1));
  Integer captions = 0;
  // Counting starts after the first move, so the two draws expected below come from moves inside a
  // header that is already hot. The hook refers to the local counter and is therefore removed
  // before the test ends.
  SetGdiFaultHook([&](const char* op) { captions += std::string(op) == "DrawTextExA" ? 1 : 0; });
  MoveTo(41, Middle(1));
  MoveTo(42, Middle(1));
  SetGdiFaultHook({});
  EXPECT_EQ(captions, 2);
}

TEST_F(HotTrackTest, WithoutHotTrackingMovesChangeNothing) {
  MoveTo(40, Middle(1));
  deck->SetHotTrack(false);
  EXPECT_TRUE(LooksHot(Shot(), 1));  // setting the property redraws nothing
  // The log starts after the Shot above, so that it holds only what the move itself draws.
  GdiLog log;
  MoveTo(40, Middle(2));
  EXPECT_EQ(deck->GetHotGroupIndex(), 1);
  EXPECT_TRUE(log.calls.empty());
  vcl::testing::PostMouseLeave(form);
  Application->ProcessMessages();
  EXPECT_EQ(deck->GetHotGroupIndex(), 1);  // leaving does not clear it either
  EXPECT_TRUE(LooksHot(Shot(), 1));
}

TEST_F(HotTrackTest, NewHotTrackColorShowsAtTheNextHotDraw) {
  MoveTo(40, Middle(1));
  deck->SetHotTrackColor(clRed);
  EXPECT_TRUE(LooksHot(Shot(), 1));
  // The hot index is 1 already; the move shows the new colour because a move over the hot header
  // draws it again.
  MoveTo(41, Middle(1));
  EXPECT_TRUE(LooksHot(Shot(), 1, clRed));
}

TEST_F(HotTrackTest, LeavingDrawsTheHotHeaderNormalBeforeOnMouseLeave) {
  bool normalAtLeave = false;
  // -2 is neither a group nor "no header", so a handler that never ran cannot pass for the
  // expected -1.
  Integer hotAtLeave = -2;
  deck->SetOnMouseLeave(TNotifyEvent([&](TObject*) {
    hotAtLeave = deck->GetHotGroupIndex();
    normalAtLeave = LooksNormal(vcl::testing::Capture(deck), 2);
  }));
  MoveTo(40, Middle(2));
  ASSERT_TRUE(LooksHot(Shot(), 2));
  vcl::testing::PostMouseLeave(form);
  Application->ProcessMessages();
  EXPECT_EQ(hotAtLeave, -1);
  EXPECT_TRUE(normalAtLeave);
}

TEST_F(HotTrackTest, DisabledHeaderLooksTheSameWhenHot) {
  deck->GetGroup(2)->SetEnabled(false);
  deck->Repaint();
  const vcl::testing::Image before = Shot();
  MoveTo(40, Middle(2));
  EXPECT_EQ(deck->GetHotGroupIndex(), 2);
  const vcl::testing::Image hot = Shot();
  // The header still becomes the hot one by index; only its look is exempt. The comparison of
  // whole pictures below also covers the headers around it.
  EXPECT_EQ(InkPixels(hot, Interior(2), clHighlight, clBtnShadow), 0);
  EXPECT_TRUE(hot.Pixels == before.Pixels);
}

TEST_F(HotTrackTest, CoordinatesAreUnsignedHalvesOfLParam) {
  // A control 70000 pixels high with one header of 100000 reaches row 65535, which a signed
  // reading would make -1.
  deck->DeleteGroup(deck->GetGroup(2));
  // Deleting from the highest index down keeps the remaining index valid: after group 2 has gone,
  // group 1 is still group 1.
  deck->DeleteGroup(deck->GetGroup(1));
  deck->SetBounds(8, 8, 150, 70000);
  deck->SetGroupHeight(100000);
  Application->ProcessMessages();
  deck->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(10, 0xFFFF));
  EXPECT_EQ(deck->GetHotGroupIndex(), 0);
  // Column 65535 lies far to the right of a deck 150 wide, so this move finds no header and also
  // clears the hot index of 0 set just before.
  deck->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(0xFFFF, 10));
  EXPECT_EQ(deck->GetHotGroupIndex(), -1);
}

TEST_F(HotTrackTest, StaleHotIndexIsNeitherDrawnNorReset) {
  MoveTo(40, Middle(2));
  ASSERT_EQ(deck->GetHotGroupIndex(), 2);
  deck->DeleteGroup(deck->GetGroup(2));
  Application->ProcessMessages();
  // Two groups remain, so hot index 2 names none. Leaving must neither raise nor touch the index,
  // which is why the last check still expects 2.
  EXPECT_EQ(FailureOf([&] {
              vcl::testing::PostMouseLeave(form);
              Application->ProcessMessages();
            }),
            "");
  EXPECT_EQ(deck->GetHotGroupIndex(), 2);
}

TEST_F(HotTrackTest, AFailedHotDrawPutsTheCaptionColourBack) {
  const TColor normal = deck->GetGroupFont()->GetColor();
  struct Case {
    TGroupPosition position;
    const char* captionCall;  // what draws the caption in that position
  };
  for (const Case c : {Case{tgVertical, "DrawTextExA"}, Case{tgHorizontal, "TextOutA"}}) {
    SCOPED_TRACE(c.captionCall);
    deck->SetGroupPosition(c.position);
    Application->ProcessMessages();
    const TRect g = deck->GetGroupRect(1);
    // The rectangle is read after the position change, since the headers lie elsewhere in each
    // layout.
    const LPARAM centre = MAKELPARAM((g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2);
    {
      GdiFault fault(c.captionCall);
      // Perform calls the handler directly, so the injected failure comes back to FailureOf here.
      // The fault lasts only for this block; the repaint below has to succeed.
      EXPECT_EQ(FailureOf([&] { deck->Perform(WM_MOUSEMOVE, 0, centre); }), "other: injected");
    }
    EXPECT_EQ(deck->GetGroupFont()->GetColor(), normal);
    EXPECT_EQ(deck->GetHotGroupIndex(), -1);  // the handler stopped at the failed draw
    deck->Repaint();
    const vcl::testing::Image shot = Shot();
    // Header 2 was not under the mouse, so a hot colour left behind in the font would show in its
    // caption after the repaint. The pixel check is made for the vertical layout only.
    EXPECT_TRUE(c.position == tgHorizontal || LooksNormal(shot, 2));
    deck->Perform(WM_MOUSEMOVE, 0, centre);
    EXPECT_EQ(deck->GetHotGroupIndex(), 1);
    // This clears the hot index, so that the next position starts from -1 and its check after the
    // failed draw means something.
    deck->Perform(CM_MOUSELEAVE, 0, 0);
  }
}

TEST_F(HotTrackTest, NoGdiObjectOutlivesAHotTrackMove) {
  MoveTo(40, Middle(1));
  // The baseline is taken after one hot draw, so objects that the first draw creates and keeps do
  // not count as a leak. The moves that follow cover header to header, header to page and the
  // horizontal layout.
  const TGdiCounts counts = SettledGdiCounts();
  MoveTo(40, Middle(2));
  MoveTo(40, Middle(0));
  MoveTo(40, 150);
  deck->SetGroupPosition(tgHorizontal);
  MoveTo(5, 150);
  EXPECT_EQ(SettledGdiCounts(), counts);
}

}  // namespace
}  // namespace groupdeck::render_test
