// Lossless reading: what the platform does not know becomes a note with its place and is kept;
// the strict reader still refuses it with today's error; a save gives back what nobody changed
// and writes what changed in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Streams.h"

namespace vcl::test {
namespace {

std::string ToBinary(const std::string& text) {
  TStringStream in(text);
  TMemoryStream out;
  ObjectTextToBinary(in, out);
  return out.Data();
}

// A form holding one of each thing the platform does not know.
const std::string kForm =
    "object Form1: TForm\n"                // 1
    "  Left = 1\n"                         // 2
    "  Frobs = 3\n"                        // 3  property TForm does not publish
    "  Color = clGradientActiveCaption\n"  // 4  a colour the platform lacks
    "  ActiveControl = Nowhere\n"          // 5  a component the form does not hold
    "  object Thing1: TFrobnicator\n"      // 6  a class the program does not have
    "    Left = 4\n"
    "    Wobble = 'x'\n"
    "    object Button2: TButton\n"
    "      Caption = 'Inside'\n"
    "    end\n"
    "  end\n"
    "  inherited Gone: TPanel\n"  // 13 an ancestor's component, no ancestor
    "    Caption = 'G'\n"
    "  end\n"
    "  object Button1: TButton\n"
    "    Left = 9\n"
    "    Caption = 'Go'\n"
    "  end\n"
    "end\n";

struct Read {
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  std::vector<TFormNote> notes;
};

Read ReadLossless(const std::string& data) {
  Read read;
  TReader reader;
  reader.SetLossless(true);
  ReadFormData(data, read.form.get(), &reader);
  read.notes = reader.GetNotes();
  return read;
}

TEST(FormLossless, EachUnknownIsANoteWithItsPlace) {
  const struct {
    TFormNoteKind kind;
    const char* message;
    Int64 line, column;
  } expected[] = {
      {fnUnknownProperty, "Property Frobs does not exist in TForm: kept as read", 3, 3},
      {fnKeptValue, "Invalid value clGradientActiveCaption for Color (TColor): the value is kept as read", 4,
       11},
      {fnUnknownClass, "Class TFrobnicator not found: kept as a placeholder", 6, 3},
      {fnMissingAncestor, "Ancestor for 'Gone' not found: kept whole as read", 13, 3},
      {fnUnknownReference, "Component Nowhere not found for ActiveControl: kept as read", 5, 19},
  };
  const Read read = ReadLossless(kForm);
  ASSERT_EQ(read.notes.size(), std::size(expected));
  for (size_t i = 0; i < read.notes.size(); ++i) {
    SCOPED_TRACE(expected[i].message);
    EXPECT_EQ(read.notes[i].Kind, expected[i].kind);
    EXPECT_EQ(read.notes[i].Message, expected[i].message);
    EXPECT_EQ(read.notes[i].Position(),
              "line " + IntToStr(expected[i].line) + ", column " + IntToStr(expected[i].column));
  }
  // The placeholder keeps its class and holds the known control read inside it.
  TComponent* thing = read.form->FindComponent("Thing1");
  ASSERT_NE(thing, nullptr);
  EXPECT_TRUE(thing->IsPlaceholder());
  EXPECT_EQ(thing->ClassName(), "TFrobnicator");
  auto* inside = As<TButton>(read.form->FindComponent("Button2"));
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->GetParent(), thing);
}

// In a binary file a note's place is the byte where the entry starts: the name's length byte
// for a property or an object, the tag for a value.
TEST(FormLossless, BinaryNotesPointAtTheirBytes) {
  const std::string binary = ToBinary(kForm);
  const Read read = ReadLossless(binary);
  ASSERT_EQ(read.notes.size(), 5u);
  const struct {
    size_t skip;
    const char* bytes;
  } at[] = {{1, "Frobs"}, {2, "clGradientActiveCaption"}, {1, "TFrobnicator"}, {2, "TPanel"}, {2, "Nowhere"}};
  for (size_t i = 0; i < read.notes.size(); ++i) {
    SCOPED_TRACE(read.notes[i].Message);
    EXPECT_EQ(read.notes[i].Column, 0);
    const auto offset = static_cast<size_t>(read.notes[i].Line);
    EXPECT_EQ(binary.substr(offset + at[i].skip, std::strlen(at[i].bytes)), at[i].bytes);
  }
}

TEST(FormLossless, StrictReadingKeepsTodaysErrors) {
  const struct {
    std::string form;
    std::string error;
  } cases[] = {
      {kForm, "Property Frobs does not exist in TForm (at line 3, column 3)"},
      {"object Form1: TForm\n  object Thing1: TFrobnicator\n  end\nend\n",
       "Class TFrobnicator not found (at line 2, column 3)"},
      {"object Form1: TForm\n  Color = clGradientActiveCaption\nend\n",
       "Invalid value clGradientActiveCaption for Color (TColor) (at line 2, column 11)"},
      {"object Form1: TForm\n  inherited Gone: TPanel\n  end\nend\n",
       "Ancestor for 'Gone' not found (at line 2, column 3)"},
  };
  for (const auto& c : cases) {
    TForm form(nullptr);
    try {
      ReadFormData(c.form, &form);
      ADD_FAILURE() << "read without error: " << c.form;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.error);
    }
  }
}

TEST(FormLossless, SaveKeepsWhatNobodyChanged) {
  for (const bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    std::string file = kForm;
    if (crlf) {
      for (size_t at = file.find('\n'); at != std::string::npos; at = file.find('\n', at + 2))
        file.insert(at, "\r");
    }
    const Read read = ReadLossless(file);
    EXPECT_EQ(FormFileBytes(read.form.get(), true), file);

    // One property changed, one component removed, one added.
    auto* button = As<TButton>(read.form->FindComponent("Button1"));
    ASSERT_NE(button, nullptr);
    button->SetCaption("Stop");
    delete read.form->FindComponent("Button2");
    auto* added = new TButton(read.form.get());
    added->SetName("Button3");
    added->SetParent(read.form.get());
    std::string saved = FormFileBytes(read.form.get(), true);
    if (crlf) {
      EXPECT_EQ(saved.find("\n"), saved.find("\r\n") + 1) << "every line keeps the file's CR LF";
      size_t lf = 0, crlfCount = 0;
      for (size_t i = 0; i < saved.size(); ++i) {
        lf += saved[i] == '\n';
        crlfCount += saved[i] == '\n' && i > 0 && saved[i - 1] == '\r';
      }
      EXPECT_EQ(lf, crlfCount) << saved;
      saved.erase(std::remove(saved.begin(), saved.end(), '\r'), saved.end());
    }
    const std::string head = kForm.substr(0, kForm.find("    object Button2"));
    EXPECT_EQ(saved.substr(0, head.size()), head) << "the lines before the first change stay";
    EXPECT_EQ(saved.find("Button2"), std::string::npos) << saved;
    EXPECT_NE(saved.find("  object Button1: TButton\n    Left = 9\n    Caption = 'Stop'\n  end\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("  object Button3: TButton\n"), std::string::npos) << saved;
    // What is read back is what was saved.
    const Read again = ReadLossless(saved);
    EXPECT_EQ(FormFileBytes(again.form.get(), true), saved);
  }
}

// A placeholder moved in a designer writes its new place; everything it kept stays as read.
TEST(FormLossless, AMovedPlaceholderWritesOnlyItsPlace) {
  const Read read = ReadLossless(kForm);
  auto* thing = As<TControl>(read.form->FindComponent("Thing1"));
  ASSERT_NE(thing, nullptr);
  thing->SetLeft(20);
  std::string expected = kForm;
  expected.replace(expected.find("    Left = 4\n"), 13, "    Left = 20\n");
  EXPECT_EQ(FormFileBytes(read.form.get(), true), expected);
}

// Binary files some IDEs write start with a resource header; it is read, and written back with
// its size following the data.
TEST(FormLossless, ResourceHeaderIsKeptAndItsSizeFollows) {
  const std::string body = ToBinary("object Form1: TForm\n  Left = 1\n  Caption = 'Short'\nend\n");
  auto header = [](size_t size) {
    std::string h("\xFF\x0A\x00TFORM1\x00\x30\x10", 12);
    for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
    return h;
  };
  const std::string file = header(body.size()) + body;
  EXPECT_TRUE(IsBinaryFormData(file));
  const Read read = ReadLossless(file);
  EXPECT_EQ(FormFileBytes(read.form.get(), false), file);
  read.form->SetCaption("A longer caption");
  const std::string saved = FormFileBytes(read.form.get(), false);
  const std::string savedBody = saved.substr(16);
  EXPECT_EQ(saved.substr(0, 16), header(savedBody.size()));
  // The strict reader reads it too.
  TForm strict(nullptr);
  ReadFormData(saved, &strict);
  EXPECT_EQ(strict.GetCaption(), "A longer caption");
}

}  // namespace
}  // namespace vcl::test
