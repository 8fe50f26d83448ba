// The pictures of drop-down items: the image its menu's image list (or a parent item's
// SubMenuImages) holds at the item's ImageIndex, else the item's own Bitmap, drawn in the check
// column; checked, it sits sunken in a frame instead of the check mark; disabled, engraved.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "menus/MenusInternal.h"
#include "vcl/ImgList.h"

namespace vcl::menus {

namespace {

// The list the item's ImageIndex points into: the nearest parent's SubMenuImages, else the
// menu's Images.
TImageList* ImagesFor(const TMenuItem* item) {
  for (const TMenuItem* up = item->GetParentItem(); up != nullptr; up = up->GetParentItem())
    if (auto* images = As<TImageList>(up->GetSubMenuImages())) return images;
  TMenu* menu = item->GetParentMenu();
  return menu != nullptr ? As<TImageList>(menu->GetImages()) : nullptr;
}

TImageList* ListImageOf(const TMenuItem* item) {
  TImageList* images = ImagesFor(item);
  const Integer index = item->GetImageIndex();
  return images != nullptr && index >= 0 && index < images->GetCount() ? images : nullptr;
}

}  // namespace

TSize PictureSize(const TMenuItem* item) {
  if (item->IsLine()) return TSize{0, 0};
  if (const TImageList* images = ListImageOf(item)) return TSize{images->GetWidth(), images->GetHeight()};
  const TBitmap* bitmap = item->GetBitmap();
  return bitmap->Empty() ? TSize{0, 0} : TSize{bitmap->GetWidth(), bitmap->GetHeight()};
}

Integer CheckColumn(const TMenuItem* parent) {
  Integer widest = 0;
  if (parent != nullptr) {
    for (Integer i = 0; i < parent->GetCount(); ++i) {
      const TMenuItem* item = parent->GetItem(i);
      if (item->GetVisible()) widest = std::max(widest, PictureSize(item).cx);
    }
  }
  return std::max(kCheckColumn, widest + 2 * kPictureMargin);
}

bool PaintPicture(TCanvas* canvas, const TMenuItem* item, const TRect& column, bool hot) {
  const TSize size = PictureSize(item);
  if (size.cx <= 0 || size.cy <= 0) return false;
  const Integer x = column.Left + (column.Width() - size.cx) / 2;
  const Integer y = column.Top + (column.Height() - size.cy) / 2;
  const bool enabled = item->GetEnabled();
  // The picture's column keeps the menu colour; checked it is pressed in, hot it stands out.
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(clMenu);
  canvas->FillRect(column);
  TRect frame = Rect(x - 2, y - 2, x + size.cx + 2, y + size.cy + 2);
  if (item->GetChecked()) {
    DrawEdge(canvas->GetHandle(), &frame, BDR_SUNKENOUTER, BF_RECT);
  } else if (hot && enabled) {
    DrawEdge(canvas->GetHandle(), &frame, BDR_RAISEDINNER, BF_RECT);
  }
  if (TImageList* images = ListImageOf(item)) {
    images->Draw(canvas, x, y, item->GetImageIndex(), enabled);
  } else {
    detail::DrawTransparentBitmap(canvas, item->GetBitmap(), x, y, enabled);
  }
  return true;
}

}  // namespace vcl::menus
