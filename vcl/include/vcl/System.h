// Basic types, class metadata and closures shared by every unit of the class library.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vcl {

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using LongInt = std::int32_t;
using Word = std::uint16_t;
using Smallint = std::int16_t;
using Byte = std::uint8_t;
using Int64 = std::int64_t;
using Boolean = bool;
using String = std::string;  // UTF-8

// Integer arithmetic on values that callers supply runs in 64 bits; this brings a result back
// into Integer's range, saturating where a 32-bit operation would overflow.
constexpr Integer SaturateInteger(Int64 value) {
  return static_cast<Integer>(
      std::clamp<Int64>(value, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}

// Removes `item` from `list`, which holds it at most once; false when it is not there. Lists of
// children, components and windows mostly lose their newest or their oldest entry, so the search
// runs from both ends. Entries are compared as pointers only, never dereferenced: what leaves
// may be half destroyed.
template <class T, class U>
bool EraseOnce(std::vector<T>& list, const U& item) {
  std::size_t low = 0;
  std::size_t high = list.size();
  while (low < high) {
    if (list[low] == item) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(low));
      return true;
    }
    --high;
    if (list[high] == item) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(high));
      return true;
    }
    ++low;
  }
  return false;
}

class TObject;
class TComponent;
struct TPropList;

// Run-time class information: name, parent, a factory for components (used by the form reader)
// and the published property table.
struct TClassInfo {
  const char* Name;
  const TClassInfo* Parent;
  TComponent* (*Create)(TComponent* owner);  // null when the class cannot be created by name
  const TPropList* (*Properties)();          // null when the class publishes nothing of its own
  // True when the class's Notification is TComponent's own, neither it nor a base between
  // overriding it: a component of this exact class then hears nothing its owned ones don't.
  bool DefaultNotification = false;
  const std::type_info* Type = nullptr;  // the C++ class the record describes; null for made-up classes
};
using TClass = const TClassInfo*;

namespace class_detail {

template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
  using Type = C;
};

// A component's construction reached a class that overrides Notification.
void ComponentReachedListeningClass(TComponent* component);

// The first member of every class with metadata: as the construction of the class begins, a
// component learns that it is now of a class that overrides Notification, so its owner calls
// it from then on. (The owner inserts a component from TComponent's constructor, long before
// its own class is known.)
template <class Self>
struct ClassConstructionStep {
  explicit ClassConstructionStep(Self* self) {
    if constexpr (std::is_base_of_v<TComponent, Self>) {
      if (!Self::StaticClass()->DefaultNotification) ComponentReachedListeningClass(self);
    }
  }
};

}  // namespace class_detail

// Declares the metadata members of a class. Use in the public section of every class that
// derives from TObject; pair it with VCL_DEFINE_CLASS in the class's source file.
#define VCL_DECLARE_CLASS(Self, Base)                                \
 public:                                                             \
  using inherited = Base;                                            \
  static ::vcl::TClass StaticClass();                                \
  ::vcl::TClass ClassType() const override { return StaticClass(); } \
  [[no_unique_address]] ::vcl::class_detail::ClassConstructionStep<Self> FConstructionStep{this};

// Defines the metadata of a class. `Factory` is a TComponent* (*)(TComponent*) or nullptr,
// `Props` a const TPropList* (*)() or nullptr.
#define VCL_DEFINE_CLASS(Self, Base, Factory, Props)                                                    \
  ::vcl::TClass Self::StaticClass() {                                                                   \
    static const ::vcl::TClassInfo info{                                                                \
        #Self, Base::StaticClass(), Factory, Props, VCL_HAS_DEFAULT_NOTIFICATION(Self), &typeid(Self)}; \
    return &info;                                                                                       \
  }

// Whether Self's Notification is TComponent's own. Written out in Self's own member function,
// where the protected member may be named; a class without one (not a component), or with an
// overloaded or private one, counts as overriding.
#define VCL_HAS_DEFAULT_NOTIFICATION(Self)                                                               \
  []<class T>() {                                                                                        \
    if constexpr (requires { &T::Notification; })                                                        \
      return std::is_same_v<typename ::vcl::class_detail::MemberClass<decltype(&T::Notification)>::Type, \
                            ::vcl::TComponent>;                                                          \
    else                                                                                                 \
      return false;                                                                                      \
  }.template operator()<Self>()

// Factory for VCL_DEFINE_CLASS: creates a component of class T with the given owner.
template <class T>
TComponent* ComponentFactory(TComponent* owner) {
  return new T(owner);
}

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }

  String ClassName() const;
  TClass ClassParent() const;
  bool InheritsFrom(TClass cls) const;
  // The VCL idiom: deletes the object; nullptr-safe through FreeAndNil / `if (p) p->Free()`.
  void Free() { delete this; }
};

bool ClassInheritsFrom(TClass cls, TClass ancestor);

// `is` / `as` of the VCL, checked through the class metadata.
template <class T>
bool Is(const TObject* obj) {
  return obj != nullptr && obj->InheritsFrom(T::StaticClass());
}
template <class T>
T* As(TObject* obj) {
  return Is<T>(obj) ? static_cast<T*>(obj) : nullptr;
}

template <class T>
void FreeAndNil(T*& obj) {
  T* p = obj;
  obj = nullptr;
  delete p;
}

// A set of an enumeration whose values are 0..63, stored as a bit mask.
template <class E>
class Set {
 public:
  constexpr Set() = default;
  constexpr Set(std::initializer_list<E> items) {
    for (E e : items) FBits |= Bit(e);
  }
  static constexpr Set FromBits(std::uint64_t bits) {
    Set s;
    s.FBits = bits;
    return s;
  }
  constexpr std::uint64_t Bits() const { return FBits; }
  constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr Set& Include(E e) {
    FBits |= Bit(e);
    return *this;
  }
  constexpr Set& Exclude(E e) {
    FBits &= ~Bit(e);
    return *this;
  }
  constexpr Set operator+(Set o) const { return FromBits(FBits | o.FBits); }
  constexpr Set operator-(Set o) const { return FromBits(FBits & ~o.FBits); }
  constexpr Set operator*(Set o) const { return FromBits(FBits & o.FBits); }
  constexpr Set operator+(E e) const { return FromBits(FBits | Bit(e)); }
  constexpr Set operator-(E e) const { return FromBits(FBits & ~Bit(e)); }
  constexpr Set& operator+=(Set o) { return *this = *this + o; }
  constexpr Set& operator-=(Set o) { return *this = *this - o; }
  constexpr Set& operator+=(E e) { return Include(e); }
  constexpr Set& operator-=(E e) { return Exclude(e); }
  constexpr bool operator==(const Set& o) const = default;

 private:
  static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
  std::uint64_t FBits = 0;
};

// A method reference: an object and a callable. Built from a lambda or from an object and one
// of its member functions. `MethodName` is what a form file stores for it (empty when unnamed).
template <class... Args>
class TClosure {
 public:
  TClosure() = default;
  TClosure(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, TClosure>>>
  TClosure(F f) : FFn(std::move(f)) {}
  template <class C>
  TClosure(C* obj, void (C::*method)(Args...), String methodName = {})
      : FData(obj), FName(std::move(methodName)) {
    FFn = [obj, method](Args... a) { (obj->*method)(a...); };
  }

  bool Assigned() const { return static_cast<bool>(FFn); }
  explicit operator bool() const { return Assigned(); }
  void operator()(Args... a) const {
    if (FFn) FFn(a...);
  }
  void* Data() const { return FData; }
  const String& MethodName() const { return FName; }
  void SetMethodName(String name) { FName = std::move(name); }

 private:
  std::function<void(Args...)> FFn;
  void* FData = nullptr;
  String FName;
};

using TNotifyEvent = TClosure<TObject*>;

// The build of the class library a program runs on: 40 or 30, and "vcl40" or "vcl30".
Integer VclVersion();
String VclPackageName();

}  // namespace vcl
