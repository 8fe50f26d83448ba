// Placeholders: components standing in for classes a form file names that the program does not
// have. What they hold of the file is their streamed record; here are their class records and
// the plain (windowless) kind.
#include "classes/Placeholder.h"

#include <map>
#include <memory>
#include <mutex>

namespace vcl {

namespace {

struct PlaceholderClasses {
  std::mutex mutex;
  struct Record {
    String name;
    TClassInfo info;
  };
  std::map<std::pair<String, TClass>, std::unique_ptr<Record>> records;  // one table per base
  TPlaceholderControlFactory controlFactory = nullptr;
};

// Never freed: components made before the end of the process point at these records.
PlaceholderClasses& Classes() {
  static auto* classes = new PlaceholderClasses;
  return *classes;
}

}  // namespace

TClass PlaceholderClass(const String& className, TClass base, const TPropList* (*props)()) {
  PlaceholderClasses& classes = Classes();
  std::lock_guard lock(classes.mutex);
  auto& record = classes.records[{className, base}];
  if (!record) {
    record = std::make_unique<PlaceholderClasses::Record>();
    record->name = className;
    record->info = TClassInfo{record->name.c_str(), base, nullptr, props};
  }
  return &record->info;
}

void SetPlaceholderControlFactory(TPlaceholderControlFactory factory) { Classes().controlFactory = factory; }
TPlaceholderControlFactory GetPlaceholderControlFactory() { return Classes().controlFactory; }

TPlaceholderComponent::TPlaceholderComponent(TComponent* owner, const String& className)
    : TComponent(owner), FClass(PlaceholderClass(className, TComponent::StaticClass())) {}

}  // namespace vcl
