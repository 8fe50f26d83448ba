// The checked accessors of the control classes' published properties, shared by the files
// that build them. Not installed.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/ControlsInternal.h"
#include "vcl/Controls.h"

namespace vcl::detail {

[[noreturn]] inline void WrongClass(const String& prop, TObject* obj) {
  throw EPropertyError("Property " + prop + " does not apply to " + (obj ? obj->ClassName() : String("nil")));
}

// Makes each accessor check the object's class first: a table entry used on an object of
// another class raises EPropertyError instead of touching memory that is not there.
template <class T>
TPropInfo Guard(TPropInfo p) {
  const String name = p.Name;
  auto check = [name](TObject* o) {
    if (!Is<T>(o)) WrongClass(name, o);
  };
  if (p.GetOrd)
    p.GetOrd = [f = p.GetOrd, check](TObject* o) {
      check(o);
      return f(o);
    };
  if (p.SetOrd)
    p.SetOrd = [f = p.SetOrd, check](TObject* o, Int64 v) {
      check(o);
      f(o, v);
    };
  if (p.GetStr)
    p.GetStr = [f = p.GetStr, check](TObject* o) {
      check(o);
      return f(o);
    };
  if (p.SetStr)
    p.SetStr = [f = p.SetStr, check](TObject* o, const String& v) {
      check(o);
      f(o, v);
    };
  if (p.GetObject)
    p.GetObject = [f = p.GetObject, check](TObject* o) {
      check(o);
      return f(o);
    };
  if (p.GetMethod)
    p.GetMethod = [f = p.GetMethod, check](TObject* o) {
      check(o);
      return f(o);
    };
  if (p.IsMethodAssigned) {
    p.IsMethodAssigned = [f = p.IsMethodAssigned, check](TObject* o) {
      check(o);
      return f(o);
    };
  }
  if (p.SetMethod)
    p.SetMethod = [f = p.SetMethod, check](TObject* o, const std::any& closure) {
      check(o);
      f(o, closure);
    };
  if (p.SetMethodName)
    p.SetMethodName = [f = p.SetMethodName, check](TObject* o, const String& name) {
      check(o);
      f(o, name);
    };
  if (p.SetObject)
    p.SetObject = [f = p.SetObject, check](TObject* o, TObject* value) {
      check(o);
      f(o, value);
    };
  if (p.Stored)
    p.Stored = [f = p.Stored, check](TObject* o) {
      check(o);
      return f(o);
    };
  return p;
}

template <class C>
std::function<bool(TObject*)> Test(bool (C::*test)() const) {
  return [test](TObject* o) { return (static_cast<C*>(o)->*test)(); };
}

// The table of a component that is no control: TComponent's Name and Tag, then `own` numbered
// in the order given.
inline TPropList ComponentTable(std::vector<TPropInfo> own) {
  std::vector<TPropInfo> props{ControlProp("Name", 0), ControlProp("Tag", 1)};
  Integer index = 2;
  for (TPropInfo& p : own) {
    p.Index = index++;
    props.push_back(std::move(p));
  }
  return MakePropList(nullptr, std::move(props));
}

using PropBuilder = TPropInfo (*)(Integer);
using PropBuilders = std::vector<std::pair<const char*, PropBuilder>>;

// The builders of the properties that place a control (anchors, constraints, margins), its
// buffering and its key events (ControlLayoutProps.cpp).
const PropBuilders& LayoutPropBuilders();

// A class's own part of a table, numbered from 9 in the order given. AlignWithMargins and
// Margins take the places the class library gives them: before Left and after HelpContext.
class OwnProps {
 public:
  OwnProps() {
    FProps.push_back(ControlProp("AlignWithMargins", 1));
    FProps.push_back(ControlProp("Margins", 8));
  }
  OwnProps& Inherited(std::initializer_list<const char*> names) {
    for (const char* name : names) FProps.push_back(ControlProp(name, FIndex++));
    return *this;
  }
  // One inherited property whose default the class changes.
  OwnProps& Inherited(const char* name, Int64 defaultValue) {
    FProps.push_back(ControlProp(name, FIndex++).WithDefault(defaultValue));
    return *this;
  }
  OwnProps& Own(TPropInfo prop) {
    prop.Index = FIndex++;
    FProps.push_back(std::move(prop));
    return *this;
  }
  TPropList Table() { return MakePropList(ControlProps(), std::move(FProps)); }

 private:
  std::vector<TPropInfo> FProps;
  Integer FIndex = 9;
};

}  // namespace vcl::detail
