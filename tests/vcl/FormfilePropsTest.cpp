// What real forms say about the form and the standard controls, through both formats: read
// and written back unchanged, controls at their defaults writing only what the class library
// writes for them, values written as read, and the non-visual components a form owns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClassesFixture.h"
#include "common/FormFormats.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace vcl::test {
namespace {

using form_formats::ToBinary;
using form_formats::ToText;

// A component of another kind than a control: a form holds it without a parent.
class TStandIn : public TComponent {
  VCL_DECLARE_CLASS(TStandIn, TComponent)
 public:
  explicit TStandIn(TComponent* owner) : TComponent(owner) {}
};
VCL_DEFINE_CLASS(TStandIn, TComponent, ComponentFactory<TStandIn>, nullptr)

// One that another component of the form nests under itself: not the form's to write.
class TNested : public TComponent {
  VCL_DECLARE_CLASS(TNested, TComponent)
 public:
  explicit TNested(TComponent* owner) : TComponent(owner) {}
  TComponent* holder = nullptr;
  TComponent* GetParentComponent() const override { return holder; }
};
VCL_DEFINE_CLASS(TNested, TComponent, nullptr, nullptr)

const bool kRegistered = (RegisterClasses({TStandIn::StaticClass()}), true);

// The form a text reads into, written back as text.
std::string TextOf(TComponent* root) {
  TMemoryStream binary;
  binary.WriteComponent(root);
  return ToText(binary.Data());
}

std::unique_ptr<TForm> Read(const std::string& data) {
  auto form = std::make_unique<TForm>(nullptr);
  TReader reader;
  reader.SetIgnoreMissingMethods(true);  // the handlers are kept by name
  ReadFormData(data, form.get(), &reader);
  return form;
}

// Each text is what the class library's writers write; read in either format, it is written
// back byte for byte.
TEST(FormfileProps, RealFormsComeBackAsTheyWereWritten) {
  const std::string cases[] = {
      // The form's own properties, its events and the values it writes as read.
      "object PropsForm: TForm\n"
      "  Left = 200\n"
      "  Top = 120\n"
      "  BorderIcons = [biSystemMenu, biMinimize]\n"
      "  BorderStyle = bsDialog\n"
      "  Caption = 'Options'\n"
      "  ClientHeight = 300\n"
      "  ClientWidth = 400\n"
      "  Color = clBtnFace\n"
      "  DoubleBuffered = True\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'Tahoma'\n"
      "  Font.Style = []\n"
      "  FormStyle = fsStayOnTop\n"
      "  KeyPreview = True\n"
      "  Padding.Left = 5\n"
      "  Padding.Top = 5\n"
      "  OldCreateOrder = False\n"
      "  Position = poScreenCenter\n"
      "  Scaled = False\n"
      "  ShowHint = True\n"
      "  WindowState = wsMaximized\n"
      "  OnActivate = FormActivate\n"
      "  OnClose = FormClose\n"
      "  OnCloseQuery = FormCloseQuery\n"
      "  OnCreate = FormCreate\n"
      "  OnDestroy = FormDestroy\n"
      "  OnDeactivate = FormDeactivate\n"
      "  OnKeyDown = FormKeyDown\n"
      "  OnKeyPress = FormKeyPress\n"
      "  OnPaint = FormPaint\n"
      "  OnResize = FormResize\n"
      "  OnShow = FormShow\n"
      "  PixelsPerInch = 96\n"
      "  TextHeight = 13\n"
      "end\n",
      // An older file: the outer size, and the designer's values at other numbers.
      "object OldForm: TForm\n"
      "  Left = 406\n"
      "  Top = 256\n"
      "  Width = 696\n"
      "  Height = 480\n"
      "  Caption = 'Form2'\n"
      "  Color = clWindow\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Style = []\n"
      "  OldCreateOrder = True\n"
      "  PixelsPerInch = 120\n"
      "  TextHeight = 16\n"
      "end\n",
      // The controls: buttons of a dialog, a wrapped label, an anchored edit box, a panel.
      "object Dialog: TForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  ActiveControl = NameEdit\n"
      "  ClientHeight = 200\n"
      "  ClientWidth = 320\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Style = []\n"
      "  object NameLabel: TLabel\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 120\n"
      "    Height = 40\n"
      "    Alignment = taRightJustify\n"
      "    Anchors = [akLeft, akTop, akRight]\n"
      "    AutoSize = False\n"
      "    Caption = 'A caption long enough to wrap'\n"
      "    FocusControl = NameEdit\n"
      "    Transparent = True\n"
      "    Layout = tlCenter\n"
      "    WordWrap = True\n"
      "  end\n"
      "  object NameEdit: TEdit\n"
      "    Left = 136\n"
      "    Top = 8\n"
      "    Width = 176\n"
      "    Height = 21\n"
      "    Hint = 'Your name'\n"
      "    Anchors = [akLeft, akTop, akRight]\n"
      "    Constraints.MaxWidth = 400\n"
      "    Constraints.MinWidth = 50\n"
      "    ParentShowHint = False\n"
      "    ShowHint = True\n"
      "    TabOrder = 0\n"
      "    Text = 'Ada'\n"
      "    OnKeyPress = NameEditKeyPress\n"
      "  end\n"
      "  object Buttons: TPanel\n"
      "    AlignWithMargins = True\n"
      "    Left = 3\n"
      "    Top = 156\n"
      "    Width = 314\n"
      "    Height = 41\n"
      "    Margins.Top = 0\n"
      "    Align = alBottom\n"
      "    BevelOuter = bvNone\n"
      "    DoubleBuffered = True\n"
      "    Padding.Right = 4\n"
      "    ParentDoubleBuffered = False\n"
      "    TabOrder = 1\n"
      "    object OkButton: TButton\n"
      "      Left = 152\n"
      "      Top = 8\n"
      "      Width = 75\n"
      "      Height = 25\n"
      "      Anchors = [akRight, akBottom]\n"
      "      Caption = 'OK'\n"
      "      Default = True\n"
      "      ModalResult = 1\n"
      "      TabOrder = 0\n"
      "    end\n"
      "    object CancelButton: TButton\n"
      "      Left = 232\n"
      "      Top = 8\n"
      "      Width = 75\n"
      "      Height = 25\n"
      "      Anchors = [akRight, akBottom]\n"
      "      Cancel = True\n"
      "      Caption = 'Cancel'\n"
      "      ModalResult = 2\n"
      "      TabOrder = 1\n"
      "    end\n"
      "  end\n"
      "end\n",
      // A component that is not a control comes first, and the form's Menu names it.
      "object MenuForm: TForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Width = 320\n"
      "  Height = 240\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Style = []\n"
      "  Menu = MainMenu1\n"
      "  object MainMenu1: TStandIn\n"
      "  end\n"
      "  object Panel1: TPanel\n"
      "    Left = 0\n"
      "    Top = 0\n"
      "    Width = 185\n"
      "    Height = 41\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, text.find('\n')));
    EXPECT_EQ(TextOf(Read(text).get()), text);
    const std::string binary = ToBinary(text);
    TMemoryStream written;
    written.WriteComponent(Read(binary).get());
    EXPECT_EQ(written.Data(), binary);
  }
}

TEST(FormfileProps, TheReadValuesTakeEffect) {
  const std::unique_ptr<TForm> form = Read(
      "object F: TForm\n"
      "  ClientHeight = 200\n  ClientWidth = 320\n  Menu = M\n  Position = poScreenCenter\n"
      "  BorderIcons = [biSystemMenu]\n  KeyPreview = True\n  PixelsPerInch = 120\n"
      "  object M: TStandIn\n  end\n"
      "  object OkButton: TButton\n    Cancel = True\n    Default = True\n    ModalResult = 1\n"
      "    Anchors = [akRight, akBottom]\n    Constraints.MinWidth = 90\n    Margins.Left = 7\n  end\n"
      "end\n");
  EXPECT_EQ(form->GetClientWidth(), 320);
  EXPECT_EQ(form->GetClientHeight(), 200);
  EXPECT_EQ(form->GetMenu(), form->FindComponent("M"));
  EXPECT_EQ(form->GetPosition(), poScreenCenter);
  EXPECT_EQ(form->GetBorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_TRUE(form->GetKeyPreview());
  EXPECT_EQ(form->GetPixelsPerInch(), 120);
  auto* ok = As<TButton>(form->FindComponent("OkButton"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->GetCancel());
  EXPECT_TRUE(ok->GetDefault());
  EXPECT_EQ(ok->GetModalResult(), mrOk);
  EXPECT_EQ(ok->GetAnchors(), (TAnchors{akRight, akBottom}));
  EXPECT_EQ(ok->GetWidth(), 90);  // the constraint applies once the button is loaded
  EXPECT_EQ(ok->GetMargins()->GetLeft(), 7);
  // The menu reference does not outlive the component.
  delete form->FindComponent("M");
  EXPECT_EQ(form->GetMenu(), nullptr);
}

// A control made in code and left alone writes what the class library writes for it.
TEST(FormfileProps, ControlsAtTheirDefaultsWriteOnlyTheirPlaceAndTabOrder) {
  const struct {
    const char* name;
    std::function<TControl*(TForm*)> make;
    std::string written;
  } cases[] = {
      {"TEdit", [](TForm* f) { return new TEdit(f); },
       "  object Control1: TEdit\n    Left = 0\n    Top = 0\n    Width = 121\n    Height = 21\n"
       "    TabOrder = 0\n  end\n"},
      {"TLabel", [](TForm* f) { return new TLabel(f); },
       "  object Control1: TLabel\n    Left = 0\n    Top = 0\n    Width = 65\n    Height = 17\n  end\n"},
      {"TButton", [](TForm* f) { return new TButton(f); },
       "  object Control1: TButton\n    Left = 0\n    Top = 0\n    Width = 75\n    Height = 25\n"
       "    TabOrder = 0\n  end\n"},
      {"TPanel", [](TForm* f) { return new TPanel(f); },
       "  object Control1: TPanel\n    Left = 0\n    Top = 0\n    Width = 185\n    Height = 41\n"
       "    TabOrder = 0\n  end\n"},
  };
  const std::string formLines =
      "object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 320\n  Height = 240\n"
      "  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form(nullptr);
    form.SetName("Form1");
    TControl* control = c.make(&form);
    control->SetName("Control1");
    control->SetParent(&form);
    EXPECT_EQ(TextOf(&form), formLines + c.written + "end\n");
  }
}

// PixelsPerInch and TextHeight are the designer's: written when a file set them, whatever
// their value, and never for a form made in code.
TEST(FormfileProps, DesignerValuesAreWrittenOnlyWhenTheFileSetThem) {
  TForm made(nullptr);
  made.SetPixelsPerInch(120);
  const std::string fromCode = TextOf(&made);
  EXPECT_EQ(fromCode.find("PixelsPerInch"), std::string::npos);
  EXPECT_EQ(fromCode.find("TextHeight"), std::string::npos);
  EXPECT_EQ(fromCode.find("ClientWidth"), std::string::npos);
  EXPECT_NE(fromCode.find("  Width = 320\n"), std::string::npos);

  // A form read again from a file without them forgets them; a failed read keeps what was.
  const std::unique_ptr<TForm> form = Read("object F: TForm\n  PixelsPerInch = 96\n  TextHeight = 13\nend\n");
  EXPECT_NE(TextOf(form.get()).find("  PixelsPerInch = 96\n  TextHeight = 13\n"), std::string::npos);
  EXPECT_THROW(ReadFormData("object F: TForm\n  Caption = 'x'\n  Bogus = 1\nend\n", form.get()), EReadError);
  EXPECT_NE(TextOf(form.get()).find("  PixelsPerInch = 96\n"), std::string::npos);
  ReadFormData("object F: TForm\n  Caption = 'x'\nend\n", form.get());
  EXPECT_EQ(TextOf(form.get()).find("PixelsPerInch"), std::string::npos);
}

TEST(FormfileProps, TheFormWritesTheComponentsNoControlHoldsFirst) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* panel = new TPanel(&form);
  panel->SetName("Panel1");
  panel->SetParent(&form);
  auto* first = new TStandIn(&form);
  first->SetName("First");
  auto* nested = new TNested(&form);
  nested->SetName("Nested");
  nested->holder = panel;  // written, if at all, by what holds it
  auto* second = new TStandIn(&form);
  second->SetName("Second");
  const std::string text = TextOf(&form);
  const size_t at[] = {text.find("object First: TStandIn"), text.find("object Second: TStandIn"),
                       text.find("object Panel1: TPanel")};
  EXPECT_LT(at[0], at[1]);
  EXPECT_LT(at[1], at[2]);
  EXPECT_NE(at[2], std::string::npos);
  EXPECT_EQ(text.find("Nested"), std::string::npos);

  const std::unique_ptr<TForm> copy = Read(text);
  EXPECT_TRUE(Is<TStandIn>(copy->FindComponent("First")));
  EXPECT_TRUE(Is<TStandIn>(copy->FindComponent("Second")));
  EXPECT_EQ(TextOf(copy.get()), text);
}

}  // namespace
}  // namespace vcl::test
