// The published tables of the splitter and the image, in the class library's order and with its
// defaults.
#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "vcl/ExtCtrls.h"

namespace vcl::detail {

namespace {

// Builds the property tables of TSplitter and TImage on the first call of each function and
// returns the same static table from then on. A table is a chain that mixes entries taken by name
// from the inherited set with entries made here from a getter and a setter, the latter wrapped in
// Guard for their class. The type descriptors the chains need are kept in function statics too, so
// repeated calls hand out the same pointer.
const TTypeInfo* ResizeStyleType() {
  static const TTypeInfo* const type =
      MakeEnumType("TResizeStyle", {"rsNone", "rsLine", "rsUpdate", "rsPattern"});
  return type;
}

const TTypeInfo* PictureType() {
  static const TTypeInfo* const type = MakeClassType("TPicture", TPicture::StaticClass());
  return type;
}

const TTypeInfo* CanResizeType() {
  static const TTypeInfo* const type = MakeMethodType("TCanResizeEvent");
  return type;
}

// An inherited property of the control's first places with the class's own default.
TPropInfo WithOwnDefault(const TPropList& list, const char* name, Int64 value) {
  // The entry is copied before its default changes, so the one in the list keeps its own. The name
  // has to be in the list, because the result of Find is dereferenced at once.
  return TPropInfo(*list.Find(name)).WithDefault(value);
}

}  // namespace

const TPropList* SplitterProps() {
  using S = TSplitter;
  // This takes two steps, which is why a lambda fills the static: Width and Cursor can be looked
  // up only in a finished table, so `own` is completed first and then passed on together with the
  // two changed copies.
  static const TPropList list = [] {
    TPropList own =
        OwnProps()
            .Inherited("Align", alLeft)
            .Own(Guard<S>(
                OrdProp("AutoSnap", 0, TypeInfoBoolean(), &S::GetAutoSnap, &S::SetAutoSnap).WithDefault(1)))
            .Own(Guard<S>(
                OrdProp("Beveled", 0, TypeInfoBoolean(), &S::GetBeveled, &S::SetBeveled).WithDefault(0)))
            .Inherited("Color", clBtnFace)
            .Inherited({"Constraints"})
            .Own(Guard<S>(
                OrdProp("MinSize", 0, TypeInfoInteger(), &S::GetMinSize, &S::SetMinSize).WithDefault(30)))
            .Inherited({"ParentColor"})
            .Own(Guard<S>(OrdProp("ResizeStyle", 0, ResizeStyleType(), &S::GetResizeStyle, &S::SetResizeStyle)
                              .WithDefault(rsPattern)))
            .Inherited({"Visible"})
            .Own(Guard<S>(
                EventProp("OnCanResize", 0, CanResizeType(), &S::GetOnCanResize, &S::SetOnCanResize)))
            .Own(Guard<S>(EventProp("OnMoved", 0, TypeInfoNotifyEvent(), &S::GetOnMoved, &S::SetOnMoved)))
            .Table();
    // The bar's thickness and cursor are its own: a file stores them only where they differ.
    return MakePropList(&own, {WithOwnDefault(own, "Width", 3), WithOwnDefault(own, "Cursor", crHSplit)});
  }();
  return &list;
}

const TPropList* ImageProps() {
  using I = TImage;
  // No inherited default changes here, so the finished chain is the table itself.
  static const TPropList list =
      OwnProps()
          .Inherited({"Align", "Anchors"})
          .Own(Guard<I>(
              OrdProp("AutoSize", 0, TypeInfoBoolean(), &I::GetAutoSize, &I::SetAutoSize).WithDefault(0)))
          .Own(Guard<I>(OrdProp("Center", 0, TypeInfoBoolean(), &I::GetCenter, &I::SetCenter).WithDefault(0)))
          .Inherited({"Constraints", "DragCursor", "DragMode", "Enabled"})
          .Own(Guard<I>(OrdProp("IncrementalDisplay", 0, TypeInfoBoolean(), &I::GetIncrementalDisplay,
                                &I::SetIncrementalDisplay)
                            .WithDefault(0)))
          .Inherited({"ParentShowHint"})
          .Own(Guard<I>(ObjectProp("Picture", 0, PictureType(), &I::GetPicture).StoredWhen([](TObject* o) {
            // A picture is an object with no ordinal default to compare against, so this test
            // decides instead: an image whose picture has no graphic leaves Picture out. The cast
            // needs `o` to be a TImage or a descendant.
            return static_cast<I*>(o)->GetPicture()->HasGraphic();
          })))
          .Own(
              Guard<I>(OrdProp("Proportional", 0, TypeInfoBoolean(), &I::GetProportional, &I::SetProportional)
                           .WithDefault(0)))
          .Inherited({"ShowHint"})
          .Own(Guard<I>(
              OrdProp("Stretch", 0, TypeInfoBoolean(), &I::GetStretch, &I::SetStretch).WithDefault(0)))
          .Own(Guard<I>(OrdProp("Transparent", 0, TypeInfoBoolean(), &I::GetTransparent, &I::SetTransparent)
                            .WithDefault(0)))
          .Inherited({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                      "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"})
          .Table();
  return &list;
}

}  // namespace vcl::detail
