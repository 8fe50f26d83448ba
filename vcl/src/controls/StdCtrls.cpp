// Standard controls drawn by the library itself: the label and the push button.
#include "vcl/StdCtrls.h"

#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Buttons.h"

namespace vcl {

VCL_DEFINE_CLASS(TLabel, TGraphicControl, ComponentFactory<TLabel>, &detail::LabelProps)
VCL_DEFINE_CLASS(TButton, TCustomControl, ComponentFactory<TButton>, &detail::ButtonProps)

namespace {

UINT AlignmentFlag(TAlignment alignment) {
  switch (alignment) {
    case taCenter:
      return DT_CENTER;
    case taRightJustify:
      return DT_RIGHT;
    default:
      return DT_LEFT;
  }
}

// One line unless the text breaks lines itself.
UINT LineFlags(const String& text) {
  return DT_EXPANDTABS | DT_NOPREFIX | (text.find('\n') == String::npos ? DT_SINGLELINE : 0);
}

}  // namespace

// ---- TLabel ---------------------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_ += csOpaque;  // until made transparent it paints its whole rectangle
  SetBounds(left_, top_, 65, 17);
}

void TLabel::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  if (value) {
    controlStyle_ -= csOpaque;
  } else {
    controlStyle_ += csOpaque;
  }
  Invalidate();
}

// Sizing waits while the label is read, so the size follows its caption and font as stored.
void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

// Sizes the label to its text, measured on the screen in its font. A right-aligned label
// keeps its right edge.
void TLabel::AdjustBounds() {
  if (!autoSize_ || IsLoading()) return;
  const String text = text_.empty() ? String(" ") : text_;
  TRect r{0, 0, 0, 0};
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return;
  HGDIOBJ old = SelectObject(dc, font_->GetHandle());
  DrawTextA(dc, text.c_str(), static_cast<Integer>(text.size()), &r, DT_CALCRECT | LineFlags(text));
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  Integer left = left_;
  if (alignment_ == taRightJustify) left = static_cast<Integer>(Int64{left_} + width_ - r.Right);
  SetBounds(left, top_, r.Right, r.Bottom);
}

void TLabel::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect rect = GetClientRect();
  if (!transparent_) {
    canvas->GetBrush()->SetColor(color_);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(rect);
  }
  if (text_.empty()) return;
  canvas->SetFont(font_);
  canvas->GetBrush()->SetStyle(bsClear);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  const UINT flags = LineFlags(text_) | AlignmentFlag(alignment_);
  const auto length = static_cast<Integer>(text_.size());
  if (GetEnabled()) {
    SetTextColor(dc, ColorToRGB(font_->GetColor()));
    DrawTextA(dc, text_.c_str(), length, &rect, flags);
    return;
  }
  // Disabled: the engraved look, a highlight one pixel down and right under the shadow.
  OffsetRect(&rect, 1, 1);
  SetTextColor(dc, ColorToRGB(clBtnHighlight));
  DrawTextA(dc, text_.c_str(), length, &rect, flags);
  OffsetRect(&rect, -1, -1);
  SetTextColor(dc, ColorToRGB(clBtnShadow));
  DrawTextA(dc, text_.c_str(), length, &rect, flags);
}

void TLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      inherited::Dispatch(message);
      AdjustBounds();
      Invalidate();
      break;
    default:
      inherited::Dispatch(message);
      break;
  }
}

// ---- TButton --------------------------------------------------------------------------------

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csSetCaption, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
  SetBounds(left_, top_, 75, 25);
  color_ = clBtnFace;
  parentColor_ = false;
  tabStop_ = true;
}

void TButton::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect client = GetClientRect();
  TRect face = DrawButtonFace(canvas, client, 1, bsNew, false, pressed_, Focused() || default_);
  if (text_.empty()) return;
  if (pressed_) OffsetRect(&face, 1, 1);
  canvas->SetFont(font_);
  canvas->GetBrush()->SetStyle(bsClear);
  HDC dc = canvas->GetHandle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(GetEnabled() ? font_->GetColor() : clGrayText));
  DrawTextA(dc, text_.c_str(), static_cast<Integer>(text_.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (Focused())
    detail::DrawFocusFrame(canvas,
                           Rect(client.Left + 4, client.Top + 4, client.Right - 4, client.Bottom - 4));
}

void TButton::SetDefault(bool value) {
  if (default_ == value) return;
  default_ = value;
  Invalidate();  // the default button wears the dark frame
}

void TButton::Click() {
  TAliveCheck alive(this);
  if (modalResult_ != mrNone) {
    TWinControl* root = this;
    while (root->GetParent() != nullptr) root = root->GetParent();
    root->Perform(CM_SETMODALRESULT, static_cast<WPARAM>(modalResult_), 0);
  }
  if (alive.Alive()) inherited::Click();
}

void TButton::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if ((key == VK_RETURN || key == VK_SPACE) && GetEnabled()) {
    key = 0;
    Click();
  }
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // The focused button is pressed by Enter itself; Escape still goes to the form.
      message.Result = message.WParam == VK_RETURN ? DLGC_WANTALLKEYS : 0;
      return;
    case CM_DIALOGKEY: {
      const bool mine = (message.WParam == VK_RETURN && default_) || (message.WParam == VK_ESCAPE && cancel_);
      if (mine && CanFocus()) {
        message.Result = 1;
        Click();
      }
      return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      inherited::Dispatch(message);
      Invalidate();
      return;
    default:
      inherited::Dispatch(message);
      return;
  }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled() && !pressed_) {
    pressed_ = true;
    Invalidate();
  }
  inherited::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, Integer x, Integer y) {
  if (controlState_.Contains(csLButtonDown)) {
    TRect client = GetClientRect();
    const bool inside = PtInRect(&client, Point(x, y)) != FALSE;
    if (inside != pressed_) {
      pressed_ = inside;
      Invalidate();
    }
  }
  inherited::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && pressed_) {
    pressed_ = false;
    Invalidate();
  }
  inherited::MouseUp(button, shift, x, y);
}

// ---- Published tables -----------------------------------------------------------------------

namespace detail {

namespace {

std::vector<TPropInfo> Props(Integer& index, std::initializer_list<const char*> names) {
  std::vector<TPropInfo> props;
  for (const char* name : names) props.push_back(ControlProp(name, index++));
  return props;
}

}  // namespace

const TPropList* LabelProps() {
  static const TPropList list = [] {
    Integer index = 9;
    std::vector<TPropInfo> props = Props(index, {"Align"});
    props.push_back(
        OrdProp("Alignment", index++, TypeInfoAlignment(), &TLabel::GetAlignment, &TLabel::SetAlignment)
            .WithDefault(taLeftJustify));
    props.push_back(
        OrdProp("AutoSize", index++, TypeInfoBoolean(), &TLabel::GetAutoSize, &TLabel::SetAutoSize)
            .WithDefault(1));
    for (TPropInfo& p : Props(index, {"Caption", "Color", "DragCursor", "DragMode", "Enabled", "Font",
                                      "ParentColor", "ParentFont", "ParentShowHint", "ShowHint"})) {
      props.push_back(std::move(p));
    }
    props.push_back(
        OrdProp("Transparent", index++, TypeInfoBoolean(), &TLabel::GetTransparent, &TLabel::SetTransparent)
            .WithDefault(0));
    for (TPropInfo& p :
         Props(index, {"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"})) {
      props.push_back(std::move(p));
    }
    return MakePropList(ControlProps(), std::move(props));
  }();
  return &list;
}

const TPropList* ButtonProps() {
  static const TPropList list = [] {
    Integer index = 9;
    std::vector<TPropInfo> props = Props(index, {"Caption"});
    props.push_back(OrdProp("Default", index++, TypeInfoBoolean(), &TButton::GetDefault, &TButton::SetDefault)
                        .WithDefault(0));
    for (TPropInfo& p :
         Props(index, {"DragCursor",     "DragMode",    "Enabled",     "Font",      "ParentFont",
                       "ParentShowHint", "ShowHint",    "TabOrder",    "TabStop",   "Visible",
                       "OnClick",        "OnDragDrop",  "OnDragOver",  "OnEndDrag", "OnEnter",
                       "OnExit",         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"})) {
      if (p.Name == "TabStop") p.WithDefault(1);  // a button is a tab stop unless told otherwise
      props.push_back(std::move(p));
    }
    return MakePropList(ControlProps(), std::move(props));
  }();
  return &list;
}

}  // namespace detail

}  // namespace vcl
