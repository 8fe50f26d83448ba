// The class library as a package: its unit table and entry points. Its units set up their state
// on first use, so their initializations and finalizations have no work of their own; the table
// still lists each of them, and packages that require the library list them again.
#include "vcl/Packages.h"

#ifndef VCL_VERSION
#error "VCL_VERSION must be 40 or 30"
#endif

namespace vcl {

namespace {

void NoUnitWork() {}

constexpr const char* kMainUnit = VCL_VERSION == 40 ? "vcl40" : "vcl30";

// Initialization order: start-up, then the units from the bottom up, the main unit last.
constexpr TUnitEntry kPlatformUnits[] = {
    {"SysInit", NoUnitWork, NoUnitWork},        {"System", NoUnitWork, NoUnitWork},
    {"SysUtils", NoUnitWork, NoUnitWork},       {"Streams", NoUnitWork, NoUnitWork},
    {"Classes", NoUnitWork, NoUnitWork},        {"Collection", NoUnitWork, NoUnitWork},
    {"Windows", NoUnitWork, NoUnitWork},        {"Saturate", NoUnitWork, NoUnitWork},
    {"GdiScopes", NoUnitWork, NoUnitWork},      {"Messages", NoUnitWork, NoUnitWork},
    {"Clipbrd", NoUnitWork, NoUnitWork},        {"Graphics", NoUnitWork, NoUnitWork},
    {"ImgList", NoUnitWork, NoUnitWork},        {"Accessibility", NoUnitWork, NoUnitWork},
    {"Controls", NoUnitWork, NoUnitWork},       {"ActnList", NoUnitWork, NoUnitWork},
    {"ExtCtrls", NoUnitWork, NoUnitWork},       {"StdCtrlsButtons", NoUnitWork, NoUnitWork},
    {"StdCtrlsLists", NoUnitWork, NoUnitWork},  {"StdCtrls", NoUnitWork, NoUnitWork},
    {"Buttons", NoUnitWork, NoUnitWork},        {"Menus", NoUnitWork, NoUnitWork},
    {"ComCtrls", NoUnitWork, NoUnitWork},       {"Forms", NoUnitWork, NoUnitWork},
    {"Dialogs", NoUnitWork, NoUnitWork},        {"Packages", NoUnitWork, NoUnitWork},
    {"DsgnIntf", NoUnitWork, NoUnitWork},       {"DesignCommands", NoUnitWork, NoUnitWork},
    {"DesignDocument", NoUnitWork, NoUnitWork}, {"PropertyList", NoUnitWork, NoUnitWork},
    {"Testing", NoUnitWork, NoUnitWork},        {kMainUnit, NoUnitWork, NoUnitWork},
};

constexpr TPackageInfoTable kPlatformTable{static_cast<Integer>(std::size(kPlatformUnits)), kPlatformUnits};

}  // namespace

const TPackageInfoTable& PlatformUnitTable() { return kPlatformTable; }

}  // namespace vcl

extern "C" {
const vcl::TPackageInfoTable* GetPackageInfoTable() { return &vcl::kPlatformTable; }
void Initialize() { vcl::InitializeUnits(vcl::kPlatformTable); }
void Finalize() { vcl::FinalizeUnits(vcl::kPlatformTable); }
}
