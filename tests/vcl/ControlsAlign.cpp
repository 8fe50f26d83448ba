// Alignment: children are placed into exactly the rectangle AlignControls is given, in the
// order top, bottom, left, right, client; requests made while alignment is off run once.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// A windowless host whose alignment can be called directly and counted.
class Host : public TWinControl {
 public:
  explicit Host(TComponent* owner) : TWinControl(owner) {}
  void AlignControls(TControl* control, TRect& rect) override {
    ++aligned;
    TWinControl::AlignControls(control, rect);
  }
  Integer aligned = 0;
};

class AlignTest : public ::testing::Test {
 protected:
  void TearDown() override { delete FOwner; }
  TControl* Child(Host* host, TAlign align, TRect bounds) {
    auto* c = new TControl(FOwner);
    c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    c->SetParent(host);
    c->SetAlign(align);
    return c;
  }
  TComponent* FOwner = new TComponent(nullptr);
};

struct AlignCase {
  TAlign align;
  TRect placed;  // where a 20 x 10 child at (5, 5) goes
  TRect left;    // what remains of the rectangle
};

class AlignIntoRect : public AlignTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignIntoRect, PlacesTheChildInTheGivenRectangle) {
  auto* host = new Host(FOwner);
  host->SetBounds(0, 0, 500, 500);
  host->DisableAlign();  // only the call under test places the child
  TControl* child = Child(host, GetParam().align, Bounds(5, 5, 20, 10));

  TRect rect = Rect(10, 20, 110, 220);
  host->AlignControls(nullptr, rect);

  EXPECT_EQ(child->GetBoundsRect(), GetParam().placed);
  EXPECT_EQ(rect, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    AllAligns, AlignIntoRect,
    ::testing::Values(AlignCase{alNone, Bounds(5, 5, 20, 10), Rect(10, 20, 110, 220)},
                      AlignCase{alTop, Rect(10, 20, 110, 30), Rect(10, 30, 110, 220)},
                      AlignCase{alBottom, Rect(10, 210, 110, 220), Rect(10, 20, 110, 210)},
                      AlignCase{alLeft, Rect(10, 20, 30, 220), Rect(30, 20, 110, 220)},
                      AlignCase{alRight, Rect(90, 20, 110, 220), Rect(10, 20, 90, 220)},
                      AlignCase{alClient, Rect(10, 20, 110, 220), Rect(10, 20, 110, 220)}));

TEST_F(AlignTest, EachAlignmentTakesItsStripInTheClassicOrder) {
  auto* host = new Host(FOwner);
  host->DisableAlign();
  TControl* client = Child(host, alClient, Bounds(0, 0, 1, 1));
  TControl* right = Child(host, alRight, Bounds(0, 0, 10, 1));
  TControl* left = Child(host, alLeft, Bounds(0, 0, 20, 1));
  TControl* bottom = Child(host, alBottom, Bounds(0, 0, 1, 30));
  TControl* top = Child(host, alTop, Bounds(0, 0, 1, 40));
  host->SetBounds(0, 0, 200, 100);
  host->EnableAlign();

  EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 200, 40));
  EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 70, 200, 100));
  EXPECT_EQ(left->GetBoundsRect(), Rect(0, 40, 20, 70));
  EXPECT_EQ(right->GetBoundsRect(), Rect(190, 40, 200, 70));
  EXPECT_EQ(client->GetBoundsRect(), Rect(20, 40, 190, 70));
}

TEST_F(AlignTest, ControlsOfOneAlignmentStackByTheirPosition) {
  auto* host = new Host(FOwner);
  host->SetBounds(0, 0, 100, 100);
  host->DisableAlign();
  TControl* lower = Child(host, alTop, Bounds(0, 50, 10, 10));
  TControl* upper = Child(host, alTop, Bounds(0, 5, 10, 20));
  TControl* nearBottom = Child(host, alBottom, Bounds(0, 80, 10, 15));
  TControl* atBottom = Child(host, alBottom, Bounds(0, 90, 10, 10));
  host->EnableAlign();

  EXPECT_EQ(upper->GetBoundsRect(), Rect(0, 0, 100, 20));
  EXPECT_EQ(lower->GetBoundsRect(), Rect(0, 20, 100, 30));
  EXPECT_EQ(atBottom->GetBoundsRect(), Rect(0, 90, 100, 100));
  EXPECT_EQ(nearBottom->GetBoundsRect(), Rect(0, 75, 100, 90));
}

TEST_F(AlignTest, HiddenChildrenTakeNoSpace) {
  auto* host = new Host(FOwner);
  host->SetBounds(0, 0, 100, 100);
  TControl* hidden = Child(host, alTop, Bounds(0, 0, 10, 30));
  TControl* client = Child(host, alClient, Bounds(0, 0, 1, 1));
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 30, 100, 100));

  hidden->Hide();

  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 0, 100, 100));
}

// The parent keeps its shown children apart so that alignment need not visit hidden ones (a
// deck's pages): each change of visibility, parent or life must reach that list, and a hidden
// child still takes part while anything is in design mode.
TEST_F(AlignTest, ShownChildrenAmongManyHiddenOnesAlignAsTheyChange) {
  auto* host = new Host(FOwner);
  host->SetBounds(0, 0, 100, 100);
  auto* other = new Host(FOwner);
  other->SetBounds(0, 0, 50, 50);
  auto hiddenChild = [&](TAlign align) {  // hidden before it is placed on the host
    auto* c = new TControl(FOwner);
    c->SetVisible(false);
    c->SetBounds(0, 0, 10, 10);
    c->SetParent(host);
    c->SetAlign(align);
    return c;
  };
  std::vector<TControl*> fillers;
  for (int i = 0; i < 20; ++i) fillers.push_back(hiddenChild(alClient));
  TControl* top = hiddenChild(alTop);
  TControl* bottom = hiddenChild(alBottom);
  TControl* client = hiddenChild(alClient);

  client->Show();
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 0, 100, 100));
  top->Show();
  EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 100, 10));
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 10, 100, 100));
  top->SetParent(other);  // leaves shown
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 0, 100, 100));
  EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 50, 10));
  delete client;
  bottom->Show();
  EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 90, 100, 100));
  bottom->Hide();
  fillers[7]->Show();
  EXPECT_EQ(fillers[7]->GetBoundsRect(), Rect(0, 0, 100, 100));

  // In design mode the hidden top child takes its strip again.
  top->SetParent(host);
  top->Hide();
  top->SetDesigning(true);
  host->Realign();
  EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 100, 10));
  EXPECT_EQ(fillers[7]->GetBoundsRect(), Rect(0, 10, 100, 100));
  top->SetDesigning(false);
  host->Realign();
  EXPECT_EQ(fillers[7]->GetBoundsRect(), Rect(0, 0, 100, 100));

  // The only shown child freed: the next alignment looks at nothing of it, and a child shown
  // afterwards is found.
  auto* fresh = new Host(FOwner);
  fresh->SetBounds(0, 0, 40, 40);
  TControl* shown = Child(fresh, alClient, Bounds(0, 0, 1, 1));
  TControl* later = Child(fresh, alClient, Bounds(0, 0, 1, 1));
  later->Hide();
  delete shown;
  fresh->Realign();
  later->Show();
  EXPECT_EQ(later->GetBoundsRect(), Rect(0, 0, 40, 40));
}

TEST_F(AlignTest, RequestsWhileDisabledRealignOnceAtTheLastEnable) {
  auto* host = new Host(FOwner);
  host->SetBounds(0, 0, 100, 100);
  host->DisableAlign();
  host->DisableAlign();
  host->aligned = 0;
  TControl* a = Child(host, alTop, Bounds(0, 0, 10, 10));
  Child(host, alLeft, Bounds(0, 0, 10, 10));
  host->Realign();
  host->EnableAlign();
  EXPECT_EQ(host->aligned, 0);
  EXPECT_EQ(a->GetWidth(), 10);

  host->EnableAlign();

  EXPECT_EQ(host->aligned, 1);
  EXPECT_EQ(a->GetBoundsRect(), Rect(0, 0, 100, 10));
}

TEST_F(AlignTest, ResizingTheParentRealignsItsChildren) {
  auto* host = new Host(FOwner);
  host->SetBounds(0, 0, 100, 100);
  TControl* client = Child(host, alClient, Bounds(0, 0, 1, 1));
  host->SetBounds(0, 0, 60, 40);
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 0, 60, 40));
}

TEST_F(AlignTest, HugeSizesSaturateInsteadOfOverflowing) {
  auto* host = new Host(FOwner);
  TControl* top = Child(host, alNone, Bounds(0, 0, 10, 0x7FFFFFF0));
  top->SetAlign(alTop);
  TRect rect = Rect(0, 100, 50, 200);
  host->AlignControls(nullptr, rect);
  EXPECT_EQ(rect.Top, 0x7FFFFFFF);
  EXPECT_GE(top->GetBoundsRect().Bottom, top->GetTop());
}

}  // namespace
}  // namespace vcl::ctltest
