// The page control's tabs on each side, as buttons, hot-tracked, and clicked in the designer.
#include "ControlsFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/DsgnIntf.h"

namespace vcl::ctltest {
namespace {

class PageControlSides : public FormTest {
 protected:
  TPageControl* Make(TTabPosition position, TTabStyle style = tsTabs) {
    auto* pages = Add<TPageControl>(FForm, Bounds(10, 10, 240, 150));
    pages->SetTabPosition(position);
    pages->SetStyle(style);
    for (const char* caption : {"One", "Two", "Three"}) {
      auto* page = new TTabSheet(FForm);
      page->SetPageControl(pages);
      page->SetCaption(caption);
    }
    return pages;
  }
  // A point in the middle of page `index`'s tab, in the form's client coordinates.
  static TPoint TabCentre(TPageControl* pages, Integer index) {
    const TRect r = pages->TabRect(index);
    return Point(pages->GetLeft() + (r.Left + r.Right) / 2, pages->GetTop() + (r.Top + r.Bottom) / 2);
  }
  void Click(TPoint at) {
    testing::PostMouseDown(FForm, mbLeft, at.X, at.Y);
    testing::PostMouseUp(FForm, mbLeft, at.X, at.Y);
    Application->ProcessMessages();
  }
};

// Where the tabs go, and that the pages take the rest: for each side, the tabs lie in a strip
// along that side, outside the display rectangle, and a click on one turns to its page.
TEST_F(PageControlSides, TabsLieAlongTheirSideAndAClickTurnsToTheirPage) {
  const struct {
    TTabPosition position;
    TTabStyle style;
    const char* name;
  } cases[] = {
      {tpTop, tsTabs, "top"},
      {tpBottom, tsTabs, "bottom"},
      {tpLeft, tsTabs, "left"},
      {tpRight, tsTabs, "right"},
      {tpTop, tsButtons, "buttons"},
      {tpBottom, tsFlatButtons, "flat"},
      {tpLeft, tsFlatButtons, "left flat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPageControl* pages = Make(c.position, c.style);
    ShowForm();
    const TRect display = pages->GetDisplayRect();
    for (Integer i = 0; i < 3; ++i) {
      const TRect tab = pages->TabRect(i);
      ASSERT_FALSE(IsRectEmpty(&tab));
      TRect both;
      EXPECT_FALSE(IntersectRect(&both, &tab, &display)) << "a tab over the page";
      switch (c.position) {
        case tpTop:
          EXPECT_LE(tab.Bottom, display.Top);
          break;
        case tpBottom:
          EXPECT_GE(tab.Top, display.Bottom);
          break;
        case tpLeft:
          EXPECT_LE(tab.Right, display.Left);
          break;
        case tpRight:
          EXPECT_GE(tab.Left, display.Right);
          break;
      }
    }
    // Side tabs run down the side; the others along it.
    const TRect one = pages->TabRect(0), two = pages->TabRect(1);
    if (c.position == tpLeft || c.position == tpRight) {
      EXPECT_EQ(one.Left, two.Left);
      EXPECT_LT(one.Top, two.Top);
    } else {
      EXPECT_LT(one.Left, two.Left);
    }
    EXPECT_EQ(pages->GetPage(0)->GetBoundsRect().Left, display.Left);
    EXPECT_EQ(pages->GetPage(0)->GetBoundsRect().Bottom, display.Bottom);
    Click(TabCentre(pages, 2));
    EXPECT_EQ(pages->GetActivePageIndex(), 2);
    delete pages;
  }
}

TEST_F(PageControlSides, TheLookFollowsTheStyle) {
  // Tabs join a raised frame round the page; buttons have none, the active one is pressed in.
  TPageControl* tabs = Make(tpBottom);
  TPageControl* buttons = Make(tpTop, tsButtons);
  buttons->SetTop(170);
  FForm->SetHeight(360);
  ShowForm();
  const testing::Image tabsShot = testing::Capture(tabs);
  EXPECT_EQ(tabsShot.Pixel(1, 1), static_cast<TColor>(ColorToRGB(clBtnHighlight)));  // the frame, at the top
  const TRect first = tabs->TabRect(1);  // not active: below the frame's bottom edge
  EXPECT_EQ(tabsShot.Pixel(first.Left + 4, first.Bottom - 1), static_cast<TColor>(ColorToRGB(cl3DDkShadow)));
  const testing::Image buttonsShot = testing::Capture(buttons);
  EXPECT_EQ(buttonsShot.Pixel(buttons->GetWidth() - 1, buttons->GetHeight() - 1),
            static_cast<TColor>(ColorToRGB(clBtnFace)));  // no frame
  const TRect active = buttons->TabRect(0), other = buttons->TabRect(1);
  EXPECT_EQ(buttonsShot.Pixel(active.Left, active.Top), static_cast<TColor>(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(buttonsShot.Pixel(other.Left + 1, other.Top + 1),
            static_cast<TColor>(ColorToRGB(clBtnHighlight)));
}

TEST_F(PageControlSides, HotTrackFollowsTheMouseOverTheTabs) {
  TPageControl* pages = Make(tpTop);
  ShowForm();
  const TPoint two = TabCentre(pages, 1);
  const TRect tab = pages->TabRect(1);
  const testing::Image cold = testing::Capture(pages);
  testing::PostMouseMove(FForm, two.X, two.Y);
  Application->ProcessMessages();
  EXPECT_EQ(pages->GetHotTab(), -1) << "without HotTrack";
  pages->SetHotTrack(true);
  testing::PostMouseMove(FForm, two.X + 1, two.Y);
  Application->ProcessMessages();
  EXPECT_EQ(pages->GetHotTab(), 1);
  // The hot tab's caption changes colour; nothing else does.
  const testing::Image hot = testing::Capture(pages);
  Integer changed = 0, outside = 0;
  for (Integer y = 0; y < hot.Height; ++y)
    for (Integer x = 0; x < hot.Width; ++x)
      if (hot.Pixel(x, y) != cold.Pixel(x, y)) ++(PtInRect(&tab, Point(x, y)) ? changed : outside);
  EXPECT_GT(changed, 0);
  EXPECT_EQ(outside, 0);
  testing::PostMouseMove(FForm, two.X, pages->GetTop() + 100);  // over the page
  Application->ProcessMessages();
  EXPECT_EQ(pages->GetHotTab(), -1);
}

// In the designer a click on another page's tab turns to it and the designer does not see it; a
// click on the active tab or the page is the designer's (it selects the page control).
TEST_F(PageControlSides, InTheDesignerAClickOnAnotherTabSwitchesPages) {
  TPageControl* pages = Make(tpTop);
  pages->SetName("Pages");
  ShowForm();
  TDesignSession session(FForm);
  Click(TabCentre(pages, 2));
  EXPECT_EQ(pages->GetActivePageIndex(), 2);
  EXPECT_EQ(session.GetSelection(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr) << "the release went where the press did";
  Click(TabCentre(pages, 2));
  EXPECT_EQ(session.GetSelection(), pages);
  EXPECT_EQ(pages->GetActivePageIndex(), 2);
}

}  // namespace
}  // namespace vcl::ctltest
