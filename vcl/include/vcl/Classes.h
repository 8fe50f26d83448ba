// Components and ownership, lists, the class registry and published-property tables.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "vcl/Streams.h"
#include "vcl/SysUtils.h"
#include "vcl/System.h"

namespace vcl {

class EListError : public Exception {
 public:
  using Exception::Exception;
};
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};
class EClassNotFound : public EFilerError {
 public:
  using EFilerError::EFilerError;
};
class EPropertyError : public Exception {
 public:
  using Exception::Exception;
};

// A list of untyped pointers with the VCL's semantics: indexes outside 0..Count-1 raise
// EListError "List index out of bounds (N)" with N the offending index.
class TList : public TObject {
  VCL_DECLARE_CLASS(TList, TObject)
 public:
  TList() = default;
  Integer Add(void* item);                 // appends, returns the position
  void Insert(Integer index, void* item);  // 0..Count allowed
  void Delete(Integer index);
  void Exchange(Integer index1, Integer index2);
  void Move(Integer curIndex, Integer newIndex);
  Integer IndexOf(const void* item) const;  // -1 when absent
  Integer Remove(const void* item);         // returns the former position or -1
  void* Extract(const void* item);          // removes without error; returns item or nullptr
  void* Get(Integer index) const;
  void Put(Integer index, void* item);
  void* First() const;  // raises for an empty list
  void* Last() const;
  void Clear();
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  Integer GetCount() const { return Count(); }
  void* operator[](Integer index) const { return Get(index); }

 private:
  [[noreturn]] static void Error(Integer index);
  std::vector<void*> FItems;
};

class TReader;
class TWriter;
class TComponent;
namespace formfiles {
struct StreamedRecord;
}

class TPersistent : public TObject {
  VCL_DECLARE_CLASS(TPersistent, TObject)
 public:
  // Copies the state of `source`; falls back to source->AssignTo(this); raises EConvertError
  // "Cannot assign a X to a Y" when neither side knows how.
  virtual void Assign(TPersistent* source);

 protected:
  virtual void AssignTo(TPersistent* dest);
};

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csInline,
};
using TComponentState = Set<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

using TGetChildProc = std::function<void(TComponent*)>;

class TComponent : public TPersistent {
  VCL_DECLARE_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* owner);
  // Marks the component destroying, frees what it owns, and leaves its owner.
  ~TComponent() override;

  TComponent* GetOwner() const { return FOwner; }
  const String& GetName() const { return FName; }
  // Raises EComponentError "Component name \"x\" is not a valid identifier" or
  // "A component named x already exists".
  virtual void SetName(const String& name);
  Integer GetTag() const { return FTag; }
  void SetTag(Integer tag) { FTag = tag; }

  Integer GetComponentCount() const { return static_cast<Integer>(FComponents.size()); }
  TComponent* GetComponent(Integer index) const;        // raises EListError for a bad index
  Integer GetComponentIndex() const;                    // position in the owner's list, -1 without owner
  TComponent* FindComponent(const String& name) const;  // case-insensitive, nullptr when absent

  TComponentState GetComponentState() const { return FState; }
  bool IsDesigning() const { return FState.Contains(csDesigning); }
  bool IsLoading() const { return FState.Contains(csLoading); }
  bool IsDestroying() const { return FState.Contains(csDestroying); }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Form-file hooks.
  virtual void ReadState(TReader* reader);
  virtual void WriteState(TWriter* writer);
  virtual void GetChildren(TGetChildProc proc, TComponent* root);
  virtual TComponent* GetChildOwner();
  virtual TComponent* GetChildParent();
  // The component a form file nests this one under when it is not a control (a control's place
  // is its parent). A root writes the components without one as its own children.
  virtual TComponent* GetParentComponent() const;

  // What a lossless read kept of this component's form-file entry (properties and classes the
  // program does not know, its source for a save that keeps the file); null when none.
  formfiles::StreamedRecord* GetStreamed() const { return FStreamed.get(); }
  formfiles::StreamedRecord& Streamed();  // made on first use
  // A stand-in for a class a form file names that the program does not have.
  bool IsPlaceholder() const;
  virtual void Loaded();

  // State changes made by the form reader, the designer and tests.
  void SetDesigning(bool value, bool setChildren = true);
  void SetLoading(bool value);  // csLoading on or off, as the reader does around ReadState/Loaded
  void SetComponentStateFlag(TComponentStateItem item, bool value);

 protected:
  virtual void Notification(TComponent* component, TOperation operation);
  virtual void Destroying();  // sets csDestroying on this and owned components
  void Insert(TComponent* component);
  void Remove(TComponent* component);

 private:
  friend void class_detail::ComponentReachedListeningClass(TComponent* component);

  // Who hears a broadcast (ComponentObservers.cpp). A component whose class keeps the default
  // Notification, that owns nothing and has no free-notification partners does nothing when
  // told, so its owner keeps it out of FObservers and a broadcast costs what its observers do.
  bool MustHear() const;
  void ForgetNesting();
  void UpdateObserving();
  void SetObserving(bool value);
  void CheckDynamicClass();
  void NotifyObservers(TComponent* component, TOperation operation);
  size_t ObserverPosition(std::uint64_t order) const;  // the first observer numbered `order` or later

  TComponent* FOwner = nullptr;
  std::unique_ptr<formfiles::StreamedRecord> FStreamed;
  String FName;
  Integer FTag = 0;
  TComponentState FState;
  std::vector<TComponent*> FComponents;
  std::unordered_map<String, TComponent*> FNames;  // the named ones in FComponents, by upper-case name
  std::vector<TComponent*> FFreeNotifies;
  std::vector<TComponent*> FObservers;  // the owned components that must hear, in owned order
  std::uint64_t FInsertions = 0;        // components inserted so far, numbering them in owned order
  std::uint64_t FOwnedOrder = 0;        // this one's number in its owner's list
  bool FClassListens = false;           // a class it was constructed as overrides Notification
  bool FClassChecked = false;           // its finished class has been checked since it was inserted
  bool FObserving = false;              // it is in its owner's FObservers
};

using TComponentClass = TClass;

namespace formfiles {
struct FormObject;
struct FormDocument;
struct ReaderState;
struct WriterState;
}  // namespace formfiles

// What a lossless read kept instead of failing, with its place in the file (text: line and
// column; binary: Column 0 and Line the byte offset).
enum TFormNoteKind { fnUnknownClass, fnUnknownProperty, fnKeptValue, fnMissingAncestor, fnUnknownReference };

struct TFormNote {
  TFormNoteKind Kind = fnUnknownClass;
  String Message;
  Int64 Line = 0;
  Int64 Column = 0;
  String File;              // the ancestor's form file it is in; empty for the file being read
  String Position() const;  // "line 3, column 7" or "byte 42"
};

// Reader of form files. It builds components from a parsed form: ReadRootComponent reads the
// root, each component's ReadState calls back ReadData, which applies the properties and
// then reads the children with the component as their parent.
class TReader : public TObject {
  VCL_DECLARE_CLASS(TReader, TObject)
 public:
  TReader();
  explicit TReader(TStream& stream);  // reads the binary form at the stream's position
  ~TReader() override;
  TComponent* GetParent() const { return FParent; }
  void SetParent(TComponent* parent) { FParent = parent; }
  TComponent* GetOwner() const { return FOwner; }
  void SetOwner(TComponent* owner) { FOwner = owner; }
  TComponent* GetRoot() const { return FRoot; }
  void SetRoot(TComponent* root) { FRoot = root; }
  // Events naming a method the root does not publish keep the name, bound to nothing, instead
  // of failing (tools that open a form without its code), so writing it back loses no handler.
  void SetIgnoreMissingMethods(bool value) { FIgnoreMissingMethods = value; }
  bool GetIgnoreMissingMethods() const { return FIgnoreMissingMethods; }
  // Lossless reading, for tools that open users' forms: a class the program does not have is
  // read as a placeholder that keeps its entry whole, a property or value the program cannot
  // take is kept as read (and written back), a handler is kept by name, and each is a note
  // instead of an error. Every component read remembers its entry, so a save can give back
  // unchanged what nobody changed. Off by default: applications reading their own forms get
  // the errors.
  void SetLossless(bool value) { FLossless = value; }
  bool GetLossless() const { return FLossless; }
  const std::vector<TFormNote>& GetNotes() const;
  // Where an inherited form looks for its ancestor: the unit beside this file names it, and its
  // form is one of the form files of the same folder or of the folders added here.
  void SetFileName(const String& path) { FFileName = path; }
  const String& GetFileName() const { return FFileName; }
  void AddAncestorFolder(const String& folder) { FAncestorFolders.push_back(folder); }
  const std::vector<String>& GetAncestorFolders() const { return FAncestorFolders; }

  // Reads the properties and then the children of `instance`. Without a form it reads nothing.
  virtual void ReadData(TComponent* instance);
  // Fills `root`, or creates it from the form's class name when null; calls Loaded on every
  // component read once the whole form is in. On failure frees what it created, restores the
  // root's properties and raises the error with its place in the file.
  TComponent* ReadRootComponent(TComponent* root);
  // The same from a form already parsed (text files come this way).
  TComponent* ReadRootComponent(const formfiles::FormObject& form, TComponent* root);
  // The same from a whole file; a lossless read ties each component to its entry in it.
  TComponent* ReadRootDocument(std::shared_ptr<const formfiles::FormDocument> document, TComponent* root);

 private:
  TComponent* FParent = nullptr;
  TComponent* FOwner = nullptr;
  TComponent* FRoot = nullptr;
  bool FIgnoreMissingMethods = false;
  bool FLossless = false;
  String FFileName;
  std::vector<String> FAncestorFolders;
  std::shared_ptr<const formfiles::FormDocument> FDocument;
  TStream* FStream = nullptr;
  std::unique_ptr<formfiles::ReaderState> FState;
};

// Writer of form files: the published properties of a component under their storage rules,
// then the children its GetChildren names, nested.
class TWriter : public TObject {
  VCL_DECLARE_CLASS(TWriter, TObject)
 public:
  TWriter();
  explicit TWriter(TStream& stream);  // writes the binary form at the stream's position
  ~TWriter() override;
  TComponent* GetRoot() const { return FRoot; }
  void SetRoot(TComponent* root) { FRoot = root; }
  // Writes the properties and then the children of `instance`.
  virtual void WriteData(TComponent* instance);
  void WriteRootComponent(TComponent* root);
  // The form of `root` as a tree, for the text writer.
  void WriteRootComponent(TComponent* root, formfiles::FormObject& out);

 private:
  TComponent* FRoot = nullptr;
  TStream* FStream = nullptr;
  std::unique_ptr<formfiles::WriterState> FState;
};

// The children a form file holds for `component`, as the writer writes them: those its
// GetChildren names, then the ones a file nested under it that the class does not list.
void GetFormChildren(TComponent* component, TComponent* root, const TGetChildProc& proc);

// Takes again what a save of a losslessly read form compares with to tell what changed (the read
// takes it once): for a host that lays the form out after reading it (makes its windows).
void SnapshotFormFile(TComponent* root);

// Whether any component anywhere is in design mode. Work that would otherwise have to look at
// hidden controls (which take part in alignment at design time) skips them while this is false.
bool AnyComponentDesigning();

// ---- Published fields and methods of form classes --------------------------------------------

// A component field of a form class, bound by name once the component has been read.
struct TPublishedField {
  String Name;
  TClass Class = nullptr;
  std::function<void(TObject* form, TComponent* component)> Set;
};

// An event handler of a form class; Bind makes the closure for one form object.
struct TPublishedMethod {
  String Name;
  std::function<std::any(TObject* form)> Bind;
};

template <class C, class T>
TPublishedField PublishedField(const char* name, T* C::*field) {
  return {name, T::StaticClass(), [field](TObject* form, TComponent* component) {
            static_cast<C*>(form)->*field = static_cast<T*>(component);
          }};
}

template <class C, class... Args>
TPublishedMethod PublishedMethod(const char* name, void (C::*method)(Args...)) {
  return {name, [method, n = String(name)](TObject* form) -> std::any {
            return TClosure<Args...>(static_cast<C*>(form), method, n);
          }};
}

// Declares the published fields and methods of a form class (also registers the class, so
// the reader can create it by name). Returns true, for use in a static initialiser.
bool RegisterPublished(TClass cls, std::vector<TPublishedField> fields,
                       std::vector<TPublishedMethod> methods);
// Searched in the class and its ancestors; nullptr when absent (case-insensitive).
const TPublishedField* FindPublishedField(TClass cls, const String& name);
const TPublishedMethod* FindPublishedMethod(TClass cls, const String& name);
// The class of a published field whose class has this name, for the reader's class lookup.
TClass FindPublishedFieldClass(TClass cls, const String& className);

// ---- Class registry -------------------------------------------------------------------------

// Adds a class once (the same TClass again adds nothing); raises EFilerError "A class named x
// already exists" for a different class with the name of a registered one.
void RegisterClass(TClass cls);
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass cls);
// Drops every registered class for which `belongs` holds (a package's classes before it is
// unmapped).
void UnRegisterClassesIf(const std::function<bool(TClass)>& belongs);
TClass GetClass(const String& name);   // nullptr when unknown (case-insensitive)
TClass FindClass(const String& name);  // raises EClassNotFound "Class x not found"
// Number of RegisterClass calls that added a class (tests use it to see a registration happen once).
Integer RegisteredClassAdditions();

// ---- Placeholders ---------------------------------------------------------------------------

// The class record a placeholder for `className` reports: named so and derived from `base`,
// made once per name and base for the life of the process (components keep pointers to it).
// `props`: the placeholder's own published table (null: none of its own).
TClass PlaceholderClass(const String& className, TClass base, const TPropList* (*props)() = nullptr);
// Makes the placeholder of a class that has a place on its parent: a control drawn as a frame
// labelled with its class and name. `hasBounds`: the file gives it a position and size. The
// controls layer installs it; without one every placeholder is a plain component.
using TPlaceholderControlFactory = TComponent* (*)(TComponent* owner, TComponent* parent,
                                                   const String& className, bool hasBounds);
void SetPlaceholderControlFactory(TPlaceholderControlFactory factory);
TPlaceholderControlFactory GetPlaceholderControlFactory();

// ---- Component palette ----------------------------------------------------------------------

// Puts `classes` on the palette page `page` (made when it does not exist yet) and registers them
// for form files. A class already on the page stays where it is.
void RegisterComponents(const String& page, std::initializer_list<TComponentClass> classes);
// The palette: pages in the order they were made, each page's classes in registration order.
std::vector<String> GetPalettePages();
std::vector<TComponentClass> GetPaletteClasses(const String& page);  // empty for an unknown page

// ---- Published-property tables --------------------------------------------------------------

// tkStrings: a list of strings, written as a list value (Items.Strings = ('a' 'b')).
enum TTypeKind { tkInteger, tkEnumeration, tkSet, tkFloat, tkString, tkClass, tkMethod, tkInt64, tkStrings };

// Maps an integer value to an identifier and back (colours: clRed; cursors: crDrag).
struct TIdentMap {
  bool (*IntToIdent)(Int64 value, String& ident) = nullptr;
  bool (*IdentToInt)(const String& ident, Int64& value) = nullptr;
};

struct TTypeInfo {
  TTypeKind Kind = tkInteger;
  String Name;                       // "Integer", "TAlign", "TColor", "TFont", "TNotifyEvent"
  std::vector<String> EnumNames;     // tkEnumeration: value names; tkSet: element names
  TClass ClassRef = nullptr;         // tkClass
  TIdentMap Idents;                  // tkInteger types with identifiers
  Int64 MinValue = 0, MaxValue = 0;  // tkInteger / tkEnumeration
};

// Built-in types and constructors for enumeration and set types.
const TTypeInfo* TypeInfoInteger();
const TTypeInfo* TypeInfoBoolean();  // an enumeration False, True
const TTypeInfo* TypeInfoString();
const TTypeInfo* TypeInfoStrings();  // tkStrings
// A tkString property whose bytes a form file holds as binary data ({...}): a picture's Data.
const TTypeInfo* TypeInfoBinary();
const TTypeInfo* TypeInfoNotifyEvent();
const TTypeInfo* MakeEnumType(const String& name, std::vector<String> names);
const TTypeInfo* MakeSetType(const String& name, std::vector<String> elementNames);
const TTypeInfo* MakeIntType(const String& name, TIdentMap idents, Int64 minValue, Int64 maxValue);
const TTypeInfo* MakeClassType(const String& name, TClass cls);
const TTypeInfo* MakeMethodType(const String& name);

// One published property. Ordinal kinds (integer, enumeration, set as a bit mask, Boolean)
// go through GetOrd/SetOrd, strings through GetStr/SetStr, objects through GetObject,
// events through GetMethod/SetMethod (the method name, "" when unassigned).
struct TPropInfo {
  String Name;
  const TTypeInfo* Type = nullptr;
  Integer Index = 0;  // position in the class's published table
  std::function<Int64(TObject*)> GetOrd;
  std::function<void(TObject*, Int64)> SetOrd;
  std::function<double(TObject*)> GetFloat;
  std::function<void(TObject*, double)> SetFloat;
  std::function<String(TObject*)> GetStr;
  std::function<void(TObject*, const String&)> SetStr;
  std::function<std::vector<String>(TObject*)> GetStrings;
  std::function<void(TObject*, const std::vector<String>&)> SetStrings;
  std::function<TObject*(TObject*)> GetObject;
  std::function<String(TObject*)> GetMethod;
  std::function<bool(TObject*)> IsMethodAssigned;
  // Sets an event from a closure made by TPublishedMethod::Bind (an empty any unassigns it);
  // raises EPropertyError when the closure's signature is not the event's.
  std::function<void(TObject*, const std::any&)> SetMethod;
  // Sets an event to a method known only by name: nothing runs, the form file keeps the name.
  std::function<void(TObject*, const String&)> SetMethodName;
  // Sets a component reference (nullptr clears it).
  std::function<void(TObject*, TObject*)> SetObject;
  bool HasDefault = false;
  Int64 Default = 0;
  bool NeverStored = false;
  std::function<bool(TObject*)> Stored;  // storage test; empty = no test

  // Builder style modifiers.
  TPropInfo& WithDefault(Int64 value) {
    HasDefault = true;
    Default = value;
    return *this;
  }
  TPropInfo& StoredWhen(std::function<bool(TObject*)> test) {
    Stored = std::move(test);
    return *this;
  }
  TPropInfo& StoredNever() {
    NeverStored = true;
    return *this;
  }
};

// The whole published table of a class, inherited properties included, ordered by Index.
struct TPropList {
  std::vector<TPropInfo> Props;
  const TPropInfo* Find(const String& name) const;  // case-insensitive
};

// Starts a class's table from its parent's (may be null) and adds or redeclares properties:
// a property with the name of an inherited one replaces it in place.
TPropList MakePropList(const TPropList* inherited, std::vector<TPropInfo> own);

const TPropList* GetPropList(TClass cls);  // nearest class in the chain that has a table
const TPropInfo* GetPropInfo(TObject* obj, const String& name);  // nullptr when unknown
// Whether the writer writes the property: not NeverStored, the storage test holds, and the
// value differs from the default (when there is one; objects and strings: non-empty).
bool IsStoredProp(TObject* obj, const TPropInfo& prop);

Int64 GetOrdProp(TObject* obj, const String& name);  // raise EPropertyError "Unknown property: x"
void SetOrdProp(TObject* obj, const String& name, Int64 value);
String GetStrProp(TObject* obj, const String& name);
void SetStrProp(TObject* obj, const String& name, const String& value);
TObject* GetObjectProp(TObject* obj, const String& name);
String GetEnumName(const TTypeInfo* type, Int64 value);
Integer GetEnumValue(const TTypeInfo* type, const String& name);  // -1 when unknown

// Property constructors from member accessors. V may be any integral, enumeration, bool or
// Set<E> type; enumerations and bools are stored as their ordinal, sets as their bit mask.
template <class V>
Int64 ToOrd(V v) {
  if constexpr (requires { v.Bits(); })
    return static_cast<Int64>(v.Bits());
  else
    return static_cast<Int64>(v);
}
template <class V>
V FromOrd(Int64 v) {
  if constexpr (requires { V::FromBits(0); })
    return V::FromBits(static_cast<std::uint64_t>(v));
  else if constexpr (std::is_same_v<V, bool>)
    return v != 0;
  else
    return static_cast<V>(v);
}

template <class C, class V, class S>
TPropInfo OrdProp(const char* name, Integer index, const TTypeInfo* type, V (C::*get)() const,
                  void (C::*set)(S)) {
  TPropInfo p;
  p.Name = name;
  p.Index = index;
  p.Type = type;
  p.GetOrd = [get](TObject* o) { return ToOrd((static_cast<C*>(o)->*get)()); };
  p.SetOrd = [set](TObject* o, Int64 v) { (static_cast<C*>(o)->*set)(FromOrd<std::remove_cvref_t<S>>(v)); };
  return p;
}

template <class C, class G, class S>
TPropInfo StrProp(const char* name, Integer index, G (C::*get)() const, void (C::*set)(S)) {
  TPropInfo p;
  p.Name = name;
  p.Index = index;
  p.Type = TypeInfoString();
  p.GetStr = [get](TObject* o) { return String((static_cast<C*>(o)->*get)()); };
  p.SetStr = [set](TObject* o, const String& v) { (static_cast<C*>(o)->*set)(v); };
  return p;
}

template <class C, class T>
TPropInfo ObjectProp(const char* name, Integer index, const TTypeInfo* type, T* (C::*get)() const) {
  TPropInfo p;
  p.Name = name;
  p.Index = index;
  p.Type = type;
  p.GetObject = [get](TObject* o) -> TObject* { return (static_cast<C*>(o)->*get)(); };
  return p;
}

// An event property: stored when assigned; the form file names the closure's method.
template <class C, class E>
TPropInfo EventProp(const char* name, Integer index, const TTypeInfo* type, const E& (C::*get)() const,
                    void (C::*set)(const E&)) {
  TPropInfo p;
  p.Name = name;
  p.Index = index;
  p.Type = type;
  p.GetMethod = [get](TObject* o) { return (static_cast<C*>(o)->*get)().MethodName(); };
  p.IsMethodAssigned = [get](TObject* o) { return (static_cast<C*>(o)->*get)().Assigned(); };
  p.SetMethod = [set, n = String(name)](TObject* o, const std::any& closure) {
    if (!closure.has_value()) {
      (static_cast<C*>(o)->*set)(E());
      return;
    }
    const E* event = std::any_cast<E>(&closure);
    if (event == nullptr) throw EPropertyError("The method has the wrong parameters for " + n);
    (static_cast<C*>(o)->*set)(*event);
  };
  p.SetMethodName = [set](TObject* o, const String& methodName) {
    E event;
    event.SetMethodName(methodName);
    (static_cast<C*>(o)->*set)(event);
  };
  return p;
}

// ---- Walking published properties -------------------------------------------------------------
// An object's published properties and those of the objects they hold (a control's font, its
// margins), in the order of each class's table: the one walk under the form writer, the
// designer's snapshots for undo and the inspector's listing, each taking from it what it needs.

// One property met on the walk.
struct TPublishedProperty {
  TObject* Object = nullptr;        // whose table lists it: where the walk began, or an object held below
  const TPropInfo* Prop = nullptr;  // never one without a type
  const String* Prefix = nullptr;   // what its path has before its name: "", "Font."
  int Depth = 0;                    // 0 where the walk began, one more inside each held object

  // Dotted from where the walk began: "Font.Style". Made on asking: the writer asks only for the
  // properties it writes.
  String Path() const { return *Prefix + Prop->Name; }
};

// Answers with the object whose properties the walk takes next, at once and under the property's
// path (the font a Font property holds), or with nullptr to go on to the next property.
using TPublishedVisitor = std::function<TObject*(const TPublishedProperty&)>;

// Calls `visit` for each published property of `instance` that has a type, in table order
// (inherited ones where the class's table puts them), and walks into the objects it answers with
// while the depth stays at most `maxDepth` (0: `instance`'s own table only). Every path starts
// with `prefix`.
void ForEachPublishedProperty(TObject* instance, int maxDepth, const TPublishedVisitor& visit,
                              const String& prefix = String());

// The name a form file refers to `target` by, seen from the form `root`: its own name when it is
// the root, the root owns it or nothing does, else "Owner.Name" (a component of another form).
String ComponentReferenceName(const TComponent* target, const TComponent* root);

// ---- String lists ---------------------------------------------------------------------------

// A list of strings, as list-like properties hold it (Items, Lines). Form files store it as
// the pseudo-property Strings: `Items.Strings = ('a' 'b')`, written only when the list has lines.

class TStrings : public TPersistent {
  VCL_DECLARE_CLASS(TStrings, TPersistent)
 public:
  TStrings() = default;

  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  // Raise EListError "List index out of bounds (N)" outside 0..Count-1.
  const String& Get(Integer index) const;
  void Put(Integer index, const String& value);
  Integer Add(const String& value);
  void Insert(Integer index, const String& value);  // index may be Count
  void Delete(Integer index);
  void Clear();
  Integer IndexOf(const String& value) const;  // case-insensitive, as the class library does; -1

  const std::vector<String>& GetStrings() const { return FItems; }
  void SetStrings(const std::vector<String>& value);
  // The lines joined by line breaks (a trailing one after each line, as the class library
  // gives it); setting splits at CR LF, LF or CR.
  String GetText() const;
  void SetText(const String& value);
  void Assign(TPersistent* source) override;

  // Called after every change; the control holding the list repaints.
  void SetOnChange(std::function<void()> onChange) { FOnChange = std::move(onChange); }

 private:
  void Changed();
  void CheckIndex(Integer index, Integer limit) const;
  std::vector<String> FItems;
  std::function<void()> FOnChange;
};

}  // namespace vcl
