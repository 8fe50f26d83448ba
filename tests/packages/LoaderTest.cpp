// LoadPackage, UnloadPackage and the design host's Register lookup, on the deck's package and on
// test packages whose code leaves marks in VCL_TEST_PACKAGE_LOG.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "PackageFiles.h"
#include "fixtures/Mark.h"

using namespace vcl;

namespace {

using packagetest::Mapped;

String Log() {
  const char* log = std::getenv("VCL_TEST_PACKAGE_LOG");
  return log ? log : "";
}

String ErrorOf(const String& path) {
  try {
    LoadPackage(path);
  } catch (const EPackageError& e) {
    return e.Message();
  }
  return "";
}

// The unit names of a mapped package's table, in initialization order.
std::vector<String> UnitTableOf(const String& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(handle, nullptr);
  auto table = reinterpret_cast<TPackageInfoTableProc>(dlsym(handle, "GetPackageInfoTable"))();
  std::vector<String> names;
  for (Integer i = 0; i < table->UnitCount; ++i) names.push_back(table->Units[i].Name);
  dlclose(handle);
  return names;
}

class Loader : public ::testing::Test {
 protected:
  void SetUp() override { unsetenv("VCL_TEST_PACKAGE_LOG"); }
  const String v = packagetest::Version();
  String File(const String& name) const { return packagetest::BuiltFile(name + v); }
};

TEST_F(Loader, DeckPackageLoadsInitializesAndUnloads) {
  const String path = File("deckpack");
  ASSERT_FALSE(Mapped(path));
  HPACKAGE deck = LoadPackage(path);
  EXPECT_TRUE(Mapped(path));
  EXPECT_EQ(PackageName(deck), "deckpack" + v);
  EXPECT_EQ(FindLoadedPackage("deckpack" + v), deck);
  EXPECT_EQ(PackageUseCount(deck), 1);
  // The class library it requires was loaded already and is now in use by it as well.
  EXPECT_EQ(PackageUseCount(FindLoadedPackage("vcl" + v)), 2);

  // Its table: its own start-up unit, the class library's units, then its own units, main last.
  std::vector<String> expected{"SysInit"};
  const TPackageInfoTable& platform = PlatformUnitTable();
  for (Integer i = 1; i + 1 < platform.UnitCount; ++i) expected.push_back(platform.Units[i].Name);
  expected.insert(expected.end(), {"GroupDeck", "deckpack" + v});
  EXPECT_EQ(UnitTableOf(path), expected);

  // Register runs once per package; a second request calls nothing.
  RegisterPackageUnits(deck);
  EXPECT_TRUE(RegisterPackageUnits(deck).empty());

  UnloadPackage(deck);
  EXPECT_EQ(FindLoadedPackage("deckpack" + v), nullptr);
  EXPECT_EQ(PackageUseCount(FindLoadedPackage("vcl" + v)), 1);
  EXPECT_FALSE(Mapped(path));
}

TEST_F(Loader, UnitsStartInTableOrderRegisterOnceAndStopInReverse) {
  HPACKAGE p = LoadPackage(File("testpkg_ok"));
  EXPECT_EQ(Log(), "mapped:testpkg_ok init:SysInit init:MarkA init:MarkB ");
  // Only MarkA exports a Register; the weak SysInit and the main unit have none.
  EXPECT_EQ(RegisterPackageUnits(p), std::vector<String>{"MarkA"});
  EXPECT_TRUE(RegisterPackageUnits(p).empty());
  UnloadPackage(p);
  EXPECT_EQ(Log(),
            "mapped:testpkg_ok init:SysInit init:MarkA init:MarkB register:MarkA "
            "fini:MarkB fini:MarkA fini:SysInit ");
  EXPECT_FALSE(Mapped(File("testpkg_ok")));
}

TEST_F(Loader, UnloadHandlersSeeThePackageBeforeItStops) {
  HPACKAGE p = LoadPackage(File("testpkg_ok"));
  void* handle = dlopen(File("testpkg_ok").c_str(), RTLD_NOW | RTLD_NOLOAD);
  const void* registerProc = dlsym(handle, "MarkA_Register");
  dlclose(handle);
  EXPECT_TRUE(PackageContainsAddress(p, registerProc));
  EXPECT_FALSE(
      PackageContainsAddress(p, reinterpret_cast<const void*>(&LoadPackage)));  // the class library's

  bool sawOwnCode = false;
  const Integer first = AddPackageUnloadHandler([&](HPACKAGE unloading) {
    sawOwnCode = unloading == p && PackageContainsAddress(unloading, registerProc);
    testpkg::Mark("handler");
  });
  // A failing handler neither stops the other handlers nor the package's finalization.
  const Integer second = AddPackageUnloadHandler([](HPACKAGE) { throw Exception("palette is busy"); });
  unsetenv("VCL_TEST_PACKAGE_LOG");
  try {
    UnloadPackage(p);
    ADD_FAILURE() << "the handler's failure is reported";
  } catch (const EPackageError& e) {
    EXPECT_EQ(e.Message(), "an unload handler of package testpkg_ok" + v + " failed: palette is busy");
  }
  RemovePackageUnloadHandler(first);
  RemovePackageUnloadHandler(second);
  EXPECT_TRUE(sawOwnCode);
  EXPECT_EQ(Log(), "handler fini:MarkB fini:MarkA fini:SysInit ");
  EXPECT_FALSE(Mapped(File("testpkg_ok")));
}

TEST_F(Loader, PackageLoadedTwiceIsMappedAndInitializedOnce) {
  HPACKAGE first = LoadPackage(File("testpkg_ok"));
  // The same file by another path.
  const std::filesystem::path file(File("testpkg_ok"));
  HPACKAGE second = LoadPackage((file.parent_path() / "." / file.filename()).string());
  EXPECT_EQ(first, second);
  EXPECT_EQ(PackageUseCount(first), 2);
  EXPECT_EQ(Log(), "mapped:testpkg_ok init:SysInit init:MarkA init:MarkB ");
  UnloadPackage(second);
  EXPECT_EQ(Log(), "mapped:testpkg_ok init:SysInit init:MarkA init:MarkB ");  // still in use
  EXPECT_TRUE(Mapped(File("testpkg_ok")));
  UnloadPackage(first);
  EXPECT_FALSE(Mapped(File("testpkg_ok")));
  EXPECT_THROW(UnloadPackage(first), EPackageError);  // a stale handle is refused, not used
}

TEST_F(Loader, MissingRequirementIsRefusedBeforeAnyCodeRuns) {
  const String message = ErrorOf(File("testpkg_needy"));
  EXPECT_EQ(message, File("testpkg_needy") + ": required package ghostpkg" + v +
                         " is not loaded and was not found (looked for " +
                         std::filesystem::path(File("testpkg_needy")).parent_path().string() +
                         "/libghostpkg" + v + ".so)");
  EXPECT_EQ(Log(), "");  // neither its static constructors nor its units ran
  EXPECT_FALSE(Mapped(File("testpkg_needy")));
  EXPECT_EQ(FindLoadedPackage("testpkg_needy" + v), nullptr);
}

TEST_F(Loader, FailedInitializationStopsTheStartedUnitsAndUnmaps) {
  const String path = File("testpkg_failing");
  EXPECT_EQ(ErrorOf(path), path + ": initialization failed: no disk space for the cache");
  EXPECT_EQ(Log(), "init:Good fini:Good ");  // the failed unit is not finalized
  EXPECT_FALSE(Mapped(path));
  EXPECT_EQ(FindLoadedPackage("testpkg_failing" + v), nullptr);
  EXPECT_EQ(PackageUseCount(FindLoadedPackage("vcl" + v)), 1);
}

TEST_F(Loader, RequirementFoundBesideIsLoadedFirstAndReleasedWithIt) {
  HPACKAGE chain = LoadPackage(File("testpkg_chain"));
  EXPECT_EQ(Log(), "mapped:testpkg_ok init:SysInit init:MarkA init:MarkB init:Chain ");
  HPACKAGE ok = FindLoadedPackage("testpkg_ok" + v);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(PackageUseCount(ok), 1);
  // The caller did not load it, so it cannot unload it from under the package that needs it.
  EXPECT_THROW(UnloadPackage(ok), EPackageError);
  UnloadPackage(chain);
  EXPECT_EQ(
      Log(),
      "mapped:testpkg_ok init:SysInit init:MarkA init:MarkB init:Chain fini:Chain fini:MarkB fini:MarkA "
      "fini:SysInit ");
  EXPECT_EQ(FindLoadedPackage("testpkg_ok" + v), nullptr);
  EXPECT_FALSE(Mapped(File("testpkg_ok")));
}

TEST_F(Loader, RefusesWhatCannotBeLoaded) {
  const String other = v == "40" ? "30" : "40";
  // The deck's package under the file name of another: the lookup of requirements by file name
  // would find it as that other package.
  const std::filesystem::path renamedFolder = packagetest::ScratchFile("renamed");
  std::filesystem::create_directories(renamedFolder);
  const String renamed = (renamedFolder / ("libtestpkg_ok" + v + ".so")).string();
  std::filesystem::copy_file(packagetest::BuiltFile("deckpack" + v), renamed,
                             std::filesystem::copy_options::overwrite_existing);
  struct Case {
    String path;
    String message;
  } cases[] = {
      // The other build's deck requires the other class library, which would bring a second
      // copy of every platform unit into the process.
      {packagetest::BuiltFile("deckpack" + other), "unit System is already loaded from package vcl" + v},
      {"/nonexistent/libdeckpack" + v + ".so", "No such file or directory"},
      {"/proc/self/exe", "no .vclres section"},
      {packagetest::BuiltFile("testpkg_loop" + v), "package testpkg_loop" + v + " requires itself"},
      {renamed, "the file is named libtestpkg_ok" + v + ".so, but the package in it is deckpack" + v},
  };
  for (const Case& c : cases) {
    const String message = ErrorOf(c.path);
    EXPECT_NE(message.find(c.message), String::npos) << c.path << ": " << message;
  }
  EXPECT_FALSE(Mapped(packagetest::BuiltFile("deckpack" + other)));
  EXPECT_FALSE(Mapped(packagetest::BuiltFile("vcl" + other)));
  EXPECT_FALSE(Mapped(renamed));
  std::filesystem::remove_all(renamedFolder);
  EXPECT_EQ(LoadedPackageNames(), std::vector<String>{"vcl" + v});
  EXPECT_EQ(Log(), "");
}

TEST_F(Loader, RunningClassLibraryIsALoadedPackage) {
  HPACKAGE platform = FindLoadedPackage("vcl" + v);
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(PackageDescription(platform).Name(), "vcl" + v);
  EXPECT_TRUE(PackageDescription(platform).Flags & pfRunOnly);
  // Its description and its unit table name the same units in the same order (the description
  // puts the main unit first, the table runs it last).
  std::vector<String> described, table;
  for (const auto& unit : PackageDescription(platform).Contains)
    if (!(unit.Flags & ufMainUnit)) described.push_back(unit.Name);
  for (Integer i = 0; i + 1 < PlatformUnitTable().UnitCount; ++i)
    table.push_back(PlatformUnitTable().Units[i].Name);
  EXPECT_EQ(described, table);
  EXPECT_EQ(String(PlatformUnitTable().Units[PlatformUnitTable().UnitCount - 1].Name), "vcl" + v);
  // The description is read from the library's mapped copy of its resources: the same as its file's.
  const TPackageDescription fromFile = ReadPackageFile(PackagePath(platform)).Description();
  EXPECT_EQ(PackageDescription(platform).Requires, fromFile.Requires);
  EXPECT_EQ(PackageDescription(platform).Flags, fromFile.Flags);
  std::vector<String> inFile;
  for (const auto& unit : fromFile.Contains)
    if (!(unit.Flags & ufMainUnit)) inFile.push_back(unit.Name);
  EXPECT_EQ(described, inFile);
  // Every public header of the class library is one of its units.
  std::vector<String> headers;
  for (const auto& entry : std::filesystem::directory_iterator(VCL_SOURCE_DIR "/vcl/include/vcl"))
    if (entry.path().extension() == ".h") headers.push_back(entry.path().stem().string());
  std::vector<String> units(table.begin() + 1, table.end());  // without the start-up unit
  std::sort(headers.begin(), headers.end());
  std::sort(units.begin(), units.end());
  EXPECT_EQ(units, headers);
  // Loading it again names the same package; it is never unmapped.
  EXPECT_EQ(LoadPackage(PackagePath(platform)), platform);
  UnloadPackage(platform);
  EXPECT_THROW(UnloadPackage(platform), EPackageError);
  EXPECT_EQ(FindLoadedPackage("vcl" + v), platform);
}

}  // namespace
