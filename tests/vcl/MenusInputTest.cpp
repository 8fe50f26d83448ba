// What clicks and keys do with the bar, the drop-downs and pop-up menus, and an open menu whose
// items, menu or form go.
#include "MenusFixture.h"

namespace vcl::ctltest {
namespace {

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
      {{"Alt+F", key('F', {ssAlt}), {}, true}, {"N", key('N'), {"New1"}, false}},
      {{"Alt+F", key('F', {ssAlt}), {}, true},
       {"R opens Recent", key('R'), {}, true},
       {"Enter", key(VK_RETURN), {"First1"}, false}},
      {{"Alt+F", key('F', {ssAlt}), {}, true},
       {"Esc back to the bar", key(VK_ESCAPE), {}, true},
       {"Right to Edit", key(VK_RIGHT), {}, true},
       {"Down", key(VK_DOWN), {}, true},
       {"Enter", key(VK_RETURN), {"Copy1"}, false}},
      {{"Alt+F", key('F', {ssAlt}), {}, true},
       {"Up wraps to Recent", key(VK_UP), {}, true},
       {"Right opens it", key(VK_RIGHT), {}, true},
       {"Left closes it", key(VK_LEFT), {}, true},
       {"Esc", key(VK_ESCAPE), {}, true},
       {"Esc", key(VK_ESCAPE), {}, false}},
      {{"Alt selects the bar", key(VK_MENU), {}, true},
       {"a click in the form leaves it",
        [this] {
          testing::PostMouseDown(FForm, mbLeft, 200, 150);
          testing::PostMouseUp(FForm, mbLeft, 200, 150);
          Pump();
        },
        {},
        false}},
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

// Another window activated (the user went elsewhere) closes the open menu; its own drop-down
// or its form taking the activation (a click on the drop-down, on some displays) does not.
TEST_F(MenuTest, GoingToAnotherWindowClosesTheMenu) {
  TForm other(nullptr);
  other.SetBounds(400, 0, 100, 100);
  other.Show();
  SetActiveWindow(FForm->GetHandle());
  testing::PostKey(FForm, 'F', TShiftState{ssAlt});
  Pump();
  ASSERT_NE(DropDown(0), nullptr);
  SetActiveWindow(DropDown(0)->GetHandle());
  EXPECT_TRUE(MenuIsOpen());
  SetActiveWindow(FForm->GetHandle());
  EXPECT_TRUE(MenuIsOpen());
  SetActiveWindow(other.GetHandle());
  EXPECT_FALSE(MenuIsOpen());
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
    testing::PostKey(FForm, 'F', TShiftState{ssAlt});
    testing::PostKey(FForm, 'R');
    Pump();
    ASSERT_NE(DropDown(1), nullptr);
    c.free();
    EXPECT_FALSE(MenuIsOpen());
    Pump();  // the closed drop-downs are freed and paint nothing of what went
    EXPECT_EQ(DropDown(0), nullptr);
  }
}

}  // namespace
}  // namespace vcl::ctltest
