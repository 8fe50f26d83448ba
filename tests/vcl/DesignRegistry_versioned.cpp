// Component editors: the one registered for the nearest class of a component's ancestry
// wins, Edit runs verb 0, and the palette keeps its pages in order.
#include <gtest/gtest.h>

#include "vcl/DsgnIntf.h"
#include "vcl/StdCtrls.h"

namespace vcl {
namespace {

// Editors that name themselves in their one verb.
class TWinEditor : public TComponentEditor {
  VCL_DECLARE_CLASS(TWinEditor, TComponentEditor)
 public:
  using TComponentEditor::TComponentEditor;
  Integer GetVerbCount() override { return 1; }
  String GetVerb(Integer) override { return "windowed"; }
  void ExecuteVerb(Integer index) override { ran.push_back(index); }
  static inline std::vector<Integer> ran;
};
VCL_DEFINE_CLASS(TWinEditor, TComponentEditor, nullptr, nullptr)

class TButtonEditor : public TWinEditor {
  VCL_DECLARE_CLASS(TButtonEditor, TWinEditor)
 public:
  using TWinEditor::TWinEditor;
  String GetVerb(Integer) override { return "button"; }
};
VCL_DEFINE_CLASS(TButtonEditor, TWinEditor, nullptr, nullptr)

TEST(ComponentEditors, TheEditorOfTheNearestRegisteredAncestorWins) {
  // Registered base class last: the order of registration does not matter, the ancestry does.
  RegisterComponentEditor(TButton::StaticClass(), EditorClass<TButtonEditor>());
  RegisterComponentEditor(TWinControl::StaticClass(), EditorClass<TWinEditor>());
  TButton button(nullptr);
  TEdit edit(nullptr);
  TComponent plain(nullptr);
  struct Case {
    TComponent* component;
    String verb;
    Integer count;
  };
  for (const Case& c : std::vector<Case>{{&button, "button", 1}, {&edit, "windowed", 1}, {&plain, "", 0}}) {
    auto editor = GetComponentEditor(c.component, nullptr);
    EXPECT_EQ(editor->GetVerbCount(), c.count) << c.component->ClassName();
    EXPECT_EQ(editor->GetVerb(0), c.verb) << c.component->ClassName();
    EXPECT_EQ(editor->GetComponent(), c.component);
  }
  // A later registration for the same class replaces the earlier one.
  RegisterComponentEditor(TButton::StaticClass(), EditorClass<TWinEditor>());
  EXPECT_EQ(GetComponentEditor(&button, nullptr)->GetVerb(0), "windowed");
  EXPECT_THROW(RegisterComponentEditor(nullptr, EditorClass<TWinEditor>()), EComponentError);

  TWinEditor::ran.clear();
  GetComponentEditor(&edit, nullptr)->Edit();
  GetComponentEditor(&plain, nullptr)->Edit();  // no verbs: nothing runs
  EXPECT_EQ(TWinEditor::ran, std::vector<Integer>{0});
}

TEST(ComponentEditors, TheDesignerIsAnInterfaceInThe40BuildAndAnObjectInThe30Build) {
  constexpr bool isObject = std::is_base_of_v<TObject, TDesigner>;
  EXPECT_EQ(isObject, VCL_VERSION == 30);
  EXPECT_EQ((std::is_same_v<TDesigner, IFormDesigner>), VCL_VERSION == 40);
}

TEST(Palette, PagesKeepTheirOrderAndClassesTheirPage) {
  RegisterComponents("Standard", {TButton::StaticClass(), TEdit::StaticClass()});
  RegisterComponents("Extra", {TLabel::StaticClass()});
  RegisterComponents("Standard", {TEdit::StaticClass(), TPanel::StaticClass()});
  const std::vector<String> pages = GetPalettePages();
  const auto standard = std::find(pages.begin(), pages.end(), "Standard");
  const auto extra = std::find(pages.begin(), pages.end(), "Extra");
  ASSERT_NE(standard, pages.end());
  EXPECT_LT(standard, extra);
  EXPECT_EQ(
      GetPaletteClasses("Standard"),
      (std::vector<TComponentClass>{TButton::StaticClass(), TEdit::StaticClass(), TPanel::StaticClass()}));
  EXPECT_TRUE(GetPaletteClasses("Nowhere").empty());
  EXPECT_EQ(GetClass("TEdit"), TEdit::StaticClass());
  EXPECT_THROW(RegisterComponents("", {TButton::StaticClass()}), EComponentError);
}

}  // namespace
}  // namespace vcl
