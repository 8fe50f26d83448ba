// Menus: the items tree and what form files store of it, shortcuts, and the form's bar (its
// room, its look) and drop-downs as drawn.
#include "MenusFixture.h"

namespace vcl::ctltest {
namespace {

TEST_F(MenuTest, ReadsTheTreeAndWritesItsLinesBack) {
  TMenuItem* root = FMenu->GetItems();
  ASSERT_EQ(root->GetCount(), 2);
  TMenuItem* file = root->GetItem(0);
  EXPECT_EQ(file->GetCount(), 5);
  EXPECT_TRUE(file->GetItem(1)->IsLine());
  EXPECT_EQ(file->GetItem(0)->GetShortCut(), ShortCut('N', TShiftState{ssCtrl}));
  EXPECT_EQ(file->GetItem(4)->GetItem(0)->GetParentItem(), file->GetItem(4));
  EXPECT_EQ(file->GetItem(4)->GetItem(0)->GetParentMenu(), FMenu);
  EXPECT_EQ(FMenu->GetDesignLeft(), 40);
  const std::string menu = std::string(kMenuForm).substr(std::string(kMenuForm).find("  object MainMenu1"));
  const std::string written = FormFileRewritten(FForm, true);
  EXPECT_EQ(written.substr(written.find("  object MainMenu1")), menu);
}

TEST_F(MenuTest, NewMenusAndItemsAtTheirDefaultsWriteOnlyTheirNames) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* popup = new TPopupMenu(&form);
  popup->SetName("PopupMenu1");
  auto* item = new TMenuItem(&form);
  item->SetName("Item1");
  popup->GetItems()->Add(item);
  const std::string text = FormFileBytes(&form, true);
  EXPECT_NE(text.find("  object PopupMenu1: TPopupMenu\n    object Item1: TMenuItem\n    end\n  end\n"),
            std::string::npos)
      << text;
}

TEST_F(MenuTest, ShortCutTextsAndNumbers) {
  const struct {
    Word key;
    TShiftState shift;
    TShortCut number;
    const char* text;
  } cases[] = {
      {'S', {ssCtrl}, 16467, "Ctrl+S"},
      {VK_DELETE, {ssShift}, 8238, "Shift+Del"},
      {VK_F1 + 4, {}, 116, "F5"},
      {'X', {ssCtrl, ssAlt}, 0xC058, "Ctrl+Alt+X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortCut(c.key, c.shift), c.number);
    EXPECT_EQ(ShortCutToText(c.number), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.number);
  }
  EXPECT_EQ(AcceleratorOf("Save &As"), U'A');
  EXPECT_EQ(AcceleratorOf("Fish && Chips"), 0u);
}

// The file's client size is the area below the bar; the window grows by the bar.
TEST_F(MenuTest, TheBarTakesTheTopAndTheClientAreaIsBelowIt) {
  EXPECT_EQ(FForm->GetClientHeight(), 200);
  EXPECT_EQ(FForm->GetHeight(), 200 + menus::kBarHeight);
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 10, 10));
  panel->SetAlign(alClient);
  EXPECT_EQ(panel->GetHeight(), 200);
  // Without a visible item there is no bar: the client area takes the whole window.
  FMenu->GetItems()->GetItem(0)->SetVisible(false);
  FMenu->GetItems()->GetItem(1)->SetVisible(false);
  EXPECT_EQ(FForm->GetClientHeight(), 200 + menus::kBarHeight);
  EXPECT_EQ(panel->GetHeight(), 200 + menus::kBarHeight);
  FMenu->GetItems()->GetItem(0)->SetVisible(true);
  EXPECT_EQ(FForm->GetClientHeight(), 200);
}

// A file that gave the form's outer size keeps it; the bar comes off the client area.
TEST_F(MenuTest, AFileThatGaveTheHeightKeepsIt) {
  std::string text = kMenuForm;
  text.replace(text.find("  ClientHeight = 200\n  ClientWidth = 300\n"), 40,
               "  Width = 300\n  Height = 240\n");
  TForm form(nullptr);
  ReadFormData(text, &form);
  EXPECT_EQ(form.GetHeight(), 240);
  EXPECT_EQ(form.GetClientHeight(), 240 - menus::kBarHeight);
  const std::string written = FormFileRewritten(&form, true);
  EXPECT_NE(written.find("  Height = 240\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("ClientHeight"), std::string::npos) << written;
}

TEST_F(MenuTest, TheBarIsDrawnInMenuColoursWithItsCaptions) {
  Pump();
  const testing::Image shot = testing::Capture(FForm);
  const TRect bar = menus::BarRect(FForm);
  EXPECT_EQ(shot.Pixel(bar.Right - 2, bar.Top + 2), Shown(clMenu));
  const TRect file = menus::BarItemRects(FForm)[0];
  const TRect ink = shot.InkBounds(file, Shown(clMenu));
  EXPECT_FALSE(IsRectEmpty(&ink));
  // The accelerator's underline: a row of ink below the letters' baseline.
  EXPECT_GT(ink.Bottom, file.Top + 12);
}

TEST_F(MenuTest, TheDropDownLooksClassic) {
  const TPoint at = BarItemCentre(0);
  testing::PostMouseDown(FForm, mbLeft, at.X, at.Y);
  testing::PostMouseUp(FForm, mbLeft, at.X, at.Y);
  Pump();
  menus::TMenuWindow* window = DropDown(0);
  ASSERT_NE(window, nullptr);
  window->SetHot(0);
  Pump();
  const testing::Image shot = testing::Capture(window);
  // The hot item in the selection colour, the separator etched, the disabled item embossed.
  const TRect hot = window->ItemRect(0);
  EXPECT_EQ(shot.Pixel(hot.Right - 4, hot.Top + 1), Shown(clHighlight));
  const TRect line = window->ItemRect(1);
  const Integer mid = line.Top + line.Height() / 2 - 1;
  EXPECT_EQ(shot.Pixel(line.Left + 10, mid), Shown(clBtnShadow));
  EXPECT_EQ(shot.Pixel(line.Left + 10, mid + 1), Shown(clBtnHighlight));
  const TRect locked = window->ItemRect(2);
  EXPECT_GT(shot.CountColor(locked, Shown(clBtnHighlight)), 0);
  EXPECT_EQ(shot.CountColor(locked, Shown(clMenuText)), 0);
  // The checked radio item's bullet in the check column; the sub-menu's arrow on the right.
  const TRect wrap = window->ItemRect(3);
  EXPECT_GT(shot.CountColor(Rect(wrap.Left, wrap.Top, wrap.Left + menus::kCheckColumn, wrap.Bottom),
                            Shown(clMenuText)),
            0);
  const TRect recent = window->ItemRect(4);
  EXPECT_GT(shot.CountColor(Rect(recent.Right - menus::kArrowColumn, recent.Top, recent.Right, recent.Bottom),
                            Shown(clMenuText)),
            0);
  // The shortcut's text, right of the captions.
  EXPECT_GT(shot.CountColor(Rect(hot.Right - menus::kArrowColumn - 20, hot.Top,
                                 hot.Right - menus::kArrowColumn, hot.Bottom),
                            Shown(clHighlightText)),
            0);
}

TEST_F(MenuTest, RadioItemsOfAGroupCheckOneAtATime) {
  TMenuItem* file = FMenu->GetItems()->GetItem(0);
  auto* other = new TMenuItem(FForm);
  other->SetRadioItem(true);
  other->SetGroupIndex(2);
  file->Add(other);
  other->SetChecked(true);
  EXPECT_FALSE(file->GetItem(3)->GetChecked());
  file->GetItem(3)->SetChecked(true);
  EXPECT_FALSE(other->GetChecked());
  EXPECT_THROW(other->Add(file), EMenuError);  // an item cannot hold its own parent
}

}  // namespace
}  // namespace vcl::ctltest
