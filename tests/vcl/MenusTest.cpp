// Menus: the items tree and what form files store of it, the form's bar (its room, its look),
// and what clicks and keys do with the bar, the drop-downs and pop-up menus.
#include <memory>

#include "ControlsFixture.h"
#include "menus/MenuWindow.h"
#include "vcl/Menus.h"
#include "vcl/Streams.h"

namespace vcl::ctltest {
namespace {

// A colour as a capture shows it.
TColor Shown(TColor color) { return static_cast<TColor>(ColorToRGB(color)); }

const char* const kMenuForm =
    "object MenuForm: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Caption = 'Menus'\n"
    "  ClientHeight = 200\n"
    "  ClientWidth = 300\n"
    "  Menu = MainMenu1\n"
    "  object MainMenu1: TMainMenu\n"
    "    Left = 40\n"
    "    Top = 8\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object New1: TMenuItem\n"
    "        Caption = '&New'\n"
    "        ShortCut = 16462\n"
    "      end\n"
    "      object N1: TMenuItem\n"
    "        Caption = '-'\n"
    "      end\n"
    "      object Locked1: TMenuItem\n"
    "        Caption = '&Locked'\n"
    "        Enabled = False\n"
    "      end\n"
    "      object Wrap1: TMenuItem\n"
    "        Caption = '&Wrap'\n"
    "        Checked = True\n"
    "        GroupIndex = 2\n"
    "        RadioItem = True\n"
    "      end\n"
    "      object Recent1: TMenuItem\n"
    "        Caption = '&Recent'\n"
    "        object First1: TMenuItem\n"
    "          Caption = '&First'\n"
    "        end\n"
    "      end\n"
    "    end\n"
    "    object Edit1: TMenuItem\n"
    "      Caption = '&Edit'\n"
    "      Hint = 'Editing'\n"
    "      object Copy1: TMenuItem\n"
    "        Caption = '&Copy'\n"
    "        ShortCut = 16451\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

class MenuTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ReadFormData(kMenuForm, FForm);
    FMenu = As<TMainMenu>(FForm->FindComponent("MainMenu1"));
    ASSERT_NE(FMenu, nullptr);
    for (const char* name : {"New1", "Locked1", "Wrap1", "First1", "Copy1"}) {
      auto* item = As<TMenuItem>(FForm->FindComponent(name));
      ASSERT_NE(item, nullptr) << name;
      item->SetOnClick([this, n = String(name)](TObject*) { FClicked.push_back(n); });
    }
    ShowForm();
  }
  void TearDown() override {
    CloseMenus();
    FormTest::TearDown();
  }
  void Pump() { Application->ProcessMessages(); }

  // The centre of a bar item, in the form's client coordinates (the bar lies above them).
  TPoint BarItemCentre(Integer index) {
    const TRect r = menus::BarItemRects(FForm)[static_cast<size_t>(index)];
    const TRect bar = menus::BarRect(FForm);
    return Point((r.Left + r.Right) / 2 - bar.Left, (r.Top + r.Bottom) / 2 - bar.Bottom);
  }
  // The open drop-down at `level` (0: the bar item's), nullptr when none.
  menus::TMenuWindow* DropDown(Integer level) {
    Integer seen = 0;
    for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
      auto* window = As<menus::TMenuWindow>(Screen->GetForm(i));
      if (window == nullptr || !window->GetVisible()) continue;
      if (seen++ == level) return window;
    }
    return nullptr;
  }
  void ClickItem(menus::TMenuWindow* window, Integer index) {
    const TRect r = window->ItemRect(index);
    testing::PostMouseMove(window, r.Left + 10, r.Top + 3);
    testing::PostMouseDown(window, mbLeft, r.Left + 10, r.Top + 3);
    testing::PostMouseUp(window, mbLeft, r.Left + 10, r.Top + 3);
    Pump();
  }

  TMainMenu* FMenu = nullptr;
  std::vector<String> FClicked;
};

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

// Keys and clicks in, the item clicked and what stays open out.
TEST_F(MenuTest, ClicksAndKeysChooseItems) {
  auto* edit = Add<TEdit>(FForm, Bounds(10, 10, 100, 21));
  edit->SetFocus();
  Pump();
  struct Step {
    const char* name;
    std::function<void()> input;
    std::vector<String> clicked;
    bool open;
  };
  auto key = [this](Word k, TShiftState shift = TShiftState()) {
    return [this, k, shift] {
      testing::PostKey(FForm, k, shift);
      Pump();
    };
  };
  // Alt held while the letter goes down and up, as typed (the helper would press Alt twice).
  auto alt = [this](Word k) {
    return [this, k] {
      testing::PostKeyDown(FForm, VK_MENU, TShiftState());
      testing::PostKey(FForm, k);
      testing::PostKeyUp(FForm, VK_MENU, TShiftState());
      Pump();
    };
  };
  auto clickBar = [this](Integer index) {
    return [this, index] {
      const TPoint at = BarItemCentre(index);
      testing::PostMouseDown(FForm, mbLeft, at.X, at.Y);
      testing::PostMouseUp(FForm, mbLeft, at.X, at.Y);
      Pump();
    };
  };
  auto clickItem = [this](Integer level, Integer index) {
    return [this, level, index] {
      ASSERT_NE(DropDown(level), nullptr);
      ClickItem(DropDown(level), index);
    };
  };
  const std::vector<std::vector<Step>> scripts = {
      {{"click File", clickBar(0), {}, true}, {"click New", clickItem(0, 0), {"New1"}, false}},
      {{"click File", clickBar(0), {}, true},
       {"click Locked", clickItem(0, 2), {}, true},
       {"click File again", clickBar(0), {}, false}},
      {{"Alt", key(VK_MENU), {}, true},
       {"Down opens", key(VK_DOWN), {}, true},
       {"Enter", key(VK_RETURN), {"New1"}, false}},
      {{"Alt+F", alt('F'), {}, true}, {"N", key('N'), {"New1"}, false}},
      {{"Alt+F", alt('F'), {}, true},
       {"R opens Recent", key('R'), {}, true},
       {"Enter", key(VK_RETURN), {"First1"}, false}},
      {{"Alt+F", alt('F'), {}, true},
       {"Esc back to the bar", key(VK_ESCAPE), {}, true},
       {"Right to Edit", key(VK_RIGHT), {}, true},
       {"Down", key(VK_DOWN), {}, true},
       {"Enter", key(VK_RETURN), {"Copy1"}, false}},
      {{"Alt+F", alt('F'), {}, true},
       {"Up wraps to Recent", key(VK_UP), {}, true},
       {"Right opens it", key(VK_RIGHT), {}, true},
       {"Left closes it", key(VK_LEFT), {}, true},
       {"Esc", key(VK_ESCAPE), {}, true},
       {"Esc", key(VK_ESCAPE), {}, false}},
      {{"Ctrl+N from the edit", key('N', {ssCtrl}), {"New1"}, false},
       {"Ctrl+C", key('C', {ssCtrl}), {"New1", "Copy1"}, false}},
      {{"click File", clickBar(0), {}, true},
       {"click outside",
        [this] {
          testing::PostMouseDown(DropDown(0), mbLeft, -50, 150);
          testing::PostMouseUp(DropDown(0), mbLeft, -50, 150);
          Pump();
        },
        {},
        false}},
  };
  for (const auto& script : scripts) {
    FClicked.clear();
    CloseMenus();
    Pump();
    for (const Step& step : script) {
      SCOPED_TRACE(step.name);
      step.input();
      EXPECT_EQ(FClicked, step.clicked);
      EXPECT_EQ(MenuIsOpen(), step.open);
    }
  }
  // Typing reached the edit only when no menu took the keys.
  EXPECT_EQ(edit->GetText(), "");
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

TEST_F(MenuTest, APopupMenuOpensOnARightClickAndFromTheKeyboard) {
  auto* popup = new TPopupMenu(FForm);
  auto* item = new TMenuItem(FForm);
  item->SetCaption("&Save");
  popup->GetItems()->Add(item);
  Integer popups = 0;
  popup->SetOnPopup([&](TObject*) { ++popups; });
  item->SetOnClick([this](TObject*) { FClicked.push_back("Save"); });
  auto* panel = Add<TPanel>(FForm, Bounds(10, 40, 100, 60));
  auto* edit = Add<TEdit>(panel, Bounds(5, 5, 80, 21));
  panel->SetPopupMenu(popup);  // the edit has none: its parent's opens
  Pump();

  testing::PostMouseDown(FForm, mbRight, 30, 70);
  testing::PostMouseUp(FForm, mbRight, 30, 70);
  Pump();
  ASSERT_TRUE(MenuIsOpen());
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(popup->GetPopupComponent(), panel);
  ASSERT_NE(DropDown(0), nullptr);
  EXPECT_EQ(DropDown(0)->GetLeft(), panel->ClientToScreen(Point(20, 30)).X);
  ClickItem(DropDown(0), 0);
  EXPECT_EQ(FClicked, std::vector<String>{"Save"});
  EXPECT_FALSE(MenuIsOpen());

  edit->SetFocus();
  for (auto [k, shift] : {std::pair<Word, TShiftState>{VK_F10, {ssShift}}, {VK_APPS, {}}}) {
    testing::PostKey(FForm, k, shift);
    Pump();
    EXPECT_TRUE(MenuIsOpen());
    testing::PostKey(FForm, VK_ESCAPE);
    Pump();
    EXPECT_FALSE(MenuIsOpen());
  }
  EXPECT_EQ(popups, 3);
  // A right click while the bar's menu is open only closes it: neither its press nor its release
  // reaches the form below.
  FForm->SetPopupMenu(popup);
  const TPoint file = BarItemCentre(0);
  testing::PostMouseDown(FForm, mbLeft, file.X, file.Y);
  testing::PostMouseUp(FForm, mbLeft, file.X, file.Y);
  Pump();
  ASSERT_TRUE(MenuIsOpen());
  testing::PostMouseDown(FForm, mbRight, 250, 150);
  testing::PostMouseUp(FForm, mbRight, 250, 150);
  Pump();
  EXPECT_FALSE(MenuIsOpen());
  EXPECT_EQ(popups, 3);
  // A menu that goes leaves no control pointing at it.
  delete popup;
  EXPECT_EQ(panel->GetPopupMenu(), nullptr);
  EXPECT_EQ(FForm->GetPopupMenu(), nullptr);
}

// What an open menu shows may go: the item, its menu or the whole form.
TEST_F(MenuTest, AnOpenMenuClosesWhenWhatItShowsGoes) {
  const struct {
    const char* name;
    std::function<void()> free;
  } cases[] = {
      {"an item added", [this] { FMenu->GetItems()->GetItem(0)->Add(new TMenuItem(FForm)); }},
      {"the open sub-menu's item", [this] { delete FForm->FindComponent("Recent1"); }},
      {"the menu", [this] { delete FMenu; }},
      {"the form",
       [this] {
         delete FForm;
         FForm = new TForm(nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (FForm->FindComponent("Recent1") == nullptr) {
      delete FForm;
      FForm = new TForm(nullptr);
      FForm->SetBounds(0, 0, 300, 200);
      ReadFormData(kMenuForm, FForm);
      FMenu = As<TMainMenu>(FForm->FindComponent("MainMenu1"));
      ShowForm();
    }
    testing::PostKeyDown(FForm, VK_MENU, TShiftState());
    testing::PostKey(FForm, 'F');
    testing::PostKeyUp(FForm, VK_MENU, TShiftState());
    testing::PostKey(FForm, 'R');
    Pump();
    ASSERT_NE(DropDown(1), nullptr);
    c.free();
    EXPECT_FALSE(MenuIsOpen());
    Pump();  // the closed drop-downs are freed and paint nothing of what went
    EXPECT_EQ(DropDown(0), nullptr);
  }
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
