// The page: how it is made, its caption and enabled state, its hit test and its designer frame.
#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

class DeckPageTest : public ShownDeck {};

TEST_F(DeckPageTest, MadeForADeckIsItsHiddenClientAlignedChild) {
  auto* page = new TDeckPage(deck);
  EXPECT_EQ(page->GetParent(), deck);
  EXPECT_EQ(page->GetOwner(), deck);
  EXPECT_FALSE(page->GetVisible());
  EXPECT_EQ(page->GetAlign(), alClient);
  EXPECT_TRUE(page->GetEnabled());
  const TControlStyle style = page->GetControlStyle();
  EXPECT_TRUE(style.Contains(csAcceptsControls));
  EXPECT_FALSE(style.Contains(csFramed));
  EXPECT_FALSE(style.Contains(csSetCaption));
  EXPECT_EQ(deck->GetGroupCount(), 0);  // not a group until AddGroup or the reader says so
}

TEST_F(DeckPageTest, MadeForAnotherOwnerStandsAlone) {
  auto* page = new TDeckPage(form);
  EXPECT_EQ(page->GetParent(), nullptr);
  page->SetCaption("Loose");
  page->SetEnabled(false);
  EXPECT_EQ(page->GetCaption(), "Loose");
  EXPECT_FALSE(page->GetEnabled());
}

// Paints a header red behind the deck's back, so a redraw of that header can be seen.
void Scribble(TWinControl* control, const TRect& area) {
  HDC dc = GetDC(control->GetHandle());
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &area, red);
  DeleteObject(red);
  ReleaseDC(control->GetHandle(), dc);
}

TEST_F(DeckPageTest, SettingTheCaptionRedrawsItsHeaderEvenWhenUnchanged) {
  AddGroups(3);
  deck->CacheAsPaint();
  const TRect header = deck->GetGroupRect(2);
  const Integer x = header.Left + 3, y = header.Top + 3;
  for (const char* caption : {"Group3", "Renamed"}) {
    SCOPED_TRACE(caption);
    Scribble(deck, header);
    ASSERT_EQ(vcl::testing::Capture(deck).Pixel(x, y), clRed);
    const Integer before = Paints();
    deck->GetGroup(2)->SetCaption(caption);
    EXPECT_EQ(deck->GetGroup(2)->GetCaption(), caption);
    EXPECT_NE(vcl::testing::Capture(deck).Pixel(x, y), clRed);
    EXPECT_EQ(Paints(), before);  // the header alone, not a repaint of the deck
  }
}

LRESULT HitTestAt(TWinControl* control, Integer x, Integer y) {
  const TPoint screen = control->ClientToScreen(Point(x, y));
  return control->Perform(WM_NCHITTEST, 0,
                          MAKELPARAM(static_cast<WORD>(screen.X), static_cast<WORD>(screen.Y)));
}

TEST_F(DeckPageTest, IsTransparentToTheMouseOnlyAtRunTime) {
  AddGroups(2);
  TDeckPage* page = deck->GetGroup(0);
  EXPECT_EQ(HitTestAt(page, 10, 10), HTTRANSPARENT);
  deck->SetDesigning(true);
  EXPECT_EQ(HitTestAt(page, 10, 10), HTCLIENT);
}

TEST_F(DeckPageTest, DrawsADashedFrameOnlyInTheDesigner) {
  AddGroups(1);
  TDeckPage* page = deck->GetGroup(0);
  ASSERT_TRUE(page->GetVisible());
  const Integer w = page->GetWidth(), h = page->GetHeight();
  auto inkOnEdges = [&] {
    page->Repaint();
    const vcl::testing::Image shot = vcl::testing::Capture(page);
    return shot.CountColor(Rect(0, 0, w, 1), clBlack) + shot.CountColor(Rect(0, h - 1, w, h), clBlack) +
           shot.CountColor(Rect(0, 0, 1, h), clBlack) + shot.CountColor(Rect(w - 1, 0, w, h), clBlack);
  };
  EXPECT_EQ(inkOnEdges(), 0);
  deck->SetDesigning(true);
  const Integer ink = inkOnEdges();
  EXPECT_GT(ink, 0);
  EXPECT_LT(ink, 2 * (w + h));  // dashed, not solid
  // The frame is along the edges only: the inside stays unfilled.
  const vcl::testing::Image shot = vcl::testing::Capture(page);
  EXPECT_EQ(shot.CountColor(Rect(2, 2, w - 2, h - 2), clBlack), 0);
}

}  // namespace
}  // namespace groupdeck::test
