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
  if (handle_ != nullptr) DeleteObject(handle_);
}

void TPen::Assign(TPersistent* source) {
  auto* other = As<TPen>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (other == this) return;
  if (color_ == other->color_ && width_ == other->width_ && style_ == other->style_ && mode_ == other->mode_)
    return;
  color_ = other->color_;
  width_ = other->width_;
  style_ = other->style_;
  mode_ = other->mode_;
  Changed();
}

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TPen::SetWidth(Integer width) {
  // As on the classic platform a negative width is ignored.
  if (width < 0 || width == width_) return;
  width_ = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TPen::SetMode(TPenMode mode) {
  // The GDI here draws every pen in copy mode; the mode is kept for form files and callers.
  if (mode == mode_) return;
  mode_ = mode;
  Changed();
}

HPEN TPen::GetHandle() {
  if (handle_ != nullptr) return handle_;
  Integer style = PS_SOLID;
  switch (style_) {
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
  handle_ = CreatePen(style, width_, ColorToRGB(color_));
  if (handle_ == nullptr) throw EOutOfResources("Out of system resources");
  return handle_;
}

void TPen::Changed() {
  DeleteWhenDone old{std::exchange(handle_, nullptr)};
  inherited::Changed();
}

// ---- TBrush ---------------------------------------------------------------------------------

VCL_DEFINE_CLASS(TBrush, TGraphicsObject, nullptr, &BrushProps)

TBrush::~TBrush() {
  // A clear brush holds the stock null brush, which is nobody's to delete.
  if (handle_ != nullptr && handle_ != GetStockObject(NULL_BRUSH)) DeleteObject(handle_);
}

void TBrush::Assign(TPersistent* source) {
  auto* other = As<TBrush>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (other == this || (color_ == other->color_ && style_ == other->style_)) return;
  color_ = other->color_;
  style_ = other->style_;
  Changed();
}

void TBrush::SetColor(TColor color) {
  // A colour given to a clear brush makes it solid, even when the colour is the same one.
  if (color == color_ && style_ != bsClear) return;
  color_ = color;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

HBRUSH TBrush::GetHandle() {
  if (handle_ != nullptr) return handle_;
  if (style_ == bsClear) {
    handle_ = GetStockObject(NULL_BRUSH);
  } else if (style_ == bsSolid) {
    handle_ = CreateSolidBrush(ColorToRGB(color_));
  } else {
    LOGBRUSH lb;
    lb.lbStyle = BS_HATCHED;
    lb.lbColor = ColorToRGB(color_);
    lb.lbHatch = kFirstHatch + (static_cast<std::intptr_t>(style_) - bsHorizontal);
    handle_ = CreateBrushIndirect(&lb);
  }
  if (handle_ == nullptr) throw EOutOfResources("Out of system resources");
  return handle_;
}

void TBrush::Changed() {
  HBRUSH old = std::exchange(handle_, nullptr);
  DeleteWhenDone deleteOld{old == GetStockObject(NULL_BRUSH) ? nullptr : old};
  inherited::Changed();
}

}  // namespace vcl
