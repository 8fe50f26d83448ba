// A list of strings, as list-like properties hold it (Items, Lines). Form files store it as
// the pseudo-property Strings: `Items.Strings = ('a' 'b')`, written only when the list has lines.
#pragma once

#include <functional>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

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
