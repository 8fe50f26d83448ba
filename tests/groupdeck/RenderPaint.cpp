// The paint routine: which headers each stack draws, where messages are processed, what a
// paint caches, and the failures it reports.
#include "RenderFixture.h"

namespace groupdeck::render_test {

using namespace vcl;

namespace {

class PaintTest : public DeckOnForm {
 protected:
  // Covers the headers with a colour no header uses, so that drawing one shows.
  void Blank() {
    // Paints still waiting are done first; one that ran later would draw headers over the marker
    // colour.
    Application->ProcessMessages();
    HDC dc = GetDC(deck->GetHandle());
    HBRUSH brush = CreateSolidBrush(ColorToRGB(clLime));
    const TRect all = Rect(0, 0, 150, 300);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(deck->GetHandle(), dc);
  }
  // The headers whose face shows on the screen.
  std::vector<Integer> DrawnHeaders() {
    const vcl::testing::Image shot = vcl::testing::Capture(deck);
    std::vector<Integer> out;
    for (Integer i = 0; i < deck->GetGroupCount(); ++i) {
      const TRect g = deck->GetGroupRect(i);
      if (shot.Pixel(g.Right - 5, g.Top + 4) == Rgb(clBtnFace)) out.push_back(i);
    }
    return out;
  }
  // Returns the difference of a running counter, so calls made before this one do not matter.
  Integer ProcessMessagesDuring(const std::function<void()>& call) {
    const Integer before = Application->GetProcessMessagesCalls();
    call();
    return Application->GetProcessMessagesCalls() - before;
  }
};

// The active group's header belongs to the top stack: with group 1 of 4 active, the top draws 0
// and 1 and the bottom starts at 2.
TEST_F(PaintTest, WithoutAPendingSlideEachStackDrawsItsOwnHeaders) {
  AddGroups(4);
  deck->SetActiveGroupIndex(1);
  Application->ProcessMessages();
  Blank();
  deck->DrawTopGroups();
  EXPECT_EQ(DrawnHeaders(), (std::vector<Integer>{0, 1}));
  Blank();
  deck->DrawBottomGroups();
  EXPECT_EQ(DrawnHeaders(), (std::vector<Integer>{2, 3}));
}

TEST_F(PaintTest, WithAPendingSlideTheStacksLeaveOutTheHeadersInBetween) {
  AddGroups(4);
  deck->SetActiveGroupIndex(2);
  Application->ProcessMessages();
  // The activation above has already used up its own slide, so the old index is set again by hand.
  // The top stack then ends at the smaller of old and active index, 0, and the bottom one starts
  // after the larger, 2; headers 1 and 2 are left to the moving picture.
  TGroupDeckTesting::SetPendingSlide(deck, 0);
  Blank();
  deck->DrawTopGroups();
  EXPECT_EQ(DrawnHeaders(), (std::vector<Integer>{0}));
  Blank();
  deck->DrawBottomGroups();
  EXPECT_EQ(DrawnHeaders(), (std::vector<Integer>{3}));
  // Back from 3 to 1: the leading stack ends at 1, the trailing one starts after 3.
  deck->SetActiveGroupIndex(1);
  Application->ProcessMessages();
  TGroupDeckTesting::SetPendingSlide(deck, 3);
  Blank();
  deck->DrawTopGroups();
  EXPECT_EQ(DrawnHeaders(), (std::vector<Integer>{0, 1}));
  Blank();
  deck->DrawBottomGroups();
  EXPECT_TRUE(DrawnHeaders().empty());
}

TEST_F(PaintTest, PaintAfterASlideDrawsEveryHeader) {
  AddGroups(4);
  // Four headers of 17 pixels leave a page of 300 - 68 = 232. A speed of 1000 is larger than that,
  // so the slide ends without a step and the test stays quick.
  deck->SetScrollSpeed(1000);
  Application->ProcessMessages();
  TGroupDeckTesting::SetPendingSlide(deck, 3);
  Blank();
  deck->Paint();
  // -1 means that no slide is pending. The paint has to clear the index before it draws the
  // stacks, or they would leave out the headers in between.
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  EXPECT_EQ(DrawnHeaders(), (std::vector<Integer>{0, 1, 2, 3}));
}

TEST_F(PaintTest, OnlyTheSideStacksProcessMessages) {
  AddGroups(3);
  deck->SetScrollSpeed(1000);
  Application->ProcessMessages();
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->DrawTopGroups(); }), 0);
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->DrawBottomGroups(); }), 0);
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->Paint(); }), 0);
  TGroupDeckTesting::SetPendingSlide(deck, 2);
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->Paint(); }), 1);  // once, after the slide

  deck->SetGroupPosition(tgHorizontal);
  Application->ProcessMessages();
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->DrawTopGroups(); }), 1);
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->DrawBottomGroups(); }), 1);
  // One call for each side stack. The slide set above was used up by the earlier paint and adds
  // none.
  EXPECT_EQ(ProcessMessagesDuring([&] { deck->Paint(); }), 2);
}

TEST_F(PaintTest, PaintCachesTheHeaderThicknessAndPaintRectangle) {
  EXPECT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), 0);
  deck->Repaint();
  // Without groups the paint is a plain panel and caches nothing.
  EXPECT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), 0);
  EXPECT_EQ(TGroupDeckTesting::CachedPaintRect(deck), TRect{});
  EXPECT_EQ(Shot().Pixel(75, 150), Rgb(clGray));
  AddGroups(1);
  EXPECT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), 17);
  // The rectangle is in the form's coordinates: the deck stands at (8, 8), so its far corner is 8
  // + 150 = 158 and 8 + 300 = 308.
  EXPECT_EQ(TGroupDeckTesting::CachedPaintRect(deck), Rect(8, 8, 158, 308));
  // The thickness stays fixed until GroupHeight is set again.
  TFont big;
  // A negative height gives the character height, here 20 pixels. A header measured anew for this
  // font would need more than 17, so an unchanged 17 shows that the stored value is used.
  big.SetHeight(-20);
  deck->GetGroupFont()->Assign(&big);
  deck->Repaint();
  EXPECT_EQ(TGroupDeckTesting::StoredGroupHeight(deck), 17);
}

TEST_F(PaintTest, PendingSlideSkipsTheBackground) {
  AddGroups(3);
  deck->SetScrollSpeed(1000);
  Application->ProcessMessages();
  // Background fills before the slide's capture (a later paint may follow inside the paint,
  // when it processes messages).
  const auto backgroundFills = [&](const GdiLog& log) {
    Integer n = 0;
    for (const TGdiCall& call : log.calls) {
      if (call.Op == TGdiCall::kBitBlt) break;
      if (call.Op == TGdiCall::kFillRect && call.Dst == Rect(0, 0, 150, 300)) ++n;
    }
    return n;
  };
  {
    GdiLog log;
    deck->Paint();
    EXPECT_GT(backgroundFills(log), 0);
  }
  TGroupDeckTesting::SetPendingSlide(deck, 2);
  {
    // Each log lives in its own block, so it records one paint. The slide captures the old picture
    // from the control itself, and a background fill before that would wipe out what it has to
    // move.
    GdiLog log;
    deck->Paint();
    EXPECT_EQ(backgroundFills(log), 0);
  }
}

// The message is compared whole, so each text must match its routine's wording exactly, uneven as
// the three are.
struct GuardCase {
  const char* name;
  std::function<void(ProbeDeck*)> call;
  const char* message;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class PaintGuardTest : public PaintTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PaintGuardTest, FailureIsReportedWithTheRoutinesOwnMessage) {
  AddGroups(3);
  const TGdiCounts counts = SettledGdiCounts();
  {
    // The fault lasts until the end of this block. The objects are counted after it, which shows
    // that a routine broken off at its text still frees what it had created.
    GdiFault fault("DrawTextExA");
    EXPECT_EQ(FailureOf([&] { GetParam().call(deck); }), GetParam().message);
  }
  EXPECT_EQ(SettledGdiCounts(), counts);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, PaintGuardTest,
    ::testing::Values(GuardCase{"Paint", [](ProbeDeck* d) { d->Paint(); }, "Error Draw TCustomGroupDeck"},
                      GuardCase{"Top", [](ProbeDeck* d) { d->DrawTopGroups(); }, "Error Draw DrawTopGroups"},
                      GuardCase{"Bottom", [](ProbeDeck* d) { d->DrawBottomGroups(); },
                                "Error DrawBottomGroups"}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(PaintTest, NoGdiObjectOutlivesAPaintOrASlide) {
  AddGroups(4);
  // Slow enough for real steps: on a page of 232 pixels the offsets run from 0 to 200, below 232 -
  // 20 = 212, which makes 11 copies per slide.
  deck->SetScrollSpeed(20);
  const TGdiCounts counts = SettledGdiCounts();
  deck->Repaint();
  EXPECT_EQ(SettledGdiCounts(), counts);
  deck->SetActiveGroupIndex(3);
  deck->SetActiveGroupIndex(1);
  EXPECT_EQ(SettledGdiCounts(), counts);
  deck->SetGroupPosition(tgHorizontal);
  deck->SetActiveGroupIndex(2);
  EXPECT_EQ(SettledGdiCounts(), counts);
  {
    // The deck is horizontal by now and its paint fails on TextOutA, whereas the guard tests above
    // break the vertical one with DrawTextExA. The counts must also hold when a paint with a
    // pending slide fails.
    GdiFault fault("TextOutA");
    TGroupDeckTesting::SetPendingSlide(deck, 0);
    EXPECT_EQ(FailureOf([&] { deck->Paint(); }), "Error Draw TCustomGroupDeck");
  }
  EXPECT_EQ(SettledGdiCounts(), counts);
}

}  // namespace
}  // namespace groupdeck::render_test
