// The deck's package installed the way a design host installs it: loaded, its Register run through
// the loader, and nothing of it left in the palette, the editor registry or the class registry
// once it is unloaded, so that loading it again registers it again.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PackageFiles.h"
#include "vcl/DsgnIntf.h"

using namespace vcl;

namespace {

using packagetest::Mapped;

std::vector<String> Names(const std::vector<TComponentClass>& classes) {
  std::vector<String> names;
  for (TComponentClass cls : classes) names.push_back(cls->Name);  // a dangling entry faults here
  std::sort(names.begin(), names.end());
  return names;
}

// The deck class of the test package built on the deck's package.
TClass TallDeckClass(const String& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(handle, nullptr);
  auto proc = reinterpret_cast<TClass (*)()>(dlsym(handle, "TallDeck_Class"));
  EXPECT_NE(proc, nullptr);
  dlclose(handle);
  return proc ? proc() : nullptr;
}

String EditorNameFor(TComponent* component) {
  return GetComponentEditor(component, nullptr)->ClassType()->Name;
}

TEST(DeckRegistration, RegisterRunsOnceAndUnloadLeavesNothingBehind) {
  const String v = packagetest::Version();
  const String deckPath = packagetest::BuiltFile("deckpack" + v);
  const String userPath = packagetest::BuiltFile("testpkg_deckuser" + v);
  const auto pagesBefore = GetPalettePages();
  const auto editedBefore = Names(ComponentEditorClasses());

  for (int round = 1; round <= 2; ++round) {  // the second round is the package loaded again
    SCOPED_TRACE("round " + std::to_string(round));
    HPACKAGE deck = LoadPackage(deckPath);
    EXPECT_EQ(GetClass("TGroupDeck"), nullptr);
    EXPECT_EQ(RegisterPackageUnits(deck), std::vector<String>{"GroupDeck"});
    const Integer additions = RegisteredClassAdditions();
    const auto edited = Names(ComponentEditorClasses());
    EXPECT_TRUE(RegisterPackageUnits(deck).empty());
    EXPECT_EQ(RegisteredClassAdditions(), additions);
    EXPECT_EQ(Names(ComponentEditorClasses()), edited);

    // The palette holds the deck, not its abstract base; the editor is attached to the base.
    EXPECT_EQ(Names(GetPaletteClasses("TARVIK")), std::vector<String>{"TGroupDeck"});
    EXPECT_EQ(std::count(edited.begin(), edited.end(), "TCustomGroupDeck"), 1);
    EXPECT_EQ(edited.size(), editedBefore.size() + 1);

    // The form reader's class and the editor for it, and for a deck class of another package.
    TClass deckClass = GetClass("TGroupDeck");
    ASSERT_NE(deckClass, nullptr);
    EXPECT_TRUE(PackageContainsAddress(deck, deckClass));
    std::unique_ptr<TComponent> groupDeck(deckClass->Create(nullptr));
    EXPECT_EQ(EditorNameFor(groupDeck.get()), "TCustomGroupsEditor");
    EXPECT_EQ(GetComponentEditor(groupDeck.get(), nullptr)->GetVerbCount(), 8);
    ASSERT_NE(GetClass("TDeckPage"), nullptr);  // registered by the first deck made

    HPACKAGE user = LoadPackage(userPath);
    TClass tallClass = TallDeckClass(userPath);
    ASSERT_NE(tallClass, nullptr);
    std::unique_ptr<TComponent> tallDeck(tallClass->Create(nullptr));
    EXPECT_EQ(EditorNameFor(tallDeck.get()), "TCustomGroupsEditor");

    tallDeck.reset();
    groupDeck.reset();
    UnloadPackage(user);
    UnloadPackage(deck);
    EXPECT_FALSE(Mapped(deckPath));
    EXPECT_FALSE(Mapped(userPath));

    EXPECT_EQ(GetPalettePages(), pagesBefore);
    EXPECT_TRUE(GetPaletteClasses("TARVIK").empty());
    EXPECT_EQ(Names(ComponentEditorClasses()), editedBefore);
    for (const char* name : {"TGroupDeck", "TCustomGroupDeck", "TDeckPage"})
      EXPECT_EQ(GetClass(name), nullptr) << name;
    EXPECT_THROW(FindClass("TGroupDeck"), EClassNotFound);
  }
}

}  // namespace
