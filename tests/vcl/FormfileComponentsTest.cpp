// Components through form files: a form class with published fields and methods written and
// read back in both formats, references by name, the call order of loading, and failures that
// leave nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "ClassesFixture.h"
#include "common/Files.h"
#include "common/FormFormats.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace vcl::test {
namespace {

using test_files::Slurp;

// A form class with code behind it. Its fields and handlers are registered by name in kPublished,
// so reading a component called Panel1 fills the field Panel1, and a handler name in the file
// becomes a call on this object. The registered strings must agree with the component names and
// handler names that MakeOrderForm uses, or the round trip fails.
class TOrderForm : public TForm {
  VCL_DECLARE_CLASS(TOrderForm, TForm)
 public:
  explicit TOrderForm(TComponent* owner) : TForm(owner) {}
  // These pointers do not own anything; the components belong to the form through the owner
  // argument of their constructors. The declared types count too: a file that makes OkButton a
  // TPanel is refused.
  TPanel* Panel1 = nullptr;
  TButton* OkButton = nullptr;
  TLabel* Title = nullptr;
  int clicks = 0;
  void OkButtonClick(TObject*) { ++clicks; }
  void PanelDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {}
};

VCL_DEFINE_CLASS(TOrderForm, TForm, ComponentFactory<TOrderForm>, nullptr)

const bool kPublished = RegisterPublished(TOrderForm::StaticClass(),
                                          {
                                              PublishedField("Panel1", &TOrderForm::Panel1),
                                              PublishedField("OkButton", &TOrderForm::OkButton),
                                              PublishedField("Title", &TOrderForm::Title),
                                          },
                                          {
                                              PublishedMethod("OkButtonClick", &TOrderForm::OkButtonClick),
                                              PublishedMethod("PanelDown", &TOrderForm::PanelDown),
                                          });

// Records the order in which the reader calls Loaded.
std::vector<String>* gLoadedOrder = nullptr;

// A panel that notes when Loaded reaches it. It is registered with RegisterClasses below, because
// the loading test names it only in form text and the reader has to find the class by that name.
class TLoggingPanel : public TPanel {
  VCL_DECLARE_CLASS(TLoggingPanel, TPanel)
 public:
  explicit TLoggingPanel(TComponent* owner) : TPanel(owner) {}
  // Kept from inside Loaded, since the loading state has already been cleared by the time the read
  // returns and a test can look.
  bool loadingInLoaded = false;

 protected:
  // The state and the name are taken before the inherited Loaded runs, so they show what the
  // reader handed over and not what the base class made of it.
  void Loaded() override {
    loadingInLoaded = IsLoading();
    // The list is set only while one test reads; a null pointer turns recording off for panels
    // loaded at other times.
    if (gLoadedOrder) gLoadedOrder->push_back(GetName());
    TPanel::Loaded();
  }
};

VCL_DEFINE_CLASS(TLoggingPanel, TPanel, ComponentFactory<TLoggingPanel>, nullptr)

const bool kLoggingRegistered = (RegisterClasses({TLoggingPanel::StaticClass()}), true);

using form_formats::ToBinary;
using form_formats::ToText;

// Builds in code the form that the round-trip tests write out. The form has no owner, so the
// caller must delete it, and the tests hold it in a unique_ptr. The form owns the panel, button
// and label, even though the button's parent is the panel, so owner and parent can be checked
// separately after reading.
TOrderForm* MakeOrderForm() {
  auto* form = new TOrderForm(nullptr);
  form->SetName("OrderForm");
  form->SetBounds(10, 20, 300, 200);
  form->SetCaption("Orders");
  auto* panel = new TPanel(form);
  panel->SetName("Panel1");
  panel->SetParent(form);
  panel->SetBounds(0, 0, 300, 50);
  panel->SetAlign(alTop);
  // The third argument is the method's name, which is what the file stores; the writer test
  // expects the button's handler as "OnClick = OkButtonClick".
  panel->SetOnMouseDown(TMouseEvent(form, &TOrderForm::PanelDown, "PanelDown"));
  auto* button = new TButton(form);
  button->SetName("OkButton");
  button->SetParent(panel);
  button->SetBounds(8, 8, 75, 25);
  button->SetCaption("OK");
  button->SetOnClick(TNotifyEvent(form, &TOrderForm::OkButtonClick, "OkButtonClick"));
  auto* title = new TLabel(form);
  title->SetName("Title");
  title->SetParent(form);
  title->SetCaption("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");  // Привет
  // The form refers to a component nested inside the panel. In a file this reference comes before
  // the button itself, so the reader has to hold it back until the button exists.
  form->SetActiveControl(button);
  // Set by hand here, because no reader has run to bind the fields by name.
  form->Panel1 = panel;
  form->OkButton = button;
  form->Title = title;
  return form;
}

TEST(FormComponents, FormClassRoundTripsThroughBothFormats) {
  std::unique_ptr<TOrderForm> form(MakeOrderForm());
  TMemoryStream binary;
  binary.WriteComponent(form.get());
  const std::string text = ToText(binary.Data());
  // Text turned back to binary must match byte for byte, so the conversion may lose neither a
  // value nor its order or encoding.
  EXPECT_EQ(ToBinary(text), binary.Data());

  // Both passes read binary data: the first as the writer produced it, the second after a detour
  // through text.
  for (const std::string& bytes : {binary.Data(), ToBinary(text)}) {
    TStringStream in(bytes);
    // ReadComponent is given no instance, so it creates the form from the class name in the
    // stream, and the caller owns the result.
    std::unique_ptr<TComponent> read(in.ReadComponent(nullptr));
    auto* copy = As<TOrderForm>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "OrderForm");
    EXPECT_EQ(copy->GetCaption(), "Orders");
    ASSERT_NE(copy->Panel1, nullptr);
    ASSERT_NE(copy->OkButton, nullptr);
    ASSERT_NE(copy->Title, nullptr);
    EXPECT_EQ(copy->OkButton->GetParent(), copy->Panel1);
    EXPECT_EQ(copy->OkButton->GetOwner(), copy);
    EXPECT_EQ(copy->OkButton->GetCaption(), "OK");
    EXPECT_EQ(copy->Panel1->GetAlign(), alTop);
    EXPECT_EQ(copy->Title->GetCaption(), form->Title->GetCaption());
    EXPECT_EQ(copy->GetActiveControl(), copy->OkButton);  // resolved after the whole form
    // Calling the event proves it is bound to the copy: the click is counted in copy->clicks, so a
    // handler still tied to the original form would leave that at 0.
    copy->OkButton->GetOnClick()(copy->OkButton);
    EXPECT_EQ(copy->clicks, 1);
    EXPECT_EQ(copy->Panel1->GetOnMouseDown().MethodName(), "PanelDown");
    EXPECT_FALSE(copy->IsLoading());
    EXPECT_FALSE(copy->OkButton->IsLoading());
  }
}

TEST(FormComponents, WriterUsesIdentifiersAndTheStorageRules) {
  std::unique_ptr<TOrderForm> form(MakeOrderForm());
  TMemoryStream binary;
  binary.WriteComponent(form.get());
  const std::string text = ToText(binary.Data());
  EXPECT_NE(text.find("  ActiveControl = OkButton\n"), std::string::npos);
  EXPECT_NE(text.find("  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n"), std::string::npos)
      << text;
  // Indentation shows the nesting, two spaces a level: the button's properties have six because it
  // sits in the panel, which sits in the form. The label's Caption below has four, as its parent
  // is the form.
  EXPECT_NE(text.find("      OnClick = OkButtonClick\n"), std::string::npos);
  // Characters outside ASCII are written as decimal code points, not as UTF-8 bytes: the first
  // letter is D0 9F in the source, which is U+041F, so #1055.
  EXPECT_NE(text.find("    Caption = #1055#1088#1080#1074#1077#1090\n"), std::string::npos);
  EXPECT_EQ(text.find("Font.Size"), std::string::npos);  // Height carries the size
  EXPECT_EQ(text.find("Tag ="), std::string::npos);      // at its default
}

// Colours, cursors and charsets are written as identifiers where they have one and read either way.
TEST(FormComponents, IdentifiersAndNumbersReadAlike) {
  // Each case is one property line, a getter that widens the result to Int64, and the expected
  // value. Identifier and number for the same value stand side by side, such as crDrag and -12.
  const struct {
    const char* property;
    std::function<Int64(TPanel*)> get;
    Int64 expected;
  } cases[] = {
      {"Color = clRed", [](TPanel* p) { return p->GetColor(); }, clRed},
      {"Color = 255", [](TPanel* p) { return p->GetColor(); }, clRed},
      {"Color = clHighlight", [](TPanel* p) { return p->GetColor(); }, clHighlight},
      {"Cursor = crDrag", [](TPanel* p) { return p->GetCursor(); }, crDrag},
      {"Cursor = -12", [](TPanel* p) { return p->GetCursor(); }, crDrag},
      {"Font.Charset = RUSSIAN_CHARSET", [](TPanel* p) { return p->GetFont()->GetCharset(); }, 204},
      {"Font.Charset = 204", [](TPanel* p) { return p->GetFont()->GetCharset(); }, 204},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    TForm form(nullptr);
    // The root in the text fills the form on the stack and creates no second one; the case line
    // becomes the only property of panel P.
    ReadFormData(std::string("object F: TForm\n  object P: TPanel\n    ") + c.property + "\n  end\nend\n",
                 &form);
    auto* panel = As<TPanel>(form.FindComponent("P"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(c.get(panel), c.expected);
  }
}

// Outer comes before Inner, so the order is that in which the objects open in the file, not the
// one in which they end. Form1 is a plain TForm and therefore leaves no entry.
TEST(FormComponents, LoadedRunsAfterTheWholeFormInReadingOrder) {
  std::vector<String> order;
  gLoadedOrder = &order;
  const std::string text =
      "object Form1: TForm\n"
      "  object Outer: TLoggingPanel\n"
      "    object Inner: TLoggingPanel\n"
      "    end\n"
      "  end\n"
      "  object Second: TLoggingPanel\n"
      "  end\n"
      "end\n";
  TStringStream in(ToBinary(text));
  std::unique_ptr<TComponent> form(in.ReadComponent(nullptr));
  // The list is a local of this test, so the global pointer must be cleared before it goes out of
  // scope.
  gLoadedOrder = nullptr;
  EXPECT_EQ(order, (std::vector<String>{"Outer", "Inner", "Second"}));
  auto* inner = As<TLoggingPanel>(form->FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  // A component is still marked as loading when its Loaded begins, and no longer once the read has
  // returned.
  EXPECT_TRUE(inner->loadingInLoaded);
  EXPECT_FALSE(inner->IsLoading());
  EXPECT_EQ(inner->GetParent(), form->FindComponent("Outer"));
}

// Each bad form: the message, and the form being filled keeps its state and gains nothing.
TEST(FormComponents, FailedLoadsLeaveTheFormAsItWas) {
  // The place given depends on the fault. An unknown class or property and a repeated name point
  // at the start of their line's text, while a bad value points at the value: in "  Left = 'ten'"
  // the quote is at column 10. For a set it is the opening bracket, column 18, and not the wrong
  // element. Several cases change Caption before the fault, to show that values already read do
  // not stick.
  const std::pair<std::string, const char*> cases[] = {
      {"object F: TForm\n  object P: TPanel\n    object X: TXxx\n    end\n  end\nend\n",
       "Class TXxx not found (at line 3, column 5)"},
      {"object F: TForm\n  Caption = 'changed'\n  object P: TPanel\n    Bogus = 1\n  end\nend\n",
       "Property Bogus does not exist in TPanel (at line 4, column 5)"},
      {"object F: TForm\n  Caption = 'changed'\n  Left = 'ten'\nend\n",
       "Wrong value type for Left (Integer): integer expected but string found (at line 3, column 10)"},
      {"object F: TForm\n  object P: TPanel\n    Align = alMiddle\n  end\nend\n",
       "Invalid value alMiddle for Align (TAlign) (at line 3, column 13)"},
      {"object F: TForm\n  object P: TPanel\n    Font.Style = [fsBold, fsWide]\n  end\nend\n",
       "Invalid set element fsWide for Font.Style (at line 3, column 18)"},
      {"object F: TForm\n  object P: TPanel\n    Visible = 1\n  end\nend\n",
       "Wrong value type for Visible (Boolean): True or False expected but integer found (at line 3, column "
       "15)"},
      {"object F: TForm\n  ActiveControl = Nowhere\n  object P: TPanel\n  end\nend\n",
       "Component Nowhere not found for ActiveControl (at line 2, column 19)"},
      {"object F: TForm\n  object P: TPanel\n    OnClick = Missing\n  end\nend\n",
       "Method Missing not found in TForm (at line 3, column 15)"},
      {"object F: TForm\n  object P: TPanel\n  end\n  object P: TPanel\n  end\nend\n",
       "A component named P already exists (at line 4, column 3)"},
      {"object F: TForm\n  object P: TPanel\n    Tag = 99999999999\n  end\nend\n",
       "Value 99999999999 out of range for Tag (Integer) (at line 3, column 11)"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    TForm form(nullptr);
    form.SetName("Kept");
    form.SetCaption("before");
    form.SetBounds(1, 2, 300, 200);
    // This panel was there before the load and has to survive it. It has no name, so it cannot
    // clash with the P in the cases.
    auto* existing = new TPanel(&form);
    existing->SetParent(&form);
    std::string error;
    // If nothing is thrown, error stays empty and the comparison below fails, so a load that
    // wrongly succeeds is noticed.
    try {
      ReadFormData(text, &form);
    } catch (const Exception& e) {
      error = e.Message();
    }
    EXPECT_EQ(error, message);
    // A count of 1 means that the panels created by the failed load are gone and the earlier one
    // is still there; 2 would mean a leftover, 0 that too much was removed.
    EXPECT_EQ(form.GetComponentCount(), 1);
    EXPECT_EQ(form.GetControlCount(), 1);
    EXPECT_EQ(form.GetName(), "Kept");
    EXPECT_EQ(form.GetCaption(), "before");
    EXPECT_EQ(form.GetLeft(), 1);
    EXPECT_FALSE(form.IsLoading());
  }
}

// Panel1 is read and fits its field before OkButton fails. The new panel is then removed with the
// rest, so the field must return to null or it would point at a destroyed component.
TEST(FormComponents, FailedLoadIntoAFormClassUnbindsItsFields) {
  TOrderForm form(nullptr);
  const std::string text =
      "object OrderForm: TOrderForm\n  object Panel1: TPanel\n  end\n  object OkButton: TPanel\n  end\nend\n";
  EXPECT_EQ(MessageOf<EReadError>([&] { ReadFormData(text, &form); }),
            "Field OkButton of TOrderForm is a TButton, the file makes it a TPanel (at line 4, column 3)");
  EXPECT_EQ(form.Panel1, nullptr);
  EXPECT_EQ(form.GetComponentCount(), 0);
}

// The enumerator is fbsDialog in C++ but bsDialog in the file, so the name has to be mapped both
// when reading and when writing.
TEST(FormComponents, FormBorderStyleReadsUnderItsFileNames) {
  TForm form(nullptr);
  ReadFormData("object F: TForm\n  BorderStyle = bsDialog\nend\n", &form);
  EXPECT_EQ(form.GetBorderStyle(), fbsDialog);
  TMemoryStream binary;
  binary.WriteComponent(&form);
  EXPECT_NE(ToText(binary.Data()).find("  BorderStyle = bsDialog\n"), std::string::npos);
}

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder unique, so tests running at the same time
    // do not see each other's files and FilesIn can compare the full contents.
    dir = std::filesystem::temp_directory_path() /
          ("vcl_forms_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The names in `folder`, sorted.
  static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename());
    // A directory iterator promises no order, so without the sort the comparisons would depend on
    // the file system.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path dir;
};

TEST_F(FileTest, FilesInEitherFormatReadBack) {
  std::unique_ptr<TOrderForm> form(MakeOrderForm());
  for (bool asText : {true, false}) {
    const String path = (dir / (asText ? "order.dfm" : "order.bin")).string();
    WriteComponentFile(path, form.get(), asText);
    // Binary files begin with the signature TPF0, so this tells which format was really written,
    // whatever the extension.
    EXPECT_EQ(Slurp(path).compare(0, 4, "TPF0") == 0, !asText);
    TOrderForm copy(nullptr);
    // The call is the same for both files; the caller does not say which format it expects.
    ReadComponentFile(path, &copy);
    EXPECT_EQ(copy.GetCaption(), "Orders");
    ASSERT_NE(copy.OkButton, nullptr);
    EXPECT_EQ(copy.OkButton->GetCaption(), "OK");
  }
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"order.bin", "order.dfm"}));  // no temporary left
}

TEST_F(FileTest, FailedSaveLeavesTheOldFile) {
  const std::filesystem::path path = dir / "kept.dfm";
  std::ofstream(path) << "old contents";
  // A form that cannot be written: a name longer than the format holds.
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetName(std::string(300, 'P'));
  // Names are stored with a one-byte length, so 300 characters cannot be written. Only the first
  // 29 characters of the message are compared, which is the fixed wording and the first P of the
  // name.
  EXPECT_EQ(MessageOf<EWriteError>([&] { WriteComponentFile(path.string(), &form); }).substr(0, 29),
            "Name longer than 255 bytes: P");
  EXPECT_EQ(Slurp(path), "old contents");
  // A target that cannot be replaced: the temporary file goes, the directory stays as it was.
  panel->SetName("Panel1");
  // A directory with something in it takes the place of the target file, so the save fails at the
  // target although the form itself can now be written.
  const std::filesystem::path blocked = dir / "blocked";
  std::filesystem::create_directories(blocked / "inside");
  EXPECT_EQ(MessageOf<EWriteError>([&] { WriteComponentFile(blocked.string(), &form, false); }),
            "Cannot write file \"" + blocked.string() + "\": Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"blocked", "kept.dfm"}));  // no temporary left
}

TEST_F(FileTest, MissingFileIsAClearError) {
  const String path = (dir / "none.dfm").string();
  // Opening the file is what fails, so the null instance plays no part in the expected error.
  EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadComponentFile(path, nullptr); }),
            "Cannot open file \"" + path + "\": No such file or directory");
}

}  // namespace
}  // namespace vcl::test
