// The command stack on a form opened for design: each command does, undoes and redoes itself, a
// refused one changes nothing and records nothing, the modified mark follows the saved state, and
// undoing back to the opened state saves the file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Files.h"
#include "vcl/DesignCommands.h"
#include "vcl/DsgnIntf.h"

namespace vcl::test {
namespace {

namespace fs = std::filesystem;

// Written by hand in another tool's layout (a colour by number, a blank Hint), so a save that
// rewrote what nobody changed would show.
const char* const kForm = R"(object Form1: TForm1
  Left = 0
  Top = 0
  Width = 320
  Height = 240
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
  object Panel1: TPanel
    Left = 8
    Top = 40
    Width = 200
    Height = 100
    TabOrder = 0
    object Button1: TButton
      Left = 8
      Top = 8
      Width = 75
      Height = 25
      Caption = 'OK'
      TabOrder = 0
    end
  end
  object Edit1: TEdit
    Left = 8
    Top = 160
    Width = 121
    Height = 21
    TabOrder = 1
  end
end
)";

// Gives each test its own file, the form opened from it and an empty command stack. The stack
// isn't connected to the file: saving and marking as saved are separate steps.
class DesignCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_files::WriteFile(path, kForm);
    file = OpenDesignFormFile(path.string());
    // A borrowed pointer for short access. file.Form owns the form, so this one is valid only
    // until TearDown resets it.
    form = file.Form.get();
  }
  void TearDown() override {
    // Emptied while the form still exists, so that no command outlives the form it was made for.
    stack.Clear();
    file.Form.reset();
  }
  // Overwrites the opened file and returns its new bytes. It doesn't call MarkSaved, so the
  // modified mark is the same before and after.
  std::string Saved() {
    SaveDesignFormFile(file);
    return test_files::Slurp(path);
  }

  // Must be declared before path, whose initializer uses it: members are initialized in the order
  // of declaration.
  test_files::ScratchFolder folder{"design_commands"};
  fs::path path = folder.Path() / "Form1.dfm";
  TDesignFormFile file;
  TCustomForm* form = nullptr;
  TCommandStack stack;
};

TEST_F(DesignCommandsTest, EachCommandDoesUndoesAndRedoes) {
  struct Case {
    const char* name;
    // A factory instead of a finished command, so each command is built from the form's state just
    // before it runs, and its ownership passes to the stack.
    std::function<std::unique_ptr<TDesignCommand>(TCustomForm*)> command;
    std::function<String(TCustomForm*)> probe;  // what the command changes
    String before, after;
  };
  // The cast is unchecked and the callers use the result directly, so the name must belong to an
  // existing control.
  auto control = [](TCustomForm* f, const char* name) {
    return static_cast<TControl*>(f->FindComponent(name));
  };
  // Builds a probe that yields text such as "8,8,75x25": left, top, then width by height. It
  // captures the name as a pointer, which is fine for the string literals passed here.
  auto bounds = [control](const char* name) {
    return [control, name](TCustomForm* f) {
      const TRect r = control(f, name)->GetBoundsRect();
      return IntToStr(r.Left) + "," + IntToStr(r.Top) + "," + IntToStr(r.Width()) + "x" +
             IntToStr(r.Height());
    };
  };
  // Values are written as in a form file, hence the quotes inside "'Go on'". The style set reads
  // as 3 because bold is bit 0 and italic bit 1: 1 + 2. The bounds Rect(16, 24, 106, 54) read back
  // as 90x30.
  const Case cases[] = {
      {"caption", [](TCustomForm* f) { return SetPropertyCommand(f, "Button1", "Caption", "'Go on'"); },
       [control](TCustomForm* f) { return control(f, "Button1")->GetCaption(); }, "OK", "Go on"},
      {"nested set",
       [](TCustomForm* f) { return SetPropertyCommand(f, "Label1", "Font.Style", "[fsBold, fsItalic]"); },
       [control](TCustomForm* f) { return IntToStr(control(f, "Label1")->GetFont()->GetStyle().Bits()); },
       "0", "3"},
      {"reference", [](TCustomForm* f) { return SetPropertyCommand(f, "Label1", "FocusControl", "nil"); },
       [](TCustomForm* f) {
         TObject* target = GetObjectProp(f->FindComponent("Label1"), "FocusControl");
         return target == nullptr ? String("nil") : static_cast<TComponent*>(target)->GetName();
       },
       "Edit1", "nil"},
      {"event", [](TCustomForm* f) { return SetPropertyCommand(f, "Edit1", "OnChange", "Edit1Change"); },
       [](TCustomForm* f) {
         // The handler is known by its name only; an event without one gives an empty string.
         return GetPropInfo(f->FindComponent("Edit1"), "OnChange")->GetMethod(f->FindComponent("Edit1"));
       },
       "", "Edit1Change"},
      {"rename", [](TCustomForm* f) { return SetPropertyCommand(f, "Edit1", "Name", "NameEdit"); },
       [](TCustomForm* f) { return String(f->FindComponent("Edit1") != nullptr ? "Edit1" : "NameEdit"); },
       "Edit1", "NameEdit"},
      {"bounds",
       [](TCustomForm* f) { return SetBoundsCommand(f, "Button1", Rect(16, 24, 16 + 90, 24 + 30)); },
       bounds("Button1"), "8,8,75x25", "16,24,90x30"},
      {"reparent",
       [](TCustomForm* f) { return ReparentCommand(f, "Button1", "Form1", Rect(200, 8, 275, 33)); },
       [control](TCustomForm* f) { return control(f, "Button1")->GetParent()->GetName(); }, "Panel1",
       "Form1"},
  };
  const std::string opened = kForm;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Holds for later cases too, because each round ends with an undo that puts the form back as
    // it was opened.
    EXPECT_EQ(c.probe(form), c.before);
    stack.Run(c.command(form));
    EXPECT_EQ(c.probe(form), c.after);
    EXPECT_TRUE(stack.IsModified());
    EXPECT_NE(Saved(), opened);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(c.probe(form), c.before);
    // Undoing reaches the state that counts as saved, which is still the opened one: the write by
    // Saved() above was never reported to the stack.
    EXPECT_FALSE(stack.IsModified());
    EXPECT_EQ(Saved(), opened);  // only what changed differs: nothing, after the undo
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(c.probe(form), c.after);
    // Restores the form for the next case. The command stays available for redo until the next Run
    // drops it.
    ASSERT_TRUE(stack.Undo());
  }
}

TEST_F(DesignCommandsTest, ARefusedCommandLeavesTheFormAsItWasAndRecordsNothing) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TDesignCommand>(TCustomForm*)> command;
    // Only a part of the expected message, looked up with find, so the wording around it may
    // differ.
    const char* message;
  };
  const Case cases[] = {
      {"unknown value",
       [](TCustomForm* f) { return SetPropertyCommand(f, "Label1", "Color", "clNoSuchColour"); },
       "Invalid value clNoSuchColour"},
      {"wrong type", [](TCustomForm* f) { return SetPropertyCommand(f, "Button1", "Caption", "12"); },
       "Wrong value type"},
      {"unknown property", [](TCustomForm* f) { return SetPropertyCommand(f, "Button1", "Colour", "clRed"); },
       "Property Colour does not exist"},
      {"unknown component", [](TCustomForm* f) { return SetBoundsCommand(f, "Button9", Rect(0, 0, 1, 1)); },
       "Component Button9 not found"},
      {"name taken", [](TCustomForm* f) { return SetPropertyCommand(f, "Edit1", "Name", "Label1"); },
       "Label1"},
      {"into itself",
       [](TCustomForm* f) { return ReparentCommand(f, "Panel1", "Button1", Rect(0, 0, 9, 9)); },
       "cannot hold controls"},
      {"a compound's later step",
       [](TCustomForm* f) {
         // Filled by push_back because an initializer list would have to copy the unique_ptrs. The
         // first step is valid by itself and the second isn't, so the new bounds of Edit1 must not
         // remain when the compound is refused.
         std::vector<std::unique_ptr<TDesignCommand>> steps;
         steps.push_back(SetBoundsCommand(f, "Edit1", Rect(0, 0, 50, 20)));
         steps.push_back(SetPropertyCommand(f, "Edit1", "TabOrder", "'x'"));
         return CompoundCommand("Move several", std::move(steps));
       },
       "Wrong value type"},
  };
  const std::string opened = kForm;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The command is built inside the try as well, so the refusal may come from the factory or
      // from Run.
      stack.Run(c.command(form));
      // Reports the failure without throwing or returning, so the checks after the catch still
      // run.
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(c.message), String::npos) << e.Message();
    }
    // The stack is shared by all the cases, so a refused command that was recorded would also fail
    // the cases after it.
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_FALSE(stack.IsModified());
    EXPECT_EQ(Saved(), opened);
  }
}

TEST_F(DesignCommandsTest, TheModifiedMarkFollowsTheSavedState) {
  int changes = 0;
  stack.OnChange = [&] { ++changes; };
  stack.Run(SetPropertyCommand(form, "Button1", "Caption", "'A'"));
  stack.MarkSaved();
  EXPECT_FALSE(stack.IsModified());
  stack.Undo();
  // The form is back at its opened state, but the mark compares with the state last saved, which
  // has caption 'A'.
  EXPECT_TRUE(stack.IsModified());
  stack.Redo();
  EXPECT_FALSE(stack.IsModified());
  stack.Undo();
  // A new edit drops the saved state's redo: no undo or redo comes back to it.
  stack.Run(SetPropertyCommand(form, "Button1", "Caption", "'B'"));
  EXPECT_TRUE(stack.IsModified());
  stack.Undo();
  // Nothing is left to undo, yet the form counts as modified: the saved state with 'A' can no
  // longer be reached.
  EXPECT_TRUE(stack.IsModified());
  EXPECT_FALSE(stack.CanUndo());
  // One notification for each call on the stack: Run, MarkSaved, Undo, Redo, Undo, Run, Undo.
  // MarkSaved counts too, since it changes the mark.
  EXPECT_EQ(changes, 7);
}

}  // namespace
}  // namespace vcl::test
