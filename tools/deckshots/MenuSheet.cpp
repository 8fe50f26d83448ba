// The sheet of the menus: a form with its menu bar and an open drop-down (a shortcut, a
// separator, a checked, a disabled item and an open sub-menu), and a pop-up menu beside it.
// The drop-downs are windows of their own: each is captured and laid where it is on the screen.
#include <vcl/Forms.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace vcl;

namespace {

TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* caption, TShortCut shortCut = 0) {
  auto* item = new TMenuItem(owner);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  parent->Add(item);
  return item;
}

void Paste(testing::Image& sheet, const testing::Image& image, TPoint at) {
  for (Integer y = 0; y < image.Height; ++y) {
    for (Integer x = 0; x < image.Width; ++x) {
      const Integer sx = at.X + x, sy = at.Y + y;
      if (sx >= 0 && sy >= 0 && sx < sheet.Width && sy < sheet.Height)
        sheet.Pixels[static_cast<size_t>(sy * sheet.Width + sx)] =
            image.Pixels[static_cast<size_t>(y * image.Width + x)];
    }
  }
}

// Every shown window but `except`'s, where it is.
void PasteDropDowns(testing::Image& sheet, TForm* except) {
  for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
    TCustomForm* window = Screen->GetForm(i);
    if (window == except || !window->GetVisible() || !window->HandleAllocated()) continue;
    Paste(sheet, testing::Capture(window), Point(window->GetLeft(), window->GetTop()));
  }
}

void Key(TForm* form, Word key) {
  testing::PostKey(form, key);
  Application->ProcessMessages();
}

}  // namespace

void ShootMenuSheet(const std::string& dir) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 360, 240);
  auto* menu = new TMainMenu(form.get());
  TMenuItem* root = menu->GetItems();
  TMenuItem* file = AddItem(form.get(), root, "&File");
  AddItem(form.get(), root, "&Edit");
  AddItem(form.get(), root, "&View");
  AddItem(form.get(), root, "&Help");
  AddItem(form.get(), file, "&New", ShortCut('N', TShiftState{ssCtrl}));
  AddItem(form.get(), file, "&Open...", ShortCut('O', TShiftState{ssCtrl}));
  AddItem(form.get(), file, "&Save", ShortCut('S', TShiftState{ssCtrl}))->SetDefault(true);
  AddItem(form.get(), file, "-");
  AddItem(form.get(), file, "&Word wrap")->SetChecked(true);
  AddItem(form.get(), file, "&Read only")->SetEnabled(false);
  TMenuItem* recent = AddItem(form.get(), file, "Re&cent files");
  AddItem(form.get(), recent, "&1 notes.txt");
  AddItem(form.get(), recent, "&2 letter.txt");
  AddItem(form.get(), file, "-");
  AddItem(form.get(), file, "E&xit", ShortCut(VK_F4, TShiftState{ssAlt}));
  form->SetMenu(menu);
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetAlign(alClient);
  memo->GetLines()->Add("The menu bar sits above the client area.");
  form->Show();
  Application->ProcessMessages();

  // Alt and F open File; Up goes round to Exit, up again past the separator to Recent files,
  // and Right opens it.
  testing::PostKey(form.get(), 'F', TShiftState{ssAlt});
  Application->ProcessMessages();
  Key(form.get(), VK_UP);
  Key(form.get(), VK_UP);
  Key(form.get(), VK_RIGHT);

  testing::Image sheet;
  sheet.Width = 720;
  sheet.Height = 300;
  sheet.Pixels.assign(static_cast<size_t>(sheet.Width * sheet.Height), ColorToRGB(clAppWorkSpace));
  Paste(sheet, testing::Capture(form.get()), Point(0, 0));
  PasteDropDowns(sheet, form.get());
  CloseMenus();
  Application->ProcessMessages();

  // A pop-up menu opened over the right half.
  auto* popup = new TPopupMenu(form.get());
  AddItem(form.get(), popup->GetItems(), "Cu&t", ShortCut('X', TShiftState{ssCtrl}));
  AddItem(form.get(), popup->GetItems(), "&Copy", ShortCut('C', TShiftState{ssCtrl}));
  AddItem(form.get(), popup->GetItems(), "&Paste", ShortCut('V', TShiftState{ssCtrl}))->SetEnabled(false);
  AddItem(form.get(), popup->GetItems(), "-");
  AddItem(form.get(), popup->GetItems(), "Select &all", ShortCut('A', TShiftState{ssCtrl}));
  popup->Popup(520, 60);
  Application->ProcessMessages();
  testing::PostKey(form.get(), VK_DOWN);
  testing::PostKey(form.get(), VK_DOWN);
  Application->ProcessMessages();
  PasteDropDowns(sheet, form.get());
  CloseMenus();
  Application->ProcessMessages();

  const std::string path = dir + "/menus-sheet.png";
  testing::SavePng(sheet, path);
  std::printf("wrote %s\n", path.c_str());
}
