// The placeholder of a control whose class the program does not have: a window where the
// form file puts it, drawn as a frame labelled "Name: TClass", so a render shows where it
// stands. It publishes its bounds (so a designer can move and size it); every other property
// is kept by the reader and written back as read.
#include "vcl/Controls.h"

namespace vcl {

namespace {

class TPlaceholderControl : public TCustomControl {
 public:
  TPlaceholderControl(TComponent* owner, const String& className, bool hasBounds)
      : TCustomControl(owner),
        FClass(PlaceholderClass(className, TCustomControl::StaticClass(), &Props)),
        FHasBounds(hasBounds) {}
  TClass ClassType() const override { return FClass; }
  bool HasBounds() const { return FHasBounds; }

 protected:
  void Paint() override {
    TCanvas* canvas = GetCanvas();
    const TRect rect = GetClientRect();
    canvas->GetBrush()->SetColor(clBtnFace);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(rect);
    canvas->GetBrush()->SetColor(clBtnShadow);
    canvas->FrameRect(rect);
    const String label = GetName().empty() ? ClassName() : GetName() + ": " + ClassName();
    canvas->GetBrush()->SetStyle(bsClear);
    HDC dc = canvas->GetHandle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(clGrayText));
    TRect text = rect;
    InflateRect(&text, -3, -2);
    DrawTextA(dc, label.c_str(), static_cast<Integer>(label.size()), &text,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }

  // One without bounds holds controls (a tab sheet): it takes its parent's client area.
  void Loaded() override {
    TCustomControl::Loaded();
    if (!FHasBounds && GetParent() != nullptr) {
      const TRect area = GetParent()->GetClientRect();
      SetBounds(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
    }
  }

 private:
  static const TPropList* Props();
  TClass FClass;
  bool FHasBounds;
};

const TPropList* TPlaceholderControl::Props() {
  static const TPropList list = [] {
    std::vector<TPropInfo> props;
    auto stored = [](TObject* o) { return static_cast<TPlaceholderControl*>(o)->HasBounds(); };
    Integer index = 0;
    for (const char* name : {"Left", "Top", "Width", "Height"})
      props.push_back(ControlProp(name, index++).StoredWhen(stored));
    return MakePropList(nullptr, std::move(props));
  }();
  return &list;
}

TComponent* MakePlaceholderControl(TComponent* owner, TComponent* parent, const String& className,
                                   bool hasBounds) {
  auto* control = new TPlaceholderControl(owner, className, hasBounds);
  control->SetParent(As<TWinControl>(parent));
  return control;
}

const bool kInstalled = (SetPlaceholderControlFactory(&MakePlaceholderControl), true);

}  // namespace

}  // namespace vcl
