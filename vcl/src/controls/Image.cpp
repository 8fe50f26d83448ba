// TImage: draws its picture where Center, Stretch and Proportional put it.
#include <algorithm>

#include "controls/ButtonGlyph.h"
#include "controls/ControlsInternal.h"
#include "controls/PublishedTables.h"
#include "vcl/ExtCtrls.h"

namespace vcl {

// Paints a picture at the place and size DestRect derives from the client area and the layout
// flags. Paint draws the bitmap itself when the sizes agree, and otherwise a scaled copy kept in
// FScaled, which is reused as long as the wanted size stays the same. PictureChanged runs through
// the picture's OnChange and drops that copy, since a size check alone would not notice new
// pixels.
VCL_DEFINE_CLASS(TImage, TGraphicControl, ComponentFactory<TImage>, &detail::ImageProps)

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(new TPicture) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks});
  FPicture->OnChange = [this] { PictureChanged(); };
  SetBounds(FLeft, FTop, 105, 105);
}

TImage::~TImage() {
  // The callback captures this object, so it is detached before the picture is deleted.
  FPicture->OnChange = nullptr;
  delete FPicture;
  delete FScaled;
}

void TImage::PictureChanged() {
  delete FScaled;
  FScaled = nullptr;
  // An empty picture leaves the control at its present size instead of collapsing it to nothing.
  if (FAutoSize && FPicture->GetWidth() > 0 && FPicture->GetHeight() > 0)
    SetBounds(FLeft, FTop, FPicture->GetWidth(), FPicture->GetHeight());
  Invalidate();
}

void TImage::SetAutoSize(bool value) {
  FAutoSize = value;
  // Goes through PictureChanged so that switching it on resizes the control at once.
  PictureChanged();
}

void TImage::SetCenter(bool value) {
  FCenter = value;
  Invalidate();
}

void TImage::SetStretch(bool value) {
  FStretch = value;
  Invalidate();
}

void TImage::SetProportional(bool value) {
  FProportional = value;
  Invalidate();
}

void TImage::SetTransparent(bool value) {
  FTransparent = value;
  Invalidate();
}

TRect TImage::DestRect() {
  const Integer w = FPicture->GetWidth(), h = FPicture->GetHeight();
  const Integer cw = GetClientWidth(), ch = GetClientHeight();
  Integer dw = w, dh = h;
  // Proportional on its own only shrinks a picture that is too large; enlarging needs Stretch.
  if (w > 0 && h > 0 && (FStretch || (FProportional && (w > cw || h > ch)))) {
    if (FProportional) {
      // The largest size of the picture's shape that fits.
      if (static_cast<Int64>(cw) * h > static_cast<Int64>(ch) * w) {
        dh = ch;
        dw = static_cast<Integer>(static_cast<Int64>(w) * ch / h);
      } else {
        // The width is the tighter limit here: a 200 by 100 picture in a 100 by 100 area becomes
        // 100 by 50.
        dw = cw;
        dh = static_cast<Integer>(static_cast<Int64>(h) * cw / w);
      }
    } else {
      dw = cw;
      dh = ch;
    }
  }
  TRect r = Bounds(0, 0, dw, dh);
  // A picture larger than the area gets negative offsets, so it is cropped on both sides.
  if (FCenter) OffsetRect(&r, (cw - dw) / 2, (ch - dh) / 2);
  return r;
}

void TImage::Paint() {
  TCanvas* canvas = GetCanvas();
  TBitmap* bitmap = FPicture->GetBitmap();
  if (IsDesigning()) {
    // The designer shows where an image is, picture or not.
    canvas->GetPen()->SetStyle(psDash);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->Rectangle(GetClientRect());
  }
  if (bitmap->Empty()) return;
  const TRect dest = DestRect();
  TBitmap* shown = bitmap;
  if (dest.Width() != bitmap->GetWidth() || dest.Height() != bitmap->GetHeight()) {
    // Rounding can leave no height: 1000 by 1 fitted to a width of 100 gives 100 * 1 / 1000 = 0.
    if (dest.Width() <= 0 || dest.Height() <= 0) return;
    if (FScaled == nullptr || FScaled->GetWidth() != dest.Width() || FScaled->GetHeight() != dest.Height()) {
      // Nearest pixel, made once per size.
      delete FScaled;
      FScaled = new TBitmap;
      FScaled->SetSize(dest.Width(), dest.Height());
      TCanvas* target = FScaled->GetCanvas();
      for (Integer y = 0; y < dest.Height(); ++y) {
        // As y stays below the target height, sy stays below the bitmap's: four rows shown in two
        // use rows 0 and 2.
        const Integer sy = static_cast<Integer>(static_cast<Int64>(y) * bitmap->GetHeight() / dest.Height());
        for (Integer x = 0; x < dest.Width(); ++x) {
          const Integer sx = static_cast<Integer>(static_cast<Int64>(x) * bitmap->GetWidth() / dest.Width());
          target->SetPixel(x, y, bitmap->GetPixel(sx, sy));
        }
      }
    }
    shown = FScaled;
  }
  if (FTransparent) {
    detail::DrawGlyph(canvas, shown, 1, detail::giUp, true, dest.Left, dest.Top);
  } else {
    canvas->Draw(dest.Left, dest.Top, shown);
  }
}

}  // namespace vcl
