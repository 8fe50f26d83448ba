// The sheet of the menus: a form with its menu bar and an open drop-down (a shortcut, a
// separator, a checked, a disabled item and an open sub-menu), and a pop-up menu beside it; below
// it a pop-up whose items show pictures (hot, disabled, checked, an item's own bitmap).
// The drop-downs are windows of their own: each is captured and laid where it is on the screen.
#include <vcl/Forms.h>
#include <vcl/ImgList.h>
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

// A 16 x 16 picture on fuchsia (the colour left out): a page, a folder, a disk.
std::unique_ptr<TBitmap> Picture(Integer kind) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(16, 16);
  TCanvas* c = bitmap->GetCanvas();
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 16));
  c->GetPen()->SetColor(clBlack);
  const TColor fills[] = {clWhite, clYellow, clNavy};
  c->GetBrush()->SetColor(fills[kind]);
  if (kind == 0) c->Rectangle(3, 1, 13, 15);
  if (kind == 1) c->Rectangle(1, 4, 15, 14);
  if (kind == 2) {
    c->Rectangle(1, 1, 15, 15);
    c->GetBrush()->SetColor(clSilver);
    c->FillRect(Rect(4, 2, 12, 7));
  }
  return bitmap;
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
  sheet.Height = 320;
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

  // Pictures: the image list's by ImageIndex, an item's own Bitmap; hot, disabled and checked.
  auto* images = new TImageList(form.get());
  for (Integer kind = 0; kind < 3; ++kind) images->Add(Picture(kind).get(), clFuchsia);
  auto* pictures = new TPopupMenu(form.get());
  pictures->SetImages(images);
  AddItem(form.get(), pictures->GetItems(), "&New")->SetImageIndex(0);
  AddItem(form.get(), pictures->GetItems(), "&Open...")->SetImageIndex(1);
  TMenuItem* save = AddItem(form.get(), pictures->GetItems(), "&Save", ShortCut('S', TShiftState{ssCtrl}));
  save->SetImageIndex(2);
  save->SetEnabled(false);
  AddItem(form.get(), pictures->GetItems(), "-");
  TMenuItem* folders = AddItem(form.get(), pictures->GetItems(), "Show &folders");
  folders->SetBitmap(Picture(1).get());
  folders->SetChecked(true);
  AddItem(form.get(), pictures->GetItems(), "&Print");
  pictures->Popup(520, 175);
  Application->ProcessMessages();
  testing::PostKey(form.get(), VK_DOWN);
  Application->ProcessMessages();
  PasteDropDowns(sheet, form.get());
  CloseMenus();
  Application->ProcessMessages();

  const std::string path = dir + "/menus-sheet.png";
  testing::SavePng(sheet, path);
  std::printf("wrote %s\n", path.c_str());
}
