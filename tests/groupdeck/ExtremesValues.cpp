// Extreme values for every integer property and position of the deck: each is set on a shown
// deck (plain and flat, both positions), which is then painted, slid, hovered, clicked, left and
// framed. Nothing may overflow (the sanitizer build checks that), no paint may fail, and once
// back at a usual size the deck must be consistent: no slide pending, the active page shown.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "DeckFixture.h"
#include "RenderFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

using render_test::ProbeDeck;

constexpr Integer kExtremes[] = {INT_MIN, INT_MAX, 0, -1, 65536};

struct Property {
  const char* name;
  std::function<void(ProbeDeck*, Integer)> set;
};

// Setters that fail for some values fail with the platform's clear error; the failure itself
// is not what this table checks.
void Tolerate(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception&) {
  }
}

const Property kProperties[] = {
    {"ActiveGroupIndex", [](ProbeDeck* d, Integer v) { d->SetActiveGroupIndex(v); }},
    {"GroupHeight", [](ProbeDeck* d, Integer v) { d->SetGroupHeight(v); }},
    {"ScrollSpeed", [](ProbeDeck* d, Integer v) { d->SetScrollSpeed(v); }},
    {"HotTrackColor", [](ProbeDeck* d, Integer v) { d->SetHotTrackColor(v); }},
    {"Color", [](ProbeDeck* d, Integer v) { d->SetColor(v); }},
    {"GroupFont.Height",
     [](ProbeDeck* d, Integer v) {
       TFont font;
       font.Assign(d->GetGroupFont());
       // The font size is bounded by the rasteriser; the extremes still reach the geometry.
       font.SetHeight(v);
       d->SetGroupFont(&font);
     }},
    {"Left", [](ProbeDeck* d, Integer v) { d->SetLeft(v); }},
    {"Top", [](ProbeDeck* d, Integer v) { d->SetTop(v); }},
    {"Width", [](ProbeDeck* d, Integer v) { d->SetWidth(v); }},
    {"Height", [](ProbeDeck* d, Integer v) { d->SetHeight(v); }},
    {"ClientWidth", [](ProbeDeck* d, Integer v) { d->SetClientWidth(v); }},
    {"ClientHeight", [](ProbeDeck* d, Integer v) { d->SetClientHeight(v); }},
    {"Bounds", [](ProbeDeck* d, Integer v) { d->SetBounds(v, v, v, v); }},
    {"MoveGroup", [](ProbeDeck* d, Integer v) { Tolerate([&] { d->MoveGroup(v, 1); }); }},
    {"PendingSlide", [](ProbeDeck* d, Integer v) { TGroupDeckTesting::SetPendingSlide(d, v); }},
    {"Page.Caption length",
     [](ProbeDeck* d, Integer v) {
       // Lengths are not integers the caller passes, but a very long caption reaches the
       // same sums; 65536 characters is the longest worth drawing here.
       if (v > 0 && v <= 65536) d->GetGroup(1)->SetCaption(String(static_cast<size_t>(v), 'W'));
     }},
    {"Page.Bounds", [](ProbeDeck* d, Integer v) { d->GetGroup(0)->SetBounds(v, v, v, v); }},
};

struct ExtremeCase {
  const Property* property;
  Integer value;
  TGroupPosition position;
  bool flat;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
  *os << c.property->name << " = " << c.value << (c.position == tgVertical ? " vertical" : " horizontal")
      << (c.flat ? " flat" : "");
}

std::vector<ExtremeCase> AllCases() {
  std::vector<ExtremeCase> cases;
  for (const Property& p : kProperties)
    for (Integer v : kExtremes)
      for (TGroupPosition position : {tgVertical, tgHorizontal})
        for (bool flat : {false, true}) cases.push_back({&p, v, position, flat});
  return cases;
}

class ExtremeValueTest : public render_test::DeckOnForm, public ::testing::WithParamInterface<ExtremeCase> {
 protected:
  void SetUp() override {
    DeckOnForm::SetUp();
    Application->SetOnException(
        TExceptionEvent([this](TObject*, const Exception& e) { reported.push_back(e.Message()); }));
  }
  void TearDown() override {
    Application->SetOnException({});
    DeckOnForm::TearDown();
  }
  // Everything that reads the value back: paints with and without a slide, hot tracking,
  // clicks, the frame and coordinate conversions, at the deck's corners and far outside it.
  void Exercise() {
    deck->Repaint();
    deck->RedrawBorder(0);
    deck->RedrawBorder(1);
    deck->Perform(WM_NCPAINT, 1, 0);
    Application->ProcessMessages();
    const TRect b = deck->GetBoundsRect();
    auto at = [](Integer base, Int64 offset) { return SaturateInteger(base + offset); };
    const TPoint points[] = {Point(at(b.Left, 2), at(b.Top, 2)), Point(at(b.Right, -3), at(b.Bottom, -3)),
                             Point(at(b.Left, 30), at(b.Top, 10)), Point(INT_MIN, INT_MAX),
                             Point(INT_MAX, INT_MIN)};
    for (const TPoint& p : points) {
      vcl::testing::PostMouseMove(form, p.X, p.Y);
      vcl::testing::PostMouseDown(form, mbLeft, p.X, p.Y);
      vcl::testing::PostMouseUp(form, mbLeft, p.X, p.Y);
      deck->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)));
      EXPECT_GE(deck->GetGroupAtPos(p), -1);
      deck->ClientToScreen(p);
      deck->ScreenToClient(p);
    }
    vcl::testing::PostMouseLeave(form);
    Application->ProcessMessages();
    deck->SetActiveGroupIndex(deck->GetActiveGroupIndex() == 2 ? 0 : 2);
    Application->ProcessMessages();
  }

  std::vector<std::string> reported;
};

TEST_P(ExtremeValueTest, EndsConsistentWithoutAFailure) {
  const ExtremeCase c = GetParam();
  deck->SetGroupPosition(c.position);
  deck->SetFlat(c.flat);
  deck->SetScrollSpeed(64);  // the extremes, not the number of steps, are under test here
  AddGroups(3);
  c.property->set(deck, c.value);
  Application->ProcessMessages();
  Exercise();
  EXPECT_EQ(reported, std::vector<std::string>{});
  // A deck without area is never painted, so its slide may still wait; back at a usual size
  // the next paint runs it.
  deck->SetBounds(8, 8, 150, 300);
  deck->Repaint();
  EXPECT_EQ(reported, std::vector<std::string>{});
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(deck), -1);
  const Integer active = deck->GetActiveGroupIndex();
  ASSERT_GE(active, 0);
  ASSERT_LT(active, deck->GetGroupCount());
  for (Integer i = 0; i < deck->GetGroupCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(deck->GetGroup(i)->GetVisible(), i == active);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ExtremeValueTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<ExtremeCase>& info) {
                           std::string name = info.param.property->name;
                           name += "_" + std::to_string(info.index);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A window whose screen position saturates at INT_MIN (a far-off deck on a form left of and
// above the screen's origin): its frame still draws in window coordinates.
TEST_F(ExtremeValueTest, FlatFrameOfADeckAtTheMostNegativePosition) {
  form->SetBounds(-100, -100, 400, 400);
  deck->SetFlat(true);
  AddGroups(2);
  deck->SetBounds(INT_MIN, INT_MIN, 150, 300);
  Application->ProcessMessages();
  TRect window;
  GetWindowRect(deck->GetHandle(), &window);
  ASSERT_EQ(window.Left, INT_MIN);
  ASSERT_EQ(window.Top, INT_MIN);
  for (std::intptr_t region : {std::intptr_t{0}, std::intptr_t{1}}) deck->RedrawBorder(region);
  EXPECT_EQ(vcl::testing::Capture(deck).Width, 150);
  deck->Perform(CM_MOUSEENTER, 0, 0);
  deck->Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(reported, std::vector<std::string>{});
}

}  // namespace
}  // namespace groupdeck::test
