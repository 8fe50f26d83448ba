// The published tables of the page control and the tab sheet, in the class library's order and
// with its defaults. A tab sheet's place and visibility are the page control's: never stored.
#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "vcl/ComCtrls.h"

namespace vcl::detail {

namespace {

const TTypeInfo* TabSheetType() {
  static const TTypeInfo* const type = MakeClassType("TTabSheet", TTabSheet::StaticClass());
  return type;
}

const TTypeInfo* TabPositionType() {
  static const TTypeInfo* const type =
      MakeEnumType("TTabPosition", {"tpTop", "tpBottom", "tpLeft", "tpRight"});
  return type;
}

const TTypeInfo* TabStyleType() {
  static const TTypeInfo* const type = MakeEnumType("TTabStyle", {"tsTabs", "tsButtons", "tsFlatButtons"});
  return type;
}

const TTypeInfo* TabChangingType() {
  static const TTypeInfo* const type = MakeMethodType("TTabChangingEvent");
  return type;
}

}  // namespace

const TPropList* TabSheetProps() {
  using T = TTabSheet;
  static const TPropList list = [] {
    TPropList own =
        OwnProps()
            .Inherited({"Caption", "DoubleBuffered", "DragMode", "Enabled", "Font"})
            .Own(Guard<T>(OrdProp("Highlighted", 0, TypeInfoBoolean(), &T::GetHighlighted, &T::SetHighlighted)
                              .WithDefault(0)))
            .Own(Guard<T>(OrdProp("ImageIndex", 0, TypeInfoInteger(), &T::GetImageIndex, &T::SetImageIndex)
                              .WithDefault(0)))
            .Inherited({"Constraints", "Padding", "ParentDoubleBuffered", "ParentFont", "ParentShowHint",
                        "ShowHint"})
            .Own(Guard<T>(OrdProp("TabVisible", 0, TypeInfoBoolean(), &T::GetTabVisible, &T::SetTabVisible)
                              .WithDefault(1)))
            .Own(Guard<T>(EventProp("OnHide", 0, TypeInfoNotifyEvent(), &T::GetOnHide, &T::SetOnHide)))
            .Inherited({"OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp", "OnResize"})
            .Own(Guard<T>(EventProp("OnShow", 0, TypeInfoNotifyEvent(), &T::GetOnShow, &T::SetOnShow)))
            .Inherited({"OnStartDrag"})
            .Table();
    // The page control places and shows its pages: their bounds and visibility are not the file's.
    std::vector<TPropInfo> hidden;
    for (const char* name : {"Left", "Top", "Width", "Height", "Visible"}) {
      if (const TPropInfo* p = own.Find(name)) hidden.push_back(TPropInfo(*p).StoredNever());
    }
    return MakePropList(&own, std::move(hidden));
  }();
  return &list;
}

const TPropList* PageControlProps() {
  using P = TPageControl;
  static const TPropList list =
      OwnProps()
          .Own(Guard<P>(ReferenceProp("ActivePage", 0, TabSheetType(), &P::GetActivePage, &P::SetActivePage)))
          .Inherited({"Align", "Anchors", "Constraints", "DoubleBuffered", "DragCursor", "DragMode",
                      "Enabled", "Font"})
          .Own(Guard<P>(
              OrdProp("HotTrack", 0, TypeInfoBoolean(), &P::GetHotTrack, &P::SetHotTrack).WithDefault(0)))
          .Own(Guard<P>(ReferenceProp("Images", 0,
                                      MakeClassType("TCustomImageList", TImageList::StaticClass()),
                                      &P::GetImages, &P::SetImages)))
          .Own(Guard<P>(
              OrdProp("MultiLine", 0, TypeInfoBoolean(), &P::GetMultiLine, &P::SetMultiLine).WithDefault(0)))
          .Inherited({"ParentDoubleBuffered", "ParentFont", "ParentShowHint", "ShowHint"})
          .Own(Guard<P>(OrdProp("Style", 0, TabStyleType(), &P::GetStyle, &P::SetStyle).WithDefault(tsTabs)))
          .Own(Guard<P>(
              OrdProp("TabHeight", 0, TypeInfoInteger(), &P::GetTabHeight, &P::SetTabHeight).WithDefault(0)))
          .Inherited({"TabOrder"})
          .Own(Guard<P>(OrdProp("TabPosition", 0, TabPositionType(), &P::GetTabPosition, &P::SetTabPosition)
                            .WithDefault(tpTop)))
          .Inherited("TabStop", 1)
          .Own(Guard<P>(
              OrdProp("TabWidth", 0, TypeInfoInteger(), &P::GetTabWidth, &P::SetTabWidth).WithDefault(0)))
          .Inherited({"Visible"})
          .Own(Guard<P>(EventProp("OnChange", 0, TypeInfoNotifyEvent(), &P::GetOnChange, &P::SetOnChange)))
          .Own(Guard<P>(EventProp("OnChanging", 0, TabChangingType(), &P::GetOnChanging, &P::SetOnChanging)))
          .Inherited({"OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown",
                      "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"})
          .Table();
  return &list;
}

}  // namespace vcl::detail
