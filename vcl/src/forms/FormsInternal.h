// Contract between the files of the forms unit. Not installed.
#pragma once

#include <vector>

#include "vcl/Forms.h"

namespace vcl::detail {

// The published table of the forms (FormProps.cpp). A friend of TCustomForm: its storage
// rules see what the file being read set.
struct FormPublishing {
  static const TPropList* Table();

 private:
  using V = TCustomForm::TReadValue;
  static std::vector<TPropInfo> Props();
  static TPropInfo NotingRead(TPropInfo p, V value);  // the setter notes that a file set it
  static TPropInfo OnlyAsRead(TPropInfo p, V value);  // written when the file set it
  static TPropInfo FormColor(Integer index);
  static TPropInfo OldCreateOrder(Integer index);
  static TPropInfo OuterSize(const char* name, Integer index, V outer, V client);
  static TPropInfo ClientSize(const char* name, Integer index, bool width, V value);
};

}  // namespace vcl::detail
