// The flat frame at named pixels in both looks, the window styles, and the disabled colour.
#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

// Window coordinates of a 150 x 300 deck. The side columns are taken at row 10 and the top
// and bottom rows at column 75: there the client area shows headers, not pages, which would
// hide the inner rings from a window DC.
struct Ring {
  TPoint left, top, right, bottom;
};
// Each ring steps one pixel further in on every side: with the last column at 149 and the last row
// at 299, ring 2 sits at 149 - 2 = 147 and 299 - 2 = 297. The flat frame takes one pixel per side
// from the client area, so ring 0 lies outside it, while rings 1 and 2 lie inside, where a client
// repaint can cover them.
const Ring kRing[3] = {
    {{0, 10}, {75, 0}, {149, 10}, {75, 299}},
    {{1, 10}, {75, 1}, {148, 10}, {75, 298}},
    {{2, 10}, {75, 2}, {147, 10}, {75, 297}},
};

class FlatFrameTest : public DeckOnForm {
 protected:
  // The border style goes first: SetFlat then turns bsSingle into bsNone, and that style change
  // makes the window take the flat frame at once. Starting from bsNone, the client area would stay
  // 150 x 300 until the next frame computation.
  void MakeFlat() {
    deck->SetBorderStyle(bsSingle);
    deck->SetFlat(true);
    AddGroups(3);
  }
  // Floods the window, frame included, with a marker colour through a window DC. A pixel that
  // still has the marker afterwards was not redrawn. The brush is never selected into the DC, so
  // it can be deleted before the DC is released.
  void PaintFrame(TColor color) {
    HDC dc = GetWindowDC(deck->GetHandle());
    HBRUSH brush = CreateSolidBrush(ColorToRGB(color));
    const TRect all = Rect(0, 0, 150, 300);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(deck->GetHandle(), dc);
  }
  // Without mouse or focus, rings 0 and 1 both have the button face colour on all four sides, so
  // one loop covers them.
  void ExpectPlain(const vcl::testing::Image& shot) {
    for (Integer ring = 0; ring < 2; ++ring) {
      for (TPoint p : {kRing[ring].left, kRing[ring].top, kRing[ring].right, kRing[ring].bottom})
        EXPECT_EQ(shot.Pixel(p.X, p.Y), Rgb(clBtnFace)) << "ring " << ring << " at " << p.X << "," << p.Y;
    }
    ExpectInnerRing(shot);
  }
  // The hot look is sunken: on ring 0 the left and top are dark and the right and bottom light,
  // while ring 1 differs from the plain look only at the right and bottom. Checking both halves
  // catches swapped sides.
  void ExpectHot(const vcl::testing::Image& shot) {
    EXPECT_EQ(shot.Pixel(kRing[0].left.X, kRing[0].left.Y), Rgb(clBtnShadow));
    EXPECT_EQ(shot.Pixel(kRing[0].top.X, kRing[0].top.Y), Rgb(clBtnShadow));
    EXPECT_EQ(shot.Pixel(kRing[0].right.X, kRing[0].right.Y), Rgb(clBtnHighlight));
    EXPECT_EQ(shot.Pixel(kRing[0].bottom.X, kRing[0].bottom.Y), Rgb(clBtnHighlight));
    EXPECT_EQ(shot.Pixel(kRing[1].left.X, kRing[1].left.Y), Rgb(clBtnFace));
    EXPECT_EQ(shot.Pixel(kRing[1].top.X, kRing[1].top.Y), Rgb(clBtnFace));
    EXPECT_EQ(shot.Pixel(kRing[1].right.X, kRing[1].right.Y), Rgb(cl3DLight));
    EXPECT_EQ(shot.Pixel(kRing[1].bottom.X, kRing[1].bottom.Y), Rgb(cl3DLight));
    ExpectInnerRing(shot);
  }
  // Ring 2 has the window colour in both looks, so ExpectPlain and ExpectHot share this check.
  void ExpectInnerRing(const vcl::testing::Image& shot) {
    for (TPoint p : {kRing[2].left, kRing[2].top, kRing[2].right, kRing[2].bottom})
      EXPECT_EQ(shot.Pixel(p.X, p.Y), Rgb(clWindow)) << "ring 2 at " << p.X << "," << p.Y;
  }
};

// Flat replaces the single border and gives it back when switched off. Both frames are one pixel
// wide, 150 - 2 = 148, so the client size alone cannot tell them apart and the border style is
// checked as well.
TEST_F(FlatFrameTest, SwitchingFlatSetsTheBorderStyleAndAOnePixelFrame) {
  deck->SetBorderStyle(bsSingle);
  deck->SetFlat(true);
  EXPECT_EQ(deck->GetBorderStyle(), bsNone);
  EXPECT_EQ(deck->GetClientRect(), Rect(0, 0, 148, 298));
  deck->SetFlat(false);
  EXPECT_EQ(deck->GetBorderStyle(), bsSingle);
  EXPECT_EQ(deck->GetClientRect(), Rect(0, 0, 148, 298));  // now the single border
  deck->SetBorderStyle(bsNone);
  EXPECT_EQ(deck->GetClientRect(), Rect(0, 0, 150, 300));
}

TEST_F(FlatFrameTest, FlatWithoutAStyleChangeTakesItsFrameAtTheNextFrameComputation) {
  deck->SetFlat(true);
  EXPECT_EQ(deck->GetClientRect(), Rect(0, 0, 150, 300));
  // The width goes from 150 to 151 so that the size really changes and the frame is computed
  // again: 151 - 2 = 149 and 300 - 2 = 298.
  deck->SetBounds(8, 8, 151, 300);
  EXPECT_EQ(deck->GetClientRect(), Rect(0, 0, 149, 298));
}

TEST_F(FlatFrameTest, RingsFollowTheMouse) {
  MakeFlat();
  deck->RedrawBorder(0);
  ExpectPlain(Shot());
  MoveTo(75, 150);
  EXPECT_TRUE(TGroupDeckTesting::MouseInside(deck));
  ExpectHot(Shot());
  // This point lies right of the deck, which ends at column 158 of the form. The move is posted,
  // so it takes effect only once the messages are processed.
  vcl::testing::PostMouseMove(form, 300, 200);
  Application->ProcessMessages();
  EXPECT_FALSE(TGroupDeckTesting::MouseInside(deck));
  ExpectPlain(Shot());
}

TEST_F(FlatFrameTest, RingsFollowTheFocus) {
  MakeFlat();
  // A second deck gives the focus somewhere to go; the form owns it and frees it. The focus is
  // asserted before each picture, since the colours would prove nothing if it had not moved.
  auto* other = new ProbeDeck(form);
  other->SetParent(form);
  other->SetBounds(200, 8, 100, 100);
  Application->ProcessMessages();
  deck->SetFocus();
  ASSERT_TRUE(deck->Focused());
  ExpectHot(Shot());
  other->SetFocus();
  ASSERT_FALSE(deck->Focused());
  ExpectPlain(Shot());
}

TEST_F(FlatFrameTest, DesignerLookIsHotWhileEnabledAndIgnoresFocus) {
  MakeFlat();
  deck->SetDesigning(true);
  deck->RedrawBorder(0);
  ExpectHot(Shot());
  // The marker replaces the hot frame just checked; otherwise a redraw on focus would give the
  // same pixels and go unnoticed.
  PaintFrame(clLime);
  deck->SetFocus();
  EXPECT_EQ(Shot().Pixel(0, 10), Rgb(clLime));  // no redraw on focus in the designer
  deck->SetEnabled(false);
  Application->ProcessMessages();  // the new colour's repaint, which covers the inner rings
  deck->RedrawBorder(0);
  ExpectPlain(vcl::testing::Capture(deck));
}

TEST_F(FlatFrameTest, NonClientPaintRedrawsTheFrameClippedToItsRegion) {
  MakeFlat();
  // Taken before the first paint, so the comparison at the end covers both the whole-frame paint
  // and the clipped one.
  const TGdiCounts counts = SettledGdiCounts();
  PaintFrame(clLime);
  deck->Perform(WM_NCPAINT, 1, 0);  // 1: the whole frame
  ExpectPlain(Shot());

  PaintFrame(clLime);
  TRect wr;
  GetWindowRect(deck->GetHandle(), &wr);
  HRGN left = CreateRectRgn(wr.Left, wr.Top, wr.Left + 75, wr.Bottom);  // screen coordinates
  deck->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(left), 0);
  // The test created the region and deletes it itself, before the GDI objects are counted again.
  DeleteObject(left);
  const vcl::testing::Image shot = Shot();
  EXPECT_EQ(shot.Pixel(0, 10), Rgb(clBtnFace));
  // Ring 2 belongs to the client area, yet the non-client paint draws it too.
  EXPECT_EQ(shot.Pixel(2, 10), Rgb(clWindow));
  // The region's right edge is exclusive: with wr.Left + 75 as its edge, column 74 is the last one
  // redrawn and column 75 keeps the marker.
  EXPECT_EQ(shot.Pixel(74, 0), Rgb(clBtnFace));
  EXPECT_EQ(shot.Pixel(75, 0), Rgb(clLime));
  EXPECT_EQ(shot.Pixel(149, 10), Rgb(clLime));
  EXPECT_EQ(SettledGdiCounts(), counts);
}

TEST_F(FlatFrameTest, WithoutFlatNothingIsDrawnAndTheClientIsNotShrunk) {
  AddGroups(2);
  PaintFrame(clLime);
  deck->Perform(WM_NCPAINT, 1, 0);
  deck->RedrawBorder(0);
  EXPECT_EQ(Shot().Pixel(0, 10), Rgb(clLime));
  EXPECT_EQ(deck->GetClientRect(), Rect(0, 0, 150, 300));
}

// The class styles would make Windows repaint the whole control at every change of size. The clip
// style is checked both in the parameters and on the live window.
TEST_F(FlatFrameTest, WindowClipsItsChildrenAndKeepsNoRedrawClassStyles) {
  TCreateParams params;
  deck->CreateParams(params);
  EXPECT_NE(params.Style & WS_CLIPCHILDREN, 0u);
  EXPECT_EQ(params.WindowClass.style & (CS_VREDRAW | CS_HREDRAW), 0u);
  EXPECT_NE(GetWindowLongPtrA(deck->GetHandle(), GWL_STYLE) & WS_CLIPCHILDREN, 0);

  // Drawing over the whole control leaves the visible page alone.
  AddGroups(3);
  const vcl::testing::Image before = Shot();
  TCanvas* canvas = deck->GetCanvas();
  canvas->GetBrush()->SetColor(clLime);
  canvas->FillRect(Rect(0, 0, 150, 300));
  const vcl::testing::Image after = vcl::testing::Capture(deck);
  EXPECT_EQ(after.Pixel(75, 5), Rgb(clLime));  // a header
  const TRect page = deck->GetPageRect();
  // Right and Bottom are exclusive, so the page's last pixel is one less in each direction. The
  // colour count below covers the points between these three.
  for (TPoint p : {Point(page.Left, page.Top), Point(75, 150), Point(page.Right - 1, page.Bottom - 1)})
    EXPECT_EQ(after.Pixel(p.X, p.Y), before.Pixel(p.X, p.Y)) << p.X << "," << p.Y;
  EXPECT_EQ(after.CountColor(page, Rgb(clLime)), 0);
}

// Disabling stores the colour in SavedColor and shows clBtnFace; enabling puts the stored one
// back. There are no groups here, so the pixel at (75, 150) shows the control's own background and
// not a page.
TEST_F(FlatFrameTest, DisabledControlShowsTheButtonFaceAndGetsItsColourBack) {
  deck->SetColor(clRed);
  Application->ProcessMessages();
  EXPECT_EQ(Shot().Pixel(75, 150), Rgb(clRed));
  deck->SetEnabled(false);
  EXPECT_EQ(deck->GetColor(), clBtnFace);
  EXPECT_EQ(deck->GetSavedColor(), clRed);
  EXPECT_EQ(Shot().Pixel(75, 150), Rgb(clBtnFace));
  deck->SetEnabled(true);
  EXPECT_EQ(deck->GetColor(), clRed);
  EXPECT_EQ(Shot().Pixel(75, 150), Rgb(clRed));
  // Disabled while already button face: button face comes back.
  deck->SetColor(clBtnFace);
  // SavedColor was clRed in the round before. If disabling did not store the colour when it is
  // button face already, red would come back here.
  deck->SetEnabled(false);
  deck->SetEnabled(true);
  EXPECT_EQ(deck->GetColor(), clBtnFace);
}

}  // namespace
}  // namespace groupdeck::render_test
