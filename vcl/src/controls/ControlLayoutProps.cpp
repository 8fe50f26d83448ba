// The published properties that place a control (anchors, size constraints, the margins of
// alignment), its buffering and its key events, for ControlProp.
#include "controls/ControlsInternal.h"
#include "controls/PropGuard.h"
#include "vcl/Controls.h"

namespace vcl::detail {

namespace {

using C = TControl;
using W = TWinControl;

// Maps the names of layout, buffering and key event properties to functions that build their
// descriptors. Each builder takes the property's index from its caller and wraps the descriptor in
// a Guard for the class that has the accessors, TControl or TWinControl. A default value or a
// stored test goes with the properties that are not events. The class types for the object
// properties are made once and shared by later calls.
const TTypeInfo* ConstraintsType() {
  static const TTypeInfo* const type = MakeClassType("TSizeConstraints", TSizeConstraints::StaticClass());
  return type;
}

const TTypeInfo* PaddingType() {
  static const TTypeInfo* const type = MakeClassType("TPadding", TPadding::StaticClass());
  return type;
}

const TTypeInfo* MarginsType() {
  static const TTypeInfo* const type = MakeClassType("TMargins", TMargins::StaticClass());
  return type;
}

}  // namespace

const PropBuilders& LayoutPropBuilders() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const PropBuilders builders = {
      {"AlignWithMargins",
       [](Integer i) {
         return Guard<C>(OrdProp("AlignWithMargins", i, TypeInfoBoolean(), &C::GetAlignWithMargins,
                                 &C::SetAlignWithMargins)
                             .WithDefault(0));
       }},
      // The objects are written once made: one never asked for is at its defaults.
      {"Margins",
       [](Integer i) {
         // The stored test is HasMargins and not a look at the object, because GetMargins would
         // make the object just by being asked.
         return Guard<C>(
             ObjectProp("Margins", i, MarginsType(), &C::GetMargins).StoredWhen(Test(&C::HasMargins)));
       }},
      // Stored where it differs from what the alignment implies, as the class library does.
      {"Anchors",
       [](Integer i) {
         return Guard<C>(OrdProp("Anchors", i, TypeInfoAnchors(), &C::GetAnchors, &C::SetAnchors)
                             .StoredWhen(Test(&C::IsAnchorsStored)));
       }},
      {"Constraints",
       [](Integer i) {
         return Guard<C>(ObjectProp("Constraints", i, ConstraintsType(), &C::GetConstraints)
                             .StoredWhen(Test(&C::HasConstraints)));
       }},
      {"Padding",
       [](Integer i) {
         // Guarded as TWinControl, since GetPadding belongs to that class and a control without a
         // window has no padding.
         return Guard<W>(
             ObjectProp("Padding", i, PaddingType(), &W::GetPadding).StoredWhen(Test(&W::HasPadding)));
       }},
      {"DoubleBuffered",
       [](Integer i) {
         // Whether this is stored is decided by a test on the control, not by a fixed default as
         // for ParentDoubleBuffered.
         return Guard<W>(
             OrdProp("DoubleBuffered", i, TypeInfoBoolean(), &W::GetDoubleBuffered, &W::SetDoubleBuffered)
                 .StoredWhen(Test(&W::IsDoubleBufferedStored)));
       }},
      {"ParentDoubleBuffered",
       [](Integer i) {
         return Guard<W>(OrdProp("ParentDoubleBuffered", i, TypeInfoBoolean(), &W::GetParentDoubleBuffered,
                                 &W::SetParentDoubleBuffered)
                             .WithDefault(1));
       }},
      {"OnKeyDown",
       [](Integer i) {
         // The key events carry neither a default nor a stored test of their own.
         return Guard<W>(EventProp("OnKeyDown", i, TypeInfoKeyEvent(), &W::GetOnKeyDown, &W::SetOnKeyDown));
       }},
      {"OnKeyPress",
       [](Integer i) {
         return Guard<W>(
             EventProp("OnKeyPress", i, TypeInfoKeyPressEvent(), &W::GetOnKeyPress, &W::SetOnKeyPress));
       }},
      {"OnKeyUp",
       [](Integer i) {
         return Guard<W>(EventProp("OnKeyUp", i, TypeInfoKeyEvent(), &W::GetOnKeyUp, &W::SetOnKeyUp));
       }},
  };
  return builders;
}

}  // namespace vcl::detail
