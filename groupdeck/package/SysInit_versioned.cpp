// The package's start-up unit: its entry points and its unit table. The table lists the units of
// the required class library first (their initializations run once, however many packages list
// them), then the package's own units; the main unit comes last.
#include <vector>

#include "vcl/Packages.h"

#ifndef VCL_VERSION
#error "VCL_VERSION must be 40 or 30"
#endif

namespace groupdeck {

namespace {

constexpr const char* kPackageName = VCL_VERSION == 40 ? "deckpack40" : "deckpack30";

// The package's units do no work when they start or stop: TDeckPage is registered for the form
// reader by the first deck constructed, not here.
void NoUnitWork() {}

std::vector<vcl::TUnitEntry> BuildUnits() {
  std::vector<vcl::TUnitEntry> units{{"SysInit", NoUnitWork, NoUnitWork}};
  const vcl::TPackageInfoTable& platform = vcl::PlatformUnitTable();
  // The class library's own start-up unit and main unit belong to it alone.
  for (vcl::Integer i = 1; i + 1 < platform.UnitCount; ++i) units.push_back(platform.Units[i]);
  units.push_back({"GroupDeck", NoUnitWork, NoUnitWork});
  units.push_back({kPackageName, NoUnitWork, NoUnitWork});
  return units;
}

const vcl::TPackageInfoTable& Table() {
  static const std::vector<vcl::TUnitEntry> units = BuildUnits();
  static const vcl::TPackageInfoTable table{static_cast<vcl::Integer>(units.size()), units.data()};
  return table;
}

}  // namespace

}  // namespace groupdeck

extern "C" {
const vcl::TPackageInfoTable* GetPackageInfoTable() { return &groupdeck::Table(); }
void Initialize() { vcl::InitializeUnits(groupdeck::Table()); }
void Finalize() { vcl::FinalizeUnits(groupdeck::Table()); }
}
