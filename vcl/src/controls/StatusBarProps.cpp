// The published tables of the status bar and its panels, in the class library's order and with
// its defaults. A panel's width has no default: the IDE writes it for every panel.
#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "vcl/ComCtrls.h"

namespace vcl::detail {

// Builds the published property tables of the status panel and the status bar on the first call
// and returns the same static table after that. The panel's entries are numbered and guarded in a
// vector; the bar's come from a chain that mixes inherited names with entries of its own. Defaults
// given here have to match what the constructors set, or a control left alone would be written
// differently.
const TPropList* StatusPanelProps() {
  using P = TStatusPanel;
  static const TPropList list = [] {
    Integer i = 0;
    // A braced list is evaluated from left to right, so i++ numbers the entries in the order they
    // stand: Alignment 0 up to Width 4. Moving an entry renumbers those after it.
    std::vector<TPropInfo> props = {
        OrdProp("Alignment", i++, TypeInfoAlignment(), &P::GetAlignment, &P::SetAlignment)
            .WithDefault(taLeftJustify),
        OrdProp("Bevel", i++, MakeEnumType("TStatusPanelBevel", {"pbNone", "pbLowered", "pbRaised"}),
                &P::GetBevel, &P::SetBevel)
            .WithDefault(pbLowered),
        OrdProp("Style", i++, MakeEnumType("TStatusPanelStyle", {"psText", "psOwnerDraw"}), &P::GetStyle,
                &P::SetStyle)
            .WithDefault(psText),
        StrProp("Text", i++, &P::GetText, &P::SetText).StoredWhen([](TObject* o) {
          // Text has no default value here, so this test keeps an empty one from being stored.
          return !static_cast<P*>(o)->GetText().empty();
        }),
        OrdProp("Width", i++, TypeInfoInteger(), &P::GetWidth, &P::SetWidth),
    };
    // Each entry is moved out, wrapped and put back in its place, so the order and numbers stay as
    // listed.
    for (TPropInfo& prop : props) prop = Guard<P>(std::move(prop));
    return MakePropList(nullptr, std::move(props));
  }();
  return &list;
}

// Own entries all pass 0 as their number, so their place follows from the chain's order. Align and
// Color name the values the TStatusBar constructor sets; change both together.
const TPropList* StatusBarProps() {
  using S = TStatusBar;
  static const TPropList list =
      OwnProps()
          .Inherited({"Action"})
          .Own(Guard<S>(
              OrdProp("AutoHint", 0, TypeInfoBoolean(), &S::GetAutoHint, &S::SetAutoHint).WithDefault(0)))
          .Inherited("Align", alBottom)
          .Inherited({"Anchors"})
          .Inherited("Color", clBtnFace)
          .Inherited({"Constraints", "DoubleBuffered", "DragCursor", "DragMode", "Enabled", "Font"})
          .Own(Guard<S>(ObjectProp("Panels", 0, MakeClassType("TStatusPanels", TCollection::StaticClass()),
                                   &S::GetPanels)))
          .Inherited({"ParentColor", "ParentDoubleBuffered", "ParentFont", "ParentShowHint", "ShowHint"})
          .Own(Guard<S>(OrdProp("SimplePanel", 0, TypeInfoBoolean(), &S::GetSimplePanel, &S::SetSimplePanel)
                            .WithDefault(0)))
          .Own(Guard<S>(
              StrProp("SimpleText", 0, &S::GetSimpleText, &S::SetSimpleText).StoredWhen([](TObject* o) {
                // The text is stored whenever it is not empty, even while SimplePanel is false.
                return !static_cast<S*>(o)->GetSimpleText().empty();
              })))
          .Own(Guard<S>(
              OrdProp("SizeGrip", 0, TypeInfoBoolean(), &S::GetSizeGrip, &S::SetSizeGrip).WithDefault(1)))
          .Own(Guard<S>(
              OrdProp("UseSystemFont", 0, TypeInfoBoolean(), &S::GetUseSystemFont, &S::SetUseSystemFont)
                  .WithDefault(1)))
          .Inherited({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"})
          .Own(Guard<S>(EventProp("OnDrawPanel", 0, MakeMethodType("TDrawPanelEvent"), &S::GetOnDrawPanel,
                                  &S::SetOnDrawPanel)))
          .Inherited({"OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"})
          .Table();
  return &list;
}

}  // namespace vcl::detail
