// Designer scripts on a small form: each row a script and what the saved file then differs from
// the opened one (a line diff: "-" a line that went, "+" one that came). Undo and redo of each kind
// of command are rows too: back at the opened state, the save is the file byte for byte. A script
// that fails names its line and leaves the form as the lines before it made it.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Files.h"
#include "groupdeck/design/Register.h"
#include "vcl/DesignDocument.h"

namespace groupdeck::test {
namespace {

using namespace vcl;
namespace fs = std::filesystem;

// By hand, partly in another tool's layout (a colour by number), so rewriting what nobody changed
// would show.
const char* const kForm = R"(object Form1: TForm1
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Caption = 'Form1'
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 40
    Height = 13
    Caption = 'Name'
    FocusControl = Edit1
    Color = 255
  end
  object Edit1: TEdit
    Left = 56
    Top = 8
    Width = 121
    Height = 21
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 8
    Top = 40
    Width = 100
    Height = 80
    TabOrder = 1
    object Button1: TButton
      Left = 8
      Top = 8
      Width = 75
      Height = 25
      Caption = 'OK'
      TabOrder = 0
    end
  end
  object Deck1: TGroupDeck
    Left = 200
    Top = 40
    Width = 150
    Height = 200
    HotTrackColor = clHighlight
    HotTrack = False
    Flat = False
    GroupPosition = tgVertical
    GroupJustification = tjCenter
    Color = clBtnShadow
    GroupHeight = 17
    GroupFont.Charset = DEFAULT_CHARSET
    GroupFont.Color = clWindowText
    GroupFont.Height = -11
    GroupFont.Name = 'MS Sans Serif'
    GroupFont.Style = []
    ActiveGroupIndex = 0
    ScrollSpeed = 0
    object TDeckPage
      Left = 0
      Top = 17
      Caption = 'Mail'
      Enabled = True
      object Send: TButton
        Left = 8
        Top = 8
        Width = 75
        Height = 25
        Caption = 'Send'
        TabOrder = 0
      end
    end
    object TDeckPage
      Left = 0
      Top = 0
      Caption = 'Notes'
      Enabled = True
    end
    object Loose: TButton
      Left = 8
      Top = 150
      Width = 75
      Height = 25
      Caption = 'Loose'
      TabOrder = 2
    end
  end
end
)";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of `after` that are not in `before` ("+") and the other way ("-"), in file order,
// by the longest common subsequence.
std::string LineDiff(const std::string& before, const std::string& after) {
  const std::vector<std::string> a = Lines(before), b = Lines(after);
  std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;)
      common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  }
  std::string out;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      ++i, ++j;
    } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
      out += "-" + a[i++] + "\n";
    } else {
      out += "+" + b[j++] + "\n";
    }
  }
  return out;
}

class DesignScriptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Register(); }

  // Runs `script` on a fresh copy of the form, then saves it; the failure, if any. `shown`: on
  // the form as the designer shows it, its windows made and laid out.
  std::optional<TScriptFailure> Run(const std::string& script, bool shown = false) {
    test_files::WriteFile(path, kForm);
    TDesignDocument document(OpenDesignFormFile(path.string()));
    if (shown) {
      document.Form()->Show();
      Application->ProcessMessages();
    }
    std::optional<TScriptFailure> failure = RunDesignScript(document, script);
    document.Save();
    return failure;
  }

  test_files::ScratchFolder folder{"design_script"};
  fs::path path = folder.Path() / "Form1.dfm";
};

TEST_F(DesignScriptTest, EachScriptSavesExactlyItsEdits) {
  struct Case {
    const char* name;
    const char* script;
    const char* diff;
  };
  const Case cases[] = {
      {"set a caption", "select Button1\nset Caption 'Go on'",
       "-      Caption = 'OK'\n+      Caption = 'Go on'\n"},
      {"set, undone", "select Button1\nset Caption 'Go on'\nundo", ""},
      {"set, undone, redone", "select Button1\nset Caption 'Go on'\nundo\nredo",
       "-      Caption = 'OK'\n+      Caption = 'Go on'\n"},
      {"set a colour", "select Label1\nset Color clBlue", "-    Color = 255\n+    Color = clBlue\n"},
      // The font is written whole once it is the control's own.
      {"set a nested set", "select Edit1\nset Font.Style [fsBold]",
       "+    Font.Charset = DEFAULT_CHARSET\n+    Font.Color = clWindowText\n+    Font.Height = -11\n"
       "+    Font.Name = 'MS Sans Serif'\n+    Font.Style = [fsBold]\n+    ParentFont = False\n"},
      {"move and size", "select Edit1\nmove 60 10\nsize 100 21",
       "-    Left = 56\n-    Top = 8\n-    Width = 121\n+    Left = 60\n+    Top = 10\n+    Width = 100\n"},
      {"move and size, undone", "select Edit1\nmove 60 10\nsize 100 21\nundo\nundo", ""},
      {"add a button to the panel, cut to its size", "add TButton Panel1 40 40 75 25",
       "+    object Button2: TButton\n+      Left = 40\n+      Top = 40\n+      Width = 60\n+      Height = "
       "25\n"
       "+      Caption = 'Button2'\n+      TabOrder = 1\n+    end\n"},
      {"add, undone", "add TButton Panel1 40 40 75 25\nundo", ""},
      {"delete a referenced edit box", "select Edit1\ndelete",
       "-    FocusControl = Edit1\n-  object Edit1: TEdit\n-    Left = 56\n-    Top = 8\n-    Width = 121\n"
       "-    Height = 21\n-    TabOrder = 0\n-  end\n-    TabOrder = 1\n+    TabOrder = 0\n"},
      {"delete a panel with its button, undone", "select Panel1\ndelete\nundo", ""},
      {"delete, undone, redone, undone", "select Edit1\ndelete\nundo\nredo\nundo", ""},
      {"copy a button to a deck's page", "select Button1\ncopy\npaste Deck1.<page 2>",
       "+      object Button2: TButton\n+        Left = 8\n+        Top = 8\n+        Width = 75\n+        "
       "Height = 25\n"
       "+        Caption = 'OK'\n+        TabOrder = 0\n+      end\n"},
      // A pasted control comes last in its new parent's tab order, whatever it had where copied.
      {"copy a panel onto an empty page", "select Panel1\ncopy\npaste Deck1.<page 2>",
       "+      object Panel2: TPanel\n+        Left = 8\n+        Top = 40\n+        Width = 100\n+        "
       "Height = 80\n"
       "+        TabOrder = 0\n+        object Button2: TButton\n+          Left = 8\n+          Top = 8\n"
       "+          Width = 75\n+          Height = 25\n+          Caption = 'OK'\n+          TabOrder = 0\n+ "
       "       end\n"
       "+      end\n"},
      {"copy an edit box onto a panel", "select Edit1\ncopy\npaste Panel1",
       "+    object Edit2: TEdit\n+      Left = 56\n+      Top = 8\n+      Width = 121\n+      Height = 21\n"
       "+      TabOrder = 1\n+    end\n"},
      {"cut and paste back, undone twice", "select Label1\ncut\npaste\nundo\nundo", ""},
      // A verb runs on a copy of the deck, whose hidden page the deck lays out afresh (the file
      // had it at the top).
      {"a verb: add a group", "select Deck1\nverb 0",
       "-      Top = 0\n+      Top = 17\n+    object TDeckPage\n+      Left = 0\n+      Top = 17\n"
       "+      Caption = 'Group3'\n+      Enabled = True\n+    end\n"},
      {"a verb with an answer: rename the group", "select Deck1\nverb 2 Inbox",
       "-      Caption = 'Mail'\n+      Caption = 'Inbox'\n-      Top = 0\n+      Top = 17\n"},
      // The deck lays its pages out again for an edit; undone, they are where the file had them.
      {"Flat, undone", "select Deck1\nset Flat True\nundo", ""},
      {"Flat, undone, redone, undone", "select Deck1\nset Flat True\nundo\nredo\nundo", ""},
      {"the group position, undone", "select Deck1\nset GroupPosition tgHorizontal\nundo", ""},
      {"the group height, undone", "select Deck1\nset GroupHeight 20\nundo", ""},
      {"a verb, undone", "select Deck1\nverb 0\nundo", ""},
      {"going forward, undone", "select Deck1\nverb 3\nundo", ""},
      {"the deck moved, undone", "select Deck1\nmove 210 50\nundo", ""},
      {"the deck sized, undone", "select Deck1\nsize 160 220\nundo", ""},
      {"verbs undone and redone", "select Deck1\nverb 0\nverb 2 Inbox\nundo\nundo\nredo\nundo", ""},
      {"rename, and the reference follows", "select Edit1\nset Name NameEdit",
       "-    FocusControl = Edit1\n+    FocusControl = NameEdit\n-  object Edit1: TEdit\n+  object NameEdit: "
       "TEdit\n"},
      {"tab order", "select Panel1\nset TabOrder 0",
       "-    TabOrder = 0\n+    TabOrder = 1\n-    TabOrder = 1\n+    TabOrder = 0\n"},
      // A control a file holds in the deck itself, not on a page, is written where it was read;
      // moved or deleted, it is written once where it is, or not at all.
      // (The line diff matches the moved block's lines where they stand: it went after the deck.)
      {"move a control out of the deck", "select Loose\nparent Form1",
       "+  end\n-      TabOrder = 2\n+    TabOrder = 3\n-  end\n"},
      {"move a control out of the deck, undone", "select Loose\nparent Form1\nundo", ""},
      {"delete a control in the deck", "select Loose\ndelete",
       "-    object Loose: TButton\n-      Left = 8\n-      Top = 150\n-      Width = 75\n-      Height = "
       "25\n"
       "-      Caption = 'Loose'\n-      TabOrder = 2\n-    end\n"},
      {"delete a control in the deck, undone", "select Loose\ndelete\nundo", ""},
      // A deck is 150 x 300 of its own; in a panel of 100 x 80 it is cut to what the panel shows.
      {"add a deck to a smaller panel", "add TGroupDeck Panel1 10 10",
       "+    object GroupDeck1: TGroupDeck\n+      Left = 10\n+      Top = 10\n+      Width = 90\n+      "
       "Height = 70\n"
       "+      HotTrackColor = clHighlight\n+      HotTrack = True\n+      Flat = False\n"
       "+      GroupPosition = tgVertical\n+      GroupJustification = tjLeftText\n+      Color = clGray\n"
       "+      GroupHeight = 17\n+      GroupFont.Charset = DEFAULT_CHARSET\n+      GroupFont.Color = "
       "clWindowText\n"
       "+      GroupFont.Height = -11\n+      GroupFont.Name = 'MS Sans Serif'\n+      GroupFont.Style = []\n"
       "+      ActiveGroupIndex = -1\n+      ScrollSpeed = 0\n+    end\n"},
      {"comments and blank lines", "# nothing\n\n   # indented\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<TScriptFailure> failure = Run(c.script);
    EXPECT_FALSE(failure) << failure->Line << ": " << failure->Text << ": " << failure->Message;
    EXPECT_EQ(LineDiff(kForm, test_files::Slurp(path)), c.diff);
  }
}

// Shown, the deck lays out its hidden page where the file did not have it (Top 17, not 0); an
// edit of the deck that is undone gives the file back byte for byte all the same.
TEST_F(DesignScriptTest, UndoneEditsOfAShownDeckSaveTheOpenedFile) {
  for (const char* script : {
           "select Deck1\nset Flat True\nundo",
           "select Deck1\nset Flat True\nundo\nredo\nundo",
           "select Deck1\nset GroupPosition tgHorizontal\nundo",
           "select Deck1\nset GroupHeight 24\nundo",
           "select Deck1\nmove 210 50\nsize 160 220\nundo\nundo",
           "select Deck1\nverb 0\nundo",
           "select Deck1\nverb 3\nundo",
           "select Deck1\nverb 0\nverb 2 Inbox\nundo\nundo\nredo\nundo",
           "select Send\nset Caption 'Go'\nundo",
       }) {
    SCOPED_TRACE(script);
    const std::optional<TScriptFailure> failure = Run(script, true);
    EXPECT_FALSE(failure) << failure->Line << ": " << failure->Text << ": " << failure->Message;
    EXPECT_EQ(LineDiff(kForm, test_files::Slurp(path)), "");
  }
}

// What a paste selects is what it put on the parent, not the controls those hold: a deck's
// pages hold controls the form owns.
TEST_F(DesignScriptTest, APasteSelectsOnlyWhatItPutOnTheParent) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << kForm;
  TDesignDocument document(OpenDesignFormFile(path.string()));
  const std::optional<TScriptFailure> failure = RunDesignScript(document, "select Deck1\ncopy\npaste");
  ASSERT_FALSE(failure) << failure->Line << ": " << failure->Text << ": " << failure->Message;
  EXPECT_EQ(document.Selection(), std::vector<String>{"GroupDeck1"});
  EXPECT_NE(document.Form()->FindComponent("Button2"), nullptr);  // the pasted deck's Send
}

TEST_F(DesignScriptTest, TheFirstFailingCommandStopsTheScriptAndChangesNothing) {
  struct Case {
    const char* name;
    const char* script;
    Integer line;
    const char* message;
    const char* diff;  // what the lines before it did
  };
  const Case cases[] = {
      {"a value the property refuses",
       "select Label1\nset Caption 'Go'\nset Color clNoSuchColour\nset Caption 'X'", 3,
       "Invalid value clNoSuchColour",
       "-    Width = 40\n+    Width = 15\n-    Caption = 'Name'\n+    Caption = 'Go'\n"},
      {"an unknown component", "select Button9", 1, "Component Button9 not found", ""},
      {"an unknown class", "add TNoSuchThing Form1", 1, "Class TNoSuchThing not found", ""},
      {"a verb out of range", "select Deck1\nverb 8", 2, "Verb index 8 is out of range", ""},
      {"nothing to undo", "undo", 1, "Nothing to undo", ""},
      {"the form cannot be deleted", "select Form1\ndelete", 2, "cannot be deleted", ""},
      {"a deck's page is removed by the deck's verb", "select Deck1.<page 1>\ndelete", 2,
       "its own verbs remove it", ""},
      {"a deck's page stays in the deck", "select Deck1.<page 2>\nparent Form1", 2,
       "stays where Deck1 puts it", ""},
      // A verb that changes nothing (its dialog cancelled) is no step of the history.
      {"a cancelled rename is nothing to undo", "select Deck1\nverb 2\nundo", 3, "Nothing to undo", ""},
      {"an unknown command", "select Edit1\nfrobnicate", 2, "Unknown command 'frobnicate'", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<TScriptFailure> failure = Run(c.script);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Line, c.line);
    EXPECT_NE(failure->Message.find(c.message), String::npos) << failure->Message;
    EXPECT_EQ(LineDiff(kForm, test_files::Slurp(path)), c.diff);
  }
}

}  // namespace
}  // namespace groupdeck::test
