// The published table of the forms, in the order and with the storage rules of the class
// library's writers. Values those writers write even at their defaults (the client size,
// Color, OldCreateOrder, PixelsPerInch, TextHeight) are written when the file being read set
// them, so that what a file said comes back and a form made in code writes nothing new.
#include <utility>
#include <vector>

#include "controls/ControlsInternal.h"
#include "forms/FormsInternal.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/Saturate.h"

namespace vcl::detail {

namespace {

using F = TCustomForm;

const TTypeInfo* PositionType() {
  static const TTypeInfo* const type = MakeEnumType(
      "TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                    "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
  return type;
}

const TTypeInfo* BorderIconsType() {
  static const TTypeInfo* const type =
      MakeSetType("TBorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return type;
}

// The file names are the class library's (bsDialog); the C++ values carry an f.
const TTypeInfo* FormBorderStyleType() {
  static const TTypeInfo* const type = MakeEnumType(
      "TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return type;
}

const TTypeInfo* FormStyleType() {
  static const TTypeInfo* const type =
      MakeEnumType("TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
  return type;
}

const TTypeInfo* WindowStateType() {
  static const TTypeInfo* const type =
      MakeEnumType("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
  return type;
}

const TTypeInfo* CloseEventType() {
  static const TTypeInfo* const type = MakeMethodType("TCloseEvent");
  return type;
}

const TTypeInfo* CloseQueryEventType() {
  static const TTypeInfo* const type = MakeMethodType("TCloseQueryEvent");
  return type;
}

}  // namespace

TPropInfo FormPublishing::NotingRead(TPropInfo p, V value) {
  p.SetOrd = [set = std::move(p.SetOrd), value](TObject* o, Int64 v) {
    set(o, v);
    static_cast<F*>(o)->NoteRead(value);
  };
  return p;
}

TPropInfo FormPublishing::OnlyAsRead(TPropInfo p, V value) {
  p.StoredWhen([value](TObject* o) { return static_cast<F*>(o)->WasRead(value); });
  return NotingRead(std::move(p), value);
}

// The class library writes a form's colour even at clBtnFace.
TPropInfo FormPublishing::FormColor(Integer index) {
  TPropInfo p = NotingRead(ControlProp("Color", index), V::rvColor);
  p.HasDefault = false;  // the rule below says it all
  return p.StoredWhen([get = p.GetOrd](TObject* o) {
    const auto* form = static_cast<F*>(o);
    return !form->GetParentColor() && (get(o) != clBtnFace || form->WasRead(V::rvColor));
  });
}

TPropInfo FormPublishing::OldCreateOrder(Integer index) {
  TPropInfo p =
      OrdProp("OldCreateOrder", index, TypeInfoBoolean(), &F::GetOldCreateOrder, &F::SetOldCreateOrder);
  p.StoredWhen([](TObject* o) {
    const auto* form = static_cast<F*>(o);
    return form->GetOldCreateOrder() || form->WasRead(V::rvOldCreateOrder);
  });
  return NotingRead(std::move(p), V::rvOldCreateOrder);
}

// Width and Height, unless the file gave the size as ClientWidth and ClientHeight.
TPropInfo FormPublishing::OuterSize(const char* name, Integer index, V outer, V client) {
  TPropInfo p = NotingRead(ControlProp(name, index), outer);
  return p.StoredWhen([outer, client](TObject* o) {
    const auto* form = static_cast<F*>(o);
    return form->WasRead(outer) || !form->WasRead(client);
  });
}

// Setting the client size sizes the form around it, also while the form is read.
TPropInfo FormPublishing::ClientSize(const char* name, Integer index, bool width, V value) {
  TPropInfo p;
  p.Name = name;
  p.Index = index;
  p.Type = TypeInfoInteger();
  p.GetOrd = [width](TObject* o) {
    auto* form = static_cast<F*>(o);
    return static_cast<Int64>(width ? form->GetClientWidth() : form->GetClientHeight());
  };
  p.SetOrd = [width](TObject* o, Int64 v) {
    auto* form = static_cast<F*>(o);
    if (width) {
      form->SetClientWidth(SaturateInteger(v));
    } else {
      form->SetClientHeight(SaturateInteger(v));
    }
  };
  return OnlyAsRead(std::move(p), value);
}

std::vector<TPropInfo> FormPublishing::Props() {
  // AlignWithMargins, Width, Height and Margins keep the places of the control's table; the
  // form's own follow from 9 in the order given.
  std::vector<TPropInfo> props{
      ControlProp("AlignWithMargins", 1), OuterSize("Width", 4, V::rvWidth, V::rvClientWidth),
      OuterSize("Height", 5, V::rvHeight, V::rvClientHeight), ControlProp("Margins", 8)};
  Integer index = 9;
  auto add = [&](TPropInfo p) -> TPropInfo& {
    p.Index = index++;
    return props.emplace_back(std::move(p));
  };
  auto inherited = [&](const char* name) -> TPropInfo& { return add(ControlProp(name, 0)); };
  add(ReferenceProp("ActiveControl", 0, MakeClassType("TWinControl", TWinControl::StaticClass()),
                    &F::GetActiveControl, &F::SetActiveControl));
  add(OrdProp("BorderIcons", 0, BorderIconsType(), &F::GetBorderIcons, &F::SetBorderIcons)
          .WithDefault(ToOrd(TBorderIcons{biSystemMenu, biMinimize, biMaximize})));
  add(OrdProp("BorderStyle", 0, FormBorderStyleType(), &F::GetBorderStyle, &F::SetBorderStyle)
          .WithDefault(fbsSizeable));
  inherited("Caption");
  add(ClientSize("ClientHeight", 0, false, V::rvClientHeight));
  add(ClientSize("ClientWidth", 0, true, V::rvClientWidth));
  add(FormColor(0));
  inherited("Constraints");
  inherited("Ctl3D");
  inherited("DoubleBuffered").WithDefault(0).Stored = nullptr;  // a form has no parent to follow
  inherited("Enabled");
  inherited("ParentFont").WithDefault(0);
  inherited("Font");
  add(OrdProp("FormStyle", 0, FormStyleType(), &F::GetFormStyle, &F::SetFormStyle).WithDefault(fsNormal));
  add(OrdProp("KeyPreview", 0, TypeInfoBoolean(), &F::GetKeyPreview, &F::SetKeyPreview).WithDefault(0));
  inherited("Padding");
  // No menu class yet: any component of the form will do (a menu of another package too).
  add(ReferenceProp("Menu", 0, MakeClassType("TMainMenu", TComponent::StaticClass()), &F::GetMenu,
                    &F::SetMenu));
  add(OldCreateOrder(0));
  add(ReferenceProp("PopupMenu", 0, MakeClassType("TPopupMenu", TPopupMenu::StaticClass()), &F::GetPopupMenu,
                    &F::SetPopupMenu));
  add(OrdProp("Position", 0, PositionType(), &F::GetPosition, &F::SetPosition).WithDefault(poDefaultPosOnly));
  add(OrdProp("Scaled", 0, TypeInfoBoolean(), &F::GetScaled, &F::SetScaled).WithDefault(1));
  inherited("ShowHint").WithDefault(0).Stored = nullptr;  // a form has no parent to follow
  inherited("Visible").WithDefault(0);
  add(OrdProp("WindowState", 0, WindowStateType(), &F::GetWindowState, &F::SetWindowState)
          .WithDefault(wsNormal));
  add(EventProp("OnActivate", 0, TypeInfoNotifyEvent(), &F::GetOnActivate, &F::SetOnActivate));
  inherited("OnClick");
  add(EventProp("OnClose", 0, CloseEventType(), &F::GetOnClose, &F::SetOnClose));
  add(EventProp("OnCloseQuery", 0, CloseQueryEventType(), &F::GetOnCloseQuery, &F::SetOnCloseQuery));
  add(EventProp("OnCreate", 0, TypeInfoNotifyEvent(), &F::GetOnCreate, &F::SetOnCreate));
  inherited("OnDblClick");
  add(EventProp("OnDestroy", 0, TypeInfoNotifyEvent(), &F::GetOnDestroy, &F::SetOnDestroy));
  add(EventProp("OnDeactivate", 0, TypeInfoNotifyEvent(), &F::GetOnDeactivate, &F::SetOnDeactivate));
  add(EventProp("OnHide", 0, TypeInfoNotifyEvent(), &F::GetOnHide, &F::SetOnHide));
  for (const char* name : {"OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"}) {
    inherited(name);
  }
  add(EventProp("OnPaint", 0, TypeInfoNotifyEvent(), &F::GetOnPaint, &F::SetOnPaint));
  inherited("OnResize");
  add(EventProp("OnShow", 0, TypeInfoNotifyEvent(), &F::GetOnShow, &F::SetOnShow));
  // Written after the events, where the class library's writers put them.
  add(OnlyAsRead(OrdProp("PixelsPerInch", 0, TypeInfoInteger(), &F::GetPixelsPerInch, &F::SetPixelsPerInch),
                 V::rvPixelsPerInch));
  add(OnlyAsRead(OrdProp("TextHeight", 0, TypeInfoInteger(), &F::GetTextHeight, &F::SetTextHeight),
                 V::rvTextHeight));
  return props;
}

const TPropList* FormPublishing::Table() {
  static const TPropList list = MakePropList(ControlProps(), Props());
  return &list;
}

}  // namespace vcl::detail
