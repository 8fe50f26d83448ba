// The published table of the speed button, in the class library's order and with its defaults,
// and the types the button classes share.
#include "controls/PropGuard.h"
#include "vcl/Buttons.h"

namespace vcl::detail {

// Builds the speed button's property table and the two type descriptions its Layout and Glyph
// entries use. Each is a static local made on first use, so callers share one copy and may keep
// the pointer. The table is a chain on OwnProps, in which inherited names and the button's own
// accessors take their index from their place in the chain.
const TTypeInfo* ButtonLayoutType() {
  static const TTypeInfo* const type =
      MakeEnumType("TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"});
  return type;
}

const TTypeInfo* BitmapType() {
  static const TTypeInfo* const type = MakeClassType("TBitmap", TBitmap::StaticClass());
  return type;
}

// The 0 passed to each OrdProp and ObjectProp is a filler that Own overwrites: counting starts at
// 9, so Action is 9, Align 10 and AllowAllUp 11. Moving an entry renumbers those after it.
// GroupIndex stands ahead of Down because SetDown turns true into false while the group is 0.
const TPropList* SpeedButtonProps() {
  using S = TSpeedButton;
  static const TPropList list =
      OwnProps()
          .Inherited({"Action", "Align"})
          .Own(Guard<S>(OrdProp("AllowAllUp", 0, TypeInfoBoolean(), &S::GetAllowAllUp, &S::SetAllowAllUp)
                            .WithDefault(0)))
          .Inherited({"Anchors", "Constraints"})
          .Own(Guard<S>(OrdProp("GroupIndex", 0, TypeInfoInteger(), &S::GetGroupIndex, &S::SetGroupIndex)
                            .WithDefault(0)
                            .StoredWhen(Test(&S::IsGroupIndexStored))))
          .Own(Guard<S>(OrdProp("Down", 0, TypeInfoBoolean(), &S::GetDown, &S::SetDown)
                            .WithDefault(0)
                            .StoredWhen(Test(&S::IsDownStored))))
          .Inherited({"Caption", "Enabled"})
          .Own(Guard<S>(OrdProp("Flat", 0, TypeInfoBoolean(), &S::GetFlat, &S::SetFlat).WithDefault(0)))
          .Inherited({"Font"})
          .Own(Guard<S>(ObjectProp("Glyph", 0, BitmapType(), &S::GetGlyph).StoredWhen([](TObject* o) {
            // The cast is unchecked here, but Guard wraps this test too and raises EPropertyError
            // for an object of another class first.
            return !static_cast<S*>(o)->GetGlyph()->Empty();
          })))
          .Own(Guard<S>(OrdProp("Layout", 0, ButtonLayoutType(), &S::GetLayout, &S::SetLayout)
                            .WithDefault(blGlyphLeft)))
          .Own(
              Guard<S>(OrdProp("Margin", 0, TypeInfoInteger(), &S::GetMargin, &S::SetMargin).WithDefault(-1)))
          .Own(Guard<S>(
              OrdProp("NumGlyphs", 0, TypeInfoInteger(), &S::GetNumGlyphs, &S::SetNumGlyphs).WithDefault(1)))
          .Inherited({"ParentFont", "ParentShowHint", "ShowHint"})
          .Own(Guard<S>(
              OrdProp("Spacing", 0, TypeInfoInteger(), &S::GetSpacing, &S::SetSpacing).WithDefault(4)))
          .Own(Guard<S>(OrdProp("Transparent", 0, TypeInfoBoolean(), &S::GetTransparent, &S::SetTransparent)
                            .WithDefault(1)))
          .Inherited({"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
          .Table();
  return &list;
}

}  // namespace vcl::detail
