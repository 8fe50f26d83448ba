// What the Additional and Win32 controls show: glyphs without their transparent colour and engraved
// when disabled, the image where Center, Stretch and Proportional put it, the status bar's panels
// under the mouse.
#include "ControlsFixture.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"

namespace vcl::ctltest {
namespace {

// A 16 x 16 glyph: fuchsia (its corner colour, so transparent) with a green 8 x 8 square inside.
std::unique_ptr<TBitmap> SquareGlyph() {
  // The caller owns the bitmap. The tests keep it for their whole length, so it outlives every
  // button it is given to.
  auto glyph = std::make_unique<TBitmap>();
  glyph->SetSize(16, 16);
  TCanvas* c = glyph->GetCanvas();
  // The fill covers the whole glyph first, corners included, and the green goes on top. Right and
  // bottom edges are exclusive, so the square is 12 - 4 = 8 pixels each way, 64 in all.
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 16));
  c->GetBrush()->SetColor(clGreen);
  c->FillRect(Rect(4, 4, 12, 12));
  return glyph;
}

class AdditionalDrawing : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ShowForm();
  }
};

TEST_F(AdditionalDrawing, GlyphsLeaveOutTheirCornerColourAndEngraveWhenDisabled) {
  // An enabled button must show exactly the 64 green pixels. A disabled one must show none and at
  // least 64 in the shadow colour, a minimum only, because the engraving need not match the square
  // exactly.
  const struct {
    const char* name;
    bool speed, enabled;
    Integer green, shadowAtLeast;
  } cases[] = {
      {"speed button", true, true, 64, 0},
      {"speed button, disabled", true, false, 0, 64},
      {"bit button", false, true, 64, 0},
      {"bit button, disabled", false, false, 0, 64},
  };
  const auto glyph = SquareGlyph();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TControl* control = nullptr;
    if (c.speed) {
      auto* b = Add<TSpeedButton>(FForm, Bounds(10, 10, 40, 30));
      b->SetGlyph(glyph.get());
      control = b;
    } else {
      auto* b = Add<TBitBtn>(FForm, Bounds(10, 10, 40, 30));
      b->SetGlyph(glyph.get());
      control = b;
    }
    // The state is set before the messages are handled, so the captured picture already shows it.
    control->SetEnabled(c.enabled);
    Application->ProcessMessages();
    const testing::Image image = testing::CaptureClient(FForm);
    const TRect area = Bounds(10, 10, 40, 30);
    EXPECT_EQ(image.CountColor(area, clFuchsia), 0) << "the transparent colour is left out";
    EXPECT_EQ(image.CountColor(area, clGreen), c.green);
    // The area is set in by 4 pixels from each side of the button, to keep the shadow of its edges
    // out of the count.
    EXPECT_GE(image.CountColor(Rect(14, 14, 46, 36), ColorToRGB(clBtnShadow)), c.shadowAtLeast);
    // Centred in the face: the square's middle is the button's middle (give or take the bevel).
    if (c.enabled) {
      // The ink is whatever differs from the face colour. The button spans 10 to 50 and 10 to 40,
      // so its middle is at (30, 25).
      const TRect ink = image.InkBounds(Rect(13, 13, 47, 37), ColorToRGB(clBtnFace));
      EXPECT_NEAR((ink.Left + ink.Right) / 2, 30, 2);
      EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 25, 2);
    }
    delete control;
  }
}

TEST_F(AdditionalDrawing, ABitButtonOfAKindShowsTheKindsGlyphUntilItHasItsOwn) {
  const auto own = SquareGlyph();
  const struct {
    const char* name;
    TBitBtnKind kind;
    bool ownGlyph;
    TColor ink;
    bool inked;
  } cases[] = {
      {"OK: a green tick", bkOK, false, clGreen, true},
      {"Cancel: a red cross", bkCancel, false, clRed, true},
      {"custom: no glyph", bkCustom, false, clGreen, false},
      {"its own glyph wins", bkCancel, true, clRed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b = Add<TBitBtn>(FForm, Bounds(10, 10, 75, 25));
    b->SetKind(c.kind);
    // The glyph is set after the kind, so it has to replace the one the kind brought. It contains
    // no red, so any red pixel would be left from the cross.
    if (c.ownGlyph) b->SetGlyph(own.get());
    Application->ProcessMessages();
    const Integer count = testing::CaptureClient(FForm).CountColor(Bounds(10, 10, 75, 25), c.ink);
    EXPECT_EQ(count > 0, c.inked) << count;
    delete b;
  }
}

TEST_F(AdditionalDrawing, AFlatSpeedButtonShowsItsFrameWhileTheMouseIsOverIt) {
  auto* button = Add<TSpeedButton>(FForm, Bounds(10, 10, 40, 30));
  button->SetFlat(true);
  // Handling messages first lets a posted mouse move take effect before the capture. The strip is
  // one pixel high along the button's top edge, 40 wide, so more than 30 highlight pixels mean a
  // nearly full line.
  auto frame = [&] {
    Application->ProcessMessages();
    return testing::CaptureClient(FForm).CountColor(Bounds(10, 10, 40, 1), ColorToRGB(clBtnHighlight));
  };
  EXPECT_EQ(frame(), 0) << "flat: no frame";
  testing::PostMouseMove(FForm, 30, 25);
  EXPECT_GT(frame(), 30) << "hot: the raised frame's top edge";
  EXPECT_TRUE(button->IsHot());
  testing::PostMouseMove(FForm, 200, 150);
  EXPECT_EQ(frame(), 0);
  EXPECT_FALSE(button->IsHot());
}

// DestRect gives the computed place and the capture shows the drawn one; both must agree. Keeping
// the shape takes the smaller scale, 100 / 20 = 5 rather than 60 / 10 = 6, giving 100 x 50.
// Centred, the 10 left over are split, so it runs from 5 to 55.
TEST_F(AdditionalDrawing, ImagePlacement) {
  // A 20 x 10 picture in a 100 x 60 image.
  const struct {
    const char* name;
    bool center, stretch, proportional;
    TRect dest;
  } cases[] = {
      {"at the top left", false, false, false, Rect(0, 0, 20, 10)},
      {"centred", true, false, false, Rect(40, 25, 60, 35)},
      {"stretched", false, true, false, Rect(0, 0, 100, 60)},
      {"stretched in its shape", false, true, true, Rect(0, 0, 100, 50)},
      {"stretched in its shape and centred", true, true, true, Rect(0, 5, 100, 55)},
      {"proportional alone shrinks only", false, false, true, Rect(0, 0, 20, 10)},
  };
  TBitmap picture;
  picture.SetSize(20, 10);
  picture.GetCanvas()->GetBrush()->SetColor(clRed);
  picture.GetCanvas()->FillRect(Rect(0, 0, 20, 10));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* image = Add<TImage>(FForm, Bounds(10, 10, 100, 60));
    image->GetPicture()->Assign(&picture);
    image->SetCenter(c.center);
    image->SetStretch(c.stretch);
    image->SetProportional(c.proportional);
    EXPECT_EQ(image->DestRect(), c.dest);
    Application->ProcessMessages();
    const testing::Image shot = testing::CaptureClient(FForm);
    // DestRect is relative to the image, while the capture is relative to the form, where the
    // image sits at (10, 10).
    TRect expected = c.dest;
    OffsetRect(&expected, 10, 10);
    EXPECT_EQ(shot.InkBounds(Bounds(10, 10, 100, 60), ColorToRGB(clBtnFace)), expected) << "drawn there";
    delete image;
  }
}

// The panels are 100, 60 and 50 wide, so they begin at 0, 100 and 160. The last one also takes the
// room after 210, which is why x 290 still belongs to panel 2.
TEST_F(AdditionalDrawing, StatusBarClicksFindTheirPanel) {
  auto* bar = Add<TStatusBar>(FForm, Bounds(0, 0, 300, 19));
  bar->AddPanel("Ready", 100);
  bar->AddPanel("Line 1", 60);
  bar->AddPanel("", 50);
  std::vector<Integer> clicked;
  // OnClick passes no position, so the handler asks for the cursor's. That is right only because
  // each click is handled before the next one moves the mouse.
  bar->SetOnClick([&](TObject*) {
    const TPoint at = bar->ScreenToClient([] {
      TPoint p;
      GetCursorPos(&p);
      return p;
    }());
    clicked.push_back(bar->PanelAt(at.X));
  });
  const struct {
    Integer x;
    Integer panel;
  } cases[] = {{5, 0}, {99, 0}, {100, 1}, {170, 2}, {290, 2}};
  for (const auto& c : cases) {
    // The point is converted through the bar, so the test holds wherever the form's aligning has
    // put it.
    const TPoint p = FForm->ScreenToClient(bar->ClientToScreen(Point(c.x, 8)));
    testing::PostMouseMove(FForm, p.X, p.Y);
    testing::PostMouseDown(FForm, mbLeft, p.X, p.Y);
    testing::PostMouseUp(FForm, mbLeft, p.X, p.Y);
    Application->ProcessMessages();
  }
  // The loop below pairs clicks with cases by index, so a lost or extra click has to stop the test
  // here.
  ASSERT_EQ(clicked.size(), std::size(cases));
  for (size_t i = 0; i < clicked.size(); ++i) EXPECT_EQ(clicked[i], cases[i].panel) << "at x " << cases[i].x;
  bar->SetSimplePanel(true);
  EXPECT_EQ(bar->PanelAt(5), -1) << "the simple panel hides the panels";
}

}  // namespace
}  // namespace vcl::ctltest
