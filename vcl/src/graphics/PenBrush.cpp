// TPen and TBrush: descriptions of lines and fills with a cached GDI handle each.
#include <utility>

#include "vcl/Graphics.h"

namespace vcl {

namespace {

// Hatch indexes of LOGBRUSH.lbHatch, in TBrushStyle order from bsHorizontal.
constexpr std::intptr_t kFirstHatch = 0;

// Deletes a replaced handle once the change has been announced: listeners take it out of their
// DCs while notified, and a selected object must not be deleted.
struct DeleteWhenDone {
  HGDIOBJ handle;
  ~DeleteWhenDone() {
    if (handle != nullptr) DeleteObject(handle);
  }
};

const TPropList* PenProps() {
  static const TPropList list = [] {
    const TTypeInfo* modeType = MakeEnumType("TPenMode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy"});
    const TTypeInfo* styleType = MakeEnumType(
        "TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
    return MakePropList(
        nullptr,
        {
            OrdProp("Color", 0, TypeInfoColor(), &TPen::GetColor, &TPen::SetColor).WithDefault(clBlack),
            OrdProp("Mode", 1, modeType, &TPen::GetMode, &TPen::SetMode).WithDefault(pmCopy),
            OrdProp("Style", 2, styleType, &TPen::GetStyle, &TPen::SetStyle).WithDefault(psSolid),
            OrdProp("Width", 3, TypeInfoInteger(), &TPen::GetWidth, &TPen::SetWidth).WithDefault(1),
        });
  }();
  return &list;
}

const TPropList* BrushProps() {
  static const TPropList list = [] {
    const TTypeInfo* styleType =
        MakeEnumType("TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                     "bsBDiagonal", "bsCross", "bsDiagCross"});
    return MakePropList(
        nullptr,
        {
            OrdProp("Color", 0, TypeInfoColor(), &TBrush::GetColor, &TBrush::SetColor).WithDefault(clWhite),
            OrdProp("Style", 1, styleType, &TBrush::GetStyle, &TBrush::SetStyle).WithDefault(bsSolid),
        });
  }();
  return &list;
}

}  // namespace

// ---- TPen -----------------------------------------------------------------------------------

VCL_DEFINE_CLASS(TPen, TGraphicsObject, nullptr, &PenProps)

TPen::~TPen() {
  if (FHandle != nullptr) DeleteObject(FHandle);
}

void TPen::Assign(TPersistent* source) {
  auto* other = As<TPen>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (other == this) return;
  if (FColor == other->FColor && FWidth == other->FWidth && FStyle == other->FStyle && FMode == other->FMode)
    return;
  FColor = other->FColor;
  FWidth = other->FWidth;
  FStyle = other->FStyle;
  FMode = other->FMode;
  Changed();
}

void TPen::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  Changed();
}

void TPen::SetWidth(Integer width) {
  // As on the classic platform a negative width is ignored.
  if (width < 0 || width == FWidth) return;
  FWidth = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  Changed();
}

void TPen::SetMode(TPenMode mode) {
  // The GDI here draws every pen in copy mode; the mode is kept for form files and callers.
  if (mode == FMode) return;
  FMode = mode;
  Changed();
}

HPEN TPen::GetHandle() {
  if (FHandle != nullptr) return FHandle;
  Integer style = PS_SOLID;
  switch (FStyle) {
    case psSolid:
      style = PS_SOLID;
      break;
    case psDash:
      style = PS_DASH;
      break;
    case psDot:
      style = PS_DOT;
      break;
    case psDashDot:
      style = PS_DASHDOT;
      break;
    case psDashDotDot:
      style = PS_DASHDOTDOT;
      break;
    case psClear:
      style = PS_NULL;
      break;
    case psInsideFrame:
      style = PS_INSIDEFRAME;
      break;
  }
  FHandle = CreatePen(style, FWidth, ColorToRGB(FColor));
  if (FHandle == nullptr) throw EOutOfResources("Out of system resources");
  return FHandle;
}

void TPen::Changed() {
  DeleteWhenDone old{std::exchange(FHandle, nullptr)};
  inherited::Changed();
}

// ---- TBrush ---------------------------------------------------------------------------------

VCL_DEFINE_CLASS(TBrush, TGraphicsObject, nullptr, &BrushProps)

TBrush::~TBrush() {
  // A clear brush holds the stock null brush, which is nobody's to delete.
  if (FHandle != nullptr && FHandle != GetStockObject(NULL_BRUSH)) DeleteObject(FHandle);
}

void TBrush::Assign(TPersistent* source) {
  auto* other = As<TBrush>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (other == this || (FColor == other->FColor && FStyle == other->FStyle)) return;
  FColor = other->FColor;
  FStyle = other->FStyle;
  Changed();
}

void TBrush::SetColor(TColor color) {
  // A colour given to a clear brush makes it solid, even when the colour is the same one.
  if (color == FColor && FStyle != bsClear) return;
  FColor = color;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == FStyle) return;
  FStyle = style;
  Changed();
}

HBRUSH TBrush::GetHandle() {
  if (FHandle != nullptr) return FHandle;
  if (FStyle == bsClear) {
    FHandle = GetStockObject(NULL_BRUSH);
  } else if (FStyle == bsSolid) {
    FHandle = CreateSolidBrush(ColorToRGB(FColor));
  } else {
    LOGBRUSH lb;
    lb.lbStyle = BS_HATCHED;
    lb.lbColor = ColorToRGB(FColor);
    lb.lbHatch = kFirstHatch + (static_cast<std::intptr_t>(FStyle) - bsHorizontal);
    FHandle = CreateBrushIndirect(&lb);
  }
  if (FHandle == nullptr) throw EOutOfResources("Out of system resources");
  return FHandle;
}

void TBrush::Changed() {
  HBRUSH old = std::exchange(FHandle, nullptr);
  DeleteWhenDone deleteOld{old == GetStockObject(NULL_BRUSH) ? nullptr : old};
  inherited::Changed();
}

}  // namespace vcl
