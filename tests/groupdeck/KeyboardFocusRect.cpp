// The focused header's dotted focus rectangle on the screen: drawn while the deck has the
// focus, moved with the focused header, and gone when the focus leaves.
#include <vcl/StdCtrls.h>

#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

class FocusRectTest : public DeckOnForm, public ::testing::WithParamInterface<TGroupPosition> {
 protected:
  void SetUp() override {
    DeckOnForm::SetUp();
    if (GetParam() == tgHorizontal) deck->SetBounds(8, 8, 300, 150);
    deck->SetGroupPosition(GetParam());
    AddGroups(4);
    other = new TButton(form);
    other->SetParent(form);
    other->SetBounds(330, 8, 60, 24);
    deck->SetKeyboardNavigation(true);
  }
  void Press(Word key) {
    vcl::testing::PostKey(form, key);
    Application->ProcessMessages();
  }
  // The interior of the header's face, where the focus rectangle runs.
  TRect Interior(Integer index) {
    const TRect g = deck->GetGroupRect(index);
    return Rect(g.Left + 1, g.Top + 1, g.Right - 2, g.Bottom - 2);
  }
  // Dots of the rectangle on the interior's right column and bottom row, where no caption
  // reaches.
  Integer DotsOnFarEdges(const vcl::testing::Image& shot, Integer index) {
    const TRect r = Interior(index);
    const TRect column = Rect(r.Right - 1, r.Top, r.Right, r.Bottom);
    const TRect row = Rect(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom);
    return shot.CountColor(column, Rgb(clWindowText)) + shot.CountColor(row, Rgb(clWindowText));
  }
  // The dots are every other pixel along the outline, which runs clockwise from the top left
  // corner: the right column holds steps w - 1 to w + h - 2, the bottom row the steps after.
  Integer FullDots(Integer index) {
    const TRect r = Interior(index);
    const Integer w = r.Right - r.Left, h = r.Bottom - r.Top;
    Integer dots = 0;
    for (Integer step = w - 1; step <= 2 * w + h - 3; ++step) dots += step % 2 == 0 ? 1 : 0;
    return dots;
  }
  void ExpectFocusOn(const vcl::testing::Image& shot, Integer focused) {
    for (Integer i = 0; i < deck->GetGroupCount(); ++i) {
      SCOPED_TRACE("header " + std::to_string(i));
      const TRect r = Interior(i);
      if (i == focused) {
        EXPECT_EQ(shot.Pixel(r.Left, r.Top), Rgb(clWindowText));  // the rectangle starts on a dot
        EXPECT_EQ(shot.Pixel(r.Left + 1, r.Top), Rgb(clBtnFace));
        EXPECT_EQ(DotsOnFarEdges(shot, i), FullDots(i));
      } else {
        EXPECT_EQ(shot.Pixel(r.Left, r.Top), Rgb(clBtnFace));
        EXPECT_EQ(DotsOnFarEdges(shot, i), 0);
      }
    }
  }
  TButton* other = nullptr;
};

TEST_P(FocusRectTest, GainedMovedAndLost) {
  ExpectFocusOn(Shot(), -1);  // not focused yet
  deck->SetFocus();
  ExpectFocusOn(Shot(), 0);  // the active group's header
  Press(GetParam() == tgVertical ? VK_DOWN : VK_RIGHT);
  ExpectFocusOn(Shot(), 1);
  other->SetFocus();
  ExpectFocusOn(Shot(), -1);
  deck->SetFocus();
  ExpectFocusOn(Shot(), 0);  // back on the active header
  deck->SetKeyboardNavigation(false);
  ExpectFocusOn(Shot(), -1);
}

TEST_P(FocusRectTest, ActivationDrawsItOnTheNewActiveHeader) {
  deck->SetFocus();
  Press(VK_END);
  Press(VK_RETURN);
  ASSERT_EQ(deck->GetActiveGroupIndex(), 3);
  ExpectFocusOn(Shot(), 3);
  deck->Repaint();  // a full paint draws it too
  ExpectFocusOn(Shot(), 3);
}

INSTANTIATE_TEST_SUITE_P(Positions, FocusRectTest, ::testing::Values(tgVertical, tgHorizontal),
                         [](const ::testing::TestParamInfo<TGroupPosition>& info) {
                           return std::string(info.param == tgVertical ? "Vertical" : "Horizontal");
                         });

TEST_F(DeckOnForm, HotHeaderKeepsItsHotLookWhenTheFocusLeavesIt) {
  AddGroups(3);
  deck->SetActiveGroupIndex(1);
  deck->SetKeyboardNavigation(true);
  deck->SetFocus();
  const TRect g = deck->GetGroupRect(1);
  MoveTo(40, (g.Top + g.Bottom) / 2);
  ASSERT_EQ(deck->GetHotGroupIndex(), 1);
  vcl::testing::PostKey(form, VK_DOWN);
  const vcl::testing::Image shot = Shot();
  ASSERT_EQ(deck->GetFocusedGroupIndex(), 2);
  const TRect face = Rect(g.Left + 1, g.Top + 1, g.Right - 2, g.Bottom - 2);
  EXPECT_GT(InkPixels(shot, face, deck->GetHotTrackColor(), clBtnFace), 0);
  EXPECT_EQ(InkPixels(shot, face, deck->GetGroupFont()->GetColor(), clBtnFace), 0);
}

}  // namespace
}  // namespace groupdeck::render_test
