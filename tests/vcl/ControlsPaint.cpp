// Painting: when WM_PAINT comes, what Repaint does, and the pixels of panels and labels.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// Puts controls on the fixture's form, lets Application->ProcessMessages deliver what is queued,
// and then reads either testing::PaintCount or the pixels of a captured image. The order matters:
// the queue is drained before a baseline count or a capture, or paints still pending would blur
// the result. Later tests apply the same steps to labels, a button under posted mouse input, and
// the device contexts a canvas holds. The three constants are system colours resolved to RGB,
// since Pixel is compared with real colour values.
const COLORREF kFace = ColorToRGB(clBtnFace);
const COLORREF kHighlight = ColorToRGB(clBtnHighlight);
const COLORREF kShadow = ColorToRGB(clBtnShadow);

TEST_F(FormTest, InvalidatePaintsOnlyWhenTheQueueIsIdle) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 100, 50));
  Application->ProcessMessages();
  // Showing the form and adding the panel may already have painted it, so the test counts from
  // here instead of from zero.
  const Integer before = testing::PaintCount(panel);

  panel->Invalidate();
  EXPECT_EQ(testing::PaintCount(panel), before);
  Application->ProcessMessages();
  EXPECT_EQ(testing::PaintCount(panel), before + 1);
  // A second drain with nothing invalidated in between: if the first paint had left the window
  // invalid, WM_PAINT would come again and the count would rise.
  Application->ProcessMessages();
  EXPECT_EQ(testing::PaintCount(panel), before + 1);
}

TEST_F(FormTest, RepaintPaintsBeforeItReturns) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 100, 50));
  Application->ProcessMessages();
  const Integer before = testing::PaintCount(panel);

  panel->Repaint();

  // No ProcessMessages call stands between Repaint and this check, so the extra paint can only
  // have happened inside Repaint.
  EXPECT_EQ(testing::PaintCount(panel), before + 1);
}

TEST_F(FormTest, RepaintOfAControlNotOnTheScreenPaintsNothing) {
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 100, 50));
  panel->GetHandle();  // a window, but the form is hidden
  panel->Repaint();
  // An absolute zero works here because the panel has never been on the screen. The second half
  // needs a baseline, as ShowForm may have painted it.
  EXPECT_EQ(testing::PaintCount(panel), 0);

  ShowForm();
  panel->Hide();
  const Integer before = testing::PaintCount(panel);
  panel->Repaint();
  EXPECT_EQ(testing::PaintCount(panel), before);
}

// One bevel and the colours its edges must have. A raised bevel is light at the top left and dark
// at the bottom right, a lowered one the reverse; bvNone expects the face colour on both, which
// shows that no line is drawn.
struct BevelCase {
  TBevelCut outer;
  COLORREF topLeft, bottomRight;
};

class PanelBevelTest : public FormTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(PanelBevelTest, OuterBevelColours) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 100, 50));
  panel->SetBevelOuter(GetParam().outer);
  Application->ProcessMessages();

  testing::Image shot = testing::Capture(panel);

  ASSERT_EQ(shot.Width, 100);
  ASSERT_EQ(shot.Height, 50);
  EXPECT_EQ(shot.Pixel(0, 0), static_cast<TColor>(GetParam().topLeft));
  EXPECT_EQ(shot.Pixel(50, 0), static_cast<TColor>(GetParam().topLeft));
  EXPECT_EQ(shot.Pixel(0, 25), static_cast<TColor>(GetParam().topLeft));
  EXPECT_EQ(shot.Pixel(99, 49), static_cast<TColor>(GetParam().bottomRight));
  // Corners (99, 0) and (0, 49) each lie on two edges, and the bottom and right lines must win
  // there: for bvRaised both are shadow, not highlight.
  EXPECT_EQ(shot.Pixel(99, 0), static_cast<TColor>(GetParam().bottomRight));  // the far corners
  EXPECT_EQ(shot.Pixel(0, 49), static_cast<TColor>(GetParam().bottomRight));
  // Right and bottom are exclusive, so the rectangle spans x 1..98 and y 1..48, or 4704 pixels.
  // All must be face colour, so a bevel thicker than one pixel fails.
  EXPECT_EQ(shot.CountColor(Rect(1, 1, 99, 49), clBtnFace), 98 * 48);
}

INSTANTIATE_TEST_SUITE_P(Cuts, PanelBevelTest,
                         ::testing::Values(BevelCase{bvRaised, kHighlight, kShadow},
                                           BevelCase{bvLowered, kShadow, kHighlight},
                                           BevelCase{bvNone, kFace, kFace}));

TEST_F(FormTest, SingleBorderIsABlackOnePixelFrame) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 100, 50));
  // A new panel has a raised outer bevel, which would put its own lines inside the frame and spoil
  // the face colour counts below.
  panel->SetBevelOuter(bvNone);
  panel->SetBorderStyle(bsSingle);
  Application->ProcessMessages();

  EXPECT_EQ(panel->GetClientRect(), Rect(0, 0, 98, 48));
  testing::Image shot = testing::Capture(panel);
  ASSERT_EQ(shot.Width, 100);
  EXPECT_EQ(shot.CountColor(Rect(0, 0, 100, 1), clBlack), 100);
  EXPECT_EQ(shot.CountColor(Rect(0, 49, 100, 50), clBlack), 100);
  EXPECT_EQ(shot.CountColor(Rect(0, 0, 1, 50), clBlack), 50);
  EXPECT_EQ(shot.CountColor(Rect(99, 0, 100, 50), clBlack), 50);
  EXPECT_EQ(shot.CountColor(Rect(1, 1, 99, 49), clBtnFace), 98 * 48);

  // Capture includes the frame, CaptureClient starts inside it: client pixel (0, 0) is pixel (1,
  // 1) of the window image.
  testing::Image client = testing::CaptureClient(panel);
  EXPECT_EQ(client.Width, 98);
  EXPECT_EQ(client.Height, 48);
  EXPECT_EQ(client.Pixel(0, 0), static_cast<TColor>(kFace));
}

TEST_F(FormTest, ChangingTheBorderStyleRecreatesTheWindowWithItsChildren) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 100, 60));
  auto* inner = Add<TPanel>(panel, Bounds(10, 10, 30, 30));
  inner->SetColor(clRed);
  inner->SetBevelOuter(bvNone);
  Application->ProcessMessages();
  const Integer paintsBefore = testing::PaintCount(inner);

  panel->SetBorderStyle(bsSingle);
  Application->ProcessMessages();

  ASSERT_EQ(panel->GetControlCount(), 1);
  EXPECT_EQ(panel->GetControl(0), inner);
  // Checked before GetHandle is called below, because GetHandle makes a missing window on demand
  // and would hide a child that was left without one.
  ASSERT_TRUE(inner->HandleAllocated());
  EXPECT_EQ(GetParent(inner->GetHandle()), panel->GetHandle());
  EXPECT_TRUE(inner->Showing());
  EXPECT_GT(testing::PaintCount(inner), paintsBefore);
  EXPECT_EQ(panel->GetClientRect(), Rect(0, 0, 98, 58));
  // The child sits in the new client area, one pixel in from the frame.
  testing::Image shot = testing::Capture(panel);
  // The child's left edge at 10 plus the one pixel frame gives 11, and 11 + 30 = 41 is the
  // exclusive right edge.
  EXPECT_EQ(shot.CountColor(Rect(11, 11, 41, 41), clRed), 30 * 30);
}

TEST_F(FormTest, ALabelDrawsItsTextInsideItsRectangle) {
  ShowForm();
  auto* label = new TLabel(FForm);
  label->SetParent(FForm);
  label->SetBounds(40, 30, 0, 0);
  label->SetCaption("Label text");
  Application->ProcessMessages();

  EXPECT_GT(label->GetWidth(), 20);  // sized to its text
  EXPECT_GT(label->GetHeight(), 5);
  testing::Image shot = testing::Capture(FForm);
  TRect ink = shot.InkBounds(Rect(0, 0, 300, 200), clBtnFace);
  TRect bounds = label->GetBoundsRect(), both;
  // Without this guard a label that drew nothing would pass: the intersection with an empty
  // rectangle is empty too, and so equal to ink.
  ASSERT_FALSE(IsRectEmpty(&ink));
  // The intersection equals ink only when ink lies wholly within the label's bounds.
  IntersectRect(&both, &ink, &bounds);
  EXPECT_EQ(both, ink) << "text outside the label's rectangle";
}

TEST_F(FormTest, AHiddenLabelIsNotDrawn) {
  ShowForm();
  auto* label = new TLabel(FForm);
  label->SetParent(FForm);
  label->SetBounds(40, 30, 0, 0);
  label->SetCaption("Label text");
  label->Hide();
  Application->ProcessMessages();

  testing::Image shot = testing::Capture(FForm);
  EXPECT_EQ(shot.InkBounds(Rect(0, 0, 300, 200), clBtnFace), TRect{});
}

TEST_F(FormTest, ATransparentLabelShowsWhatLiesBeneathIt) {
  ShowForm();
  auto* panel = Add<TPanel>(FForm, Bounds(10, 10, 200, 100));
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clBlue);
  auto* label = new TLabel(FForm);
  label->SetParent(panel);
  label->SetBounds(20, 20, 0, 0);
  label->SetCaption("Over blue");
  label->SetColor(clYellow);
  Application->ProcessMessages();
  const TRect area = label->GetBoundsRect();
  testing::Image opaque = testing::Capture(panel);
  // More than half, not all, because the glyphs cover part of the yellow background.
  EXPECT_GT(opaque.CountColor(area, clYellow), area.Width() * area.Height() / 2);

  label->SetTransparent(true);
  Application->ProcessMessages();

  testing::Image transparent = testing::Capture(panel);
  // Not one yellow pixel may remain: a transparent label must skip its background fill altogether.
  EXPECT_EQ(transparent.CountColor(area, clYellow), 0);
  EXPECT_GT(transparent.CountColor(area, clBlue), area.Width() * area.Height() / 2);
  EXPECT_NE(transparent.InkBounds(area, clBlue), TRect{});  // the text is still there
}

TEST_F(FormTest, AButtonLooksPressedWhileTheLeftButtonIsDownInsideIt) {
  ShowForm();
  auto* button = Add<TButton>(FForm, Bounds(10, 10, 75, 25));
  button->SetCaption("OK");
  Application->ProcessMessages();
  const COLORREF raised = static_cast<COLORREF>(testing::Capture(button).Pixel(0, 0));
  EXPECT_EQ(raised, kHighlight);

  // The point (20, 20) falls inside the button, which covers 10..84 by 10..34; (200, 150) below
  // lies well outside it.
  testing::PostMouseDown(FForm, mbLeft, 20, 20);
  Application->ProcessMessages();
  EXPECT_NE(static_cast<COLORREF>(testing::Capture(button).Pixel(0, 0)), raised);

  testing::PostMouseMove(FForm, 200, 150);  // dragged off: raised again
  Application->ProcessMessages();
  EXPECT_EQ(static_cast<COLORREF>(testing::Capture(button).Pixel(0, 0)), raised);

  // Releases the button so that the test does not end with a press still in progress.
  testing::PostMouseUp(FForm, mbLeft, 200, 150);
  Application->ProcessMessages();
}

TEST_F(FormTest, CanvasDCsFetchedOutsideAPaintAreGivenBack) {
  ShowForm();
  auto* probe = Add<Probe>(FForm, Bounds(0, 0, 50, 50));
  const TGdiCounts before = GetGdiCounts();

  probe->GetCanvas()->FillRect(Rect(0, 0, 10, 10));  // the canvas fetches a DC of its own
  EXPECT_EQ(GetGdiCounts().DCs, before.DCs + 1);
  FreeDeviceContexts();
  EXPECT_EQ(GetGdiCounts().DCs, before.DCs);

  // Draws again so that the canvas holds a DC once more; otherwise the delete would have none to
  // give back.
  probe->GetCanvas()->FillRect(Rect(0, 0, 10, 10));
  delete probe;  // its window goes, and the DC with it
  EXPECT_EQ(GetGdiCounts().DCs, before.DCs);
}

}  // namespace
}  // namespace vcl::ctltest
