// Menus: items' pictures (an image of the menu's image list by ImageIndex, else the item's own
// Bitmap) in the check column, sunken when checked, engraved when disabled; Bitmap in form files.
#include "MenusFixture.h"
#include "vcl/ImgList.h"

namespace vcl::ctltest {
namespace {

// A square of `color` with a white border, `side` pixels each way.
std::unique_ptr<TBitmap> Square(Integer side, TColor color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(side, side);
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetBrush()->SetColor(clWhite);
  canvas->FillRect(Rect(0, 0, side, side));
  canvas->GetBrush()->SetColor(color);
  canvas->FillRect(Rect(2, 2, side - 2, side - 2));
  return bitmap;
}

TEST_F(MenuTest, ItemsShowTheirPicturesInAWiderCheckColumn) {
  auto* images = new TImageList(FForm);
  images->Add(Square(16, clRed).get(), clWhite);
  FMenu->SetImages(images);
  auto item = [this](const char* name) { return As<TMenuItem>(FForm->FindComponent(name)); };
  item("New1")->SetImageIndex(0);
  item("Locked1")->SetImageIndex(0);
  item("Wrap1")->SetBitmap(Square(12, clBlue).get());  // checked: the picture stands for the bullet
  item("Copy1")->SetImageIndex(5);                     // no such image: nothing, as without one

  const TPoint at = BarItemCentre(0);
  testing::PostMouseDown(FForm, mbLeft, at.X, at.Y);
  testing::PostMouseUp(FForm, mbLeft, at.X, at.Y);
  Pump();
  menus::TMenuWindow* window = DropDown(0);
  ASSERT_NE(window, nullptr);
  window->SetHot(0);
  Pump();
  const testing::Image shot = testing::Capture(window);
  const Integer column = menus::CheckColumn(item("File1"));
  EXPECT_EQ(column, 16 + 2 * menus::kPictureMargin);
  auto columnOf = [&](Integer index) {
    const TRect r = window->ItemRect(index);
    return Rect(r.Left, r.Top, r.Left + column, r.Bottom);
  };
  const TRect newItem = window->ItemRect(0);
  EXPECT_GE(newItem.Height(), 20);  // the picture and its frame fit
  // Hot, the picture keeps the menu colour around it and stands out in a raised frame.
  EXPECT_EQ(shot.CountColor(columnOf(0), Shown(clRed)), 12 * 12);
  EXPECT_GT(shot.CountColor(columnOf(0), Shown(clBtnHighlight)), 0);
  EXPECT_EQ(shot.Pixel(newItem.Left + column + 4, newItem.Top + 1), Shown(clHighlight));
  // Disabled: engraved, no colour of its own.
  EXPECT_EQ(shot.CountColor(columnOf(2), Shown(clRed)), 0);
  EXPECT_GT(shot.CountColor(columnOf(2), Shown(clBtnShadow)), 0);
  // The checked radio item shows its bitmap (white left out) sunken, and no bullet.
  EXPECT_EQ(shot.CountColor(columnOf(3), Shown(clBlue)), 8 * 8);
  const TRect wrap = columnOf(3);
  EXPECT_EQ(shot.Pixel(wrap.Left + (column - 12) / 2, wrap.Top + (wrap.Height() - 12) / 2), Shown(clMenu));
  EXPECT_GT(shot.CountColor(columnOf(3), Shown(clBtnShadow)), 0);
  EXPECT_EQ(shot.CountColor(columnOf(3), Shown(clMenuText)), 0);
}

TEST_F(MenuTest, AnItemsBitmapIsWrittenAndReadBackAsItWas) {
  auto* wrap = As<TMenuItem>(FForm->FindComponent("Wrap1"));
  wrap->SetBitmap(Square(12, clBlue).get());
  const std::string written = FormFileRewritten(FForm, true);
  EXPECT_NE(written.find("        Bitmap.Data = {"), std::string::npos) << written;
  TForm again(nullptr);
  ReadFormData(written, &again);
  auto* read = As<TMenuItem>(again.FindComponent("Wrap1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetBitmap()->GetWidth(), 12);
  EXPECT_EQ(read->GetBitmap()->GetPixel(5, 5), clBlue);
  EXPECT_EQ(FormFileRewritten(&again, true), written);
  // An item without one writes none.
  EXPECT_EQ(written.find("Bitmap", written.find("object Recent1")), std::string::npos);
}

}  // namespace
}  // namespace vcl::ctltest
