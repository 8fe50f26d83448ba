// What a drag shows while it is on: the outline where the control will go and the guide to the
// sibling edge it lines up with, drawn on the form, and gone after the release. The pictures
// are left in the build folder for looking at (designer-drag.png, designer-selection.png).
#include <vcl/Testing.h>

#include "DesignerFixture.h"

namespace deckdesigner::test {
namespace {

using namespace vcl;
namespace t = vcl::testing;

using Feedback = DesignedForm;

TEST_F(Feedback, AGuideAndTheOutlineAreDrawnDuringTheDragOnly) {
  t::PostMouseMove(form, 20, 20);
  t::PostMouseDown(form, mbLeft, 20, 20);
  t::PostMouseMove(form, 47, 33);
  Settle();
  // Button1's right edge went onto the panel's left edge (x = 120), from the panel's top to
  // the button's bottom.
  ASSERT_EQ(gestures->Feedback().Guides(), (std::vector<TGuide>{{true, 120, 16, 116}}));
  EXPECT_EQ(gestures->Feedback().Outlines(), (std::vector<TRect>{Rect(45, 32, 120, 57)}));
  form->Repaint();
  const t::Image during = t::CaptureClient(form);
  t::SavePng(during, "designer-drag.png");
  // The guide runs down the panel's edge; the outline's top edge along y = 32.
  EXPECT_GE(during.CountColor(Rect(120, 16, 121, 116), TDragFeedback::kGuideColor), 90);
  EXPECT_GE(during.CountColor(Rect(46, 32, 119, 33), TDragFeedback::kOutlineColor), 70);
  EXPECT_EQ(frame->ShownCount(), 0) << "the handles stay where the control is until the drop";

  t::PostMouseUp(form, mbLeft, 47, 33);
  Settle();
  form->Repaint();
  const t::Image after = t::CaptureClient(form);
  EXPECT_EQ(after.CountColor(Rect(0, 0, after.Width, after.Height), TDragFeedback::kGuideColor), 0);
  EXPECT_EQ(frame->Bounds(), Rect(45, 32, 120, 57));
  EXPECT_EQ(frame->ShownCount(), 8);
}

TEST_F(Feedback, EachSelectedControlShowsItsHandlesGreyWhenSeveral) {
  t::PostMouseMove(form, 20, 20);
  t::PostMouseDown(form, mbLeft, 20, 20);
  t::PostMouseUp(form, mbLeft, 20, 20);
  Settle();
  EXPECT_EQ(frame->ShownCount(), 8);
  EXPECT_TRUE(frame->GrabOf(form->ControlAtPos(TPoint{90, 40}, true, true)).has_value());
  t::PostKeyDown(form, VK_SHIFT, {});
  t::PostMouseMove(form, 130, 30);
  t::PostMouseDown(form, mbLeft, 130, 30);
  t::PostMouseUp(form, mbLeft, 130, 30);
  t::PostKeyUp(form, VK_SHIFT, {});
  Settle();
  EXPECT_EQ(frame->ShownCount(), 16);
  // Several are moved together, not sized: no handle sizes.
  EXPECT_FALSE(frame->GrabOf(form->ControlAtPos(TPoint{90, 40}, true, true)).has_value());
  form->Repaint();
  const t::Image image = t::CaptureClient(form);
  t::SavePng(image, "designer-selection.png");
  EXPECT_EQ(image.CountColor(Rect(88, 38, 94, 44), TSelectionFrame::kFixedColor), 36);
}

}  // namespace
}  // namespace deckdesigner::test
