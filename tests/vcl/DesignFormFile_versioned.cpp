// Form files opened for design without the form's code: the root keeps its class name, every
// handler keeps its name whatever its event type, the file keeps its format, and a class the
// program has under the root's name is never bound to the stand-in form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Files.h"
#include "vcl/DsgnIntf.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;

// As the writer writes it, so that a save gives the same text back.
const char* const kForm = R"(object MailForm: TMailForm
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Caption = 'Mail'
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 100
    Height = 50
    TabOrder = 0
    OnClick = PanelClick
    OnMouseDown = PanelMouseDown
  end
end
)";

using test_files::Slurp;

TEST(DesignFormFile, KeepsClassHandlersAndFormatThroughASave) {
  test_files::ScratchFolder folder("design_form_file");
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "text");
    const fs::path path = folder.Path() / (binary ? "mail.bin" : "mail.dfm");
    {
      TStringStream in(kForm);
      TMemoryStream bin;
      ObjectTextToBinary(in, bin);
      std::ofstream(path, std::ios::binary) << (binary ? bin.Data() : std::string(kForm));
    }
    TDesignFormFile file = OpenDesignFormFile(path.string());
    EXPECT_EQ(file.Form->ClassName(), "TMailForm");
    EXPECT_TRUE(file.Form->InheritsFrom(TForm::StaticClass()));
    EXPECT_EQ(file.Binary, binary);
    auto* panel = As<TPanel>(file.Form->FindComponent("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetOnClick().Assigned());  // nothing of the form's code runs
    EXPECT_EQ(panel->GetOnClick().MethodName(), "PanelClick");

    file.Form->Show();  // the designer shows it; the file's Visible must not change for it
    SaveDesignFormFile(file);
    const std::string saved = Slurp(path);
    EXPECT_EQ(saved.compare(0, 4, "TPF0") == 0, binary);
    TStringStream back(saved);
    TMemoryStream text;
    if (binary) {
      ObjectBinaryToText(back, text);
    } else {
      text.WriteBuffer(saved.data(), static_cast<Int64>(saved.size()));
    }
    EXPECT_EQ(text.Data(), kForm);
  }
}

TEST(DesignFormFile, ARegisteredClassOfTheRootsNameIsNotBoundToTheStandIn) {
  test_files::ScratchFolder folder("design_form_file");
  const fs::path path = folder.Path() / "panel.dfm";
  // TPanel is a registered class; the stand-in form must not claim to be one.
  std::ofstream(path) << "object P: TPanel\n  Caption = 'x'\nend\n";
  TDesignFormFile file = OpenDesignFormFile(path.string());
  EXPECT_EQ(file.Form->ClassName(), "TPanel");
  EXPECT_FALSE(file.Form->InheritsFrom(TPanel::StaticClass()));
  EXPECT_EQ(As<TPanel>(file.Form.get()), nullptr);
}

}  // namespace
}  // namespace vcl::test
