// The design host driven like a user drives it: real clicks and keys on the private X server
// select the deck, open its verb menu, run verbs (one through the real rename dialog), place a
// deck from the palette, double-click it and save with Ctrl+S; the saved file is then checked.
#include "DesignerFixture.h"

namespace e2e {
namespace {

TEST_F(DesignerUnderX, VerbsPaletteAndCtrlSWithRealInput) {
  DesignerProcess designer({Designer(), formPath.string()}, folder.Path().string());
  ASSERT_TRUE(designer.Started());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  ASSERT_EQ(form.bounds.Left, 0);  // the form is where its file puts it
  ASSERT_EQ(form.bounds.Top, 0);

  // A click on the deck's first header selects the deck: handles appear at its corners.
  const TPoint header{120, 16}, handle{6, 6}, onPage{100, 100};
  Image shown;
  ASSERT_TRUE(ScreenShows(onPage, Rgb(vcl::clGray), shown))  // painted
      << shown.Pixel(onPage.X, onPage.Y);
  ASSERT_EQ(shown.Pixel(handle.X, handle.Y), Rgb(vcl::clBtnFace));
  // The palette's deck button shows its bitmap without the olive background.
  const TPoint button = OnPalette(18, 38);
  const TRect face{palette.bounds.Left + 4, palette.bounds.Top + kMenuBarHeight + 24,
                   palette.bounds.Left + 32, palette.bounds.Top + kMenuBarHeight + 52};
  EXPECT_EQ(shown.CountColor(face, Rgb(vcl::clOlive)), 0);
  // Inside the button's bevel only the bitmap draws white: its page area.
  const TRect inside{face.Left + 3, face.Top + 3, face.Right - 3, face.Bottom - 3};
  EXPECT_GT(shown.CountColor(inside, Rgb(vcl::clWhite)), 40);
  ClickAt(form, header, 1);
  ASSERT_TRUE(designer.WaitForOutput("selected Deck1")) << designer.Output();
  EXPECT_TRUE(ScreenShows(handle, Rgb(vcl::clBlack), shown));

  // A right-click opens the menu of its verbs just off the pointer; the item under the
  // pointer is highlighted.
  ClickAt(form, header, 3);
  ASSERT_TRUE(designer.WaitForOutput("menu Deck1")) << designer.Output();
  const TPoint menu{header.X + 2, header.Y + 2};
  auto item = [&](int index) { return TPoint{menu.X + 40, menu.Y + 2 + index * 20 + 10}; };
  Xdotool({"mousemove", "--window", form.id, std::to_string(item(0).X), std::to_string(item(0).Y)});
  EXPECT_TRUE(ScreenShows(TPoint{menu.X + 6, item(0).Y}, Rgb(vcl::clHighlight), shown));
  KeepScreenshot(shown, "deckdesigner-verb-menu.png");

  // "Add Group...": a fourth header; the page above it gets shorter.
  const TPoint belowPage{120, 265};
  EXPECT_EQ(shown.Pixel(belowPage.X, belowPage.Y), Rgb(vcl::clGray));
  ClickAt(form, item(0), 1);
  ASSERT_TRUE(designer.WaitForOutput("ran \"Add Group...\" on Deck1")) << designer.Output();
  EXPECT_TRUE(ScreenShows(belowPage, Rgb(vcl::clBtnFace), shown));
  KeepScreenshot(shown, "deckdesigner-add-group.png");

  // "Rename Group..." opens the real dialog; typed text and Enter rename the active group.
  ClickAt(form, header, 3);
  ASSERT_TRUE(designer.WaitForOutput("menu Deck1\n", 5000));
  ClickAt(form, item(2), 1);
  const XWindow dialog = WaitForWindow("Rename");
  ASSERT_FALSE(dialog.id.empty());
  Xdotool({"windowfocus", "--sync", dialog.id});
  Xdotool({"type", "--delay", "30", "Files"});
  Xdotool({"key", "Return"});
  ASSERT_TRUE(designer.WaitForOutput("ran \"Rename Group...\" on Deck1")) << designer.Output();

  // The palette's deck button, then a click on the form, places a deck there; a double-click
  // on it runs its editor's Edit, which adds a group.
  ClickAt(palette, button, 1);
  ClickAt(form, TPoint{220, 60}, 1);
  ASSERT_TRUE(designer.WaitForOutput("placed GroupDeck1 on DeckForm"))
      << designer.Output() << designer.Errors();
  Xdotool({"mousemove", "--window", form.id, "300", "200", "click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(designer.WaitForOutput("edit GroupDeck1")) << designer.Output();
  // The platform's own controls are on the palette's Standard page (after the package's page),
  // the edit box fourth (after the two menus and the label); placed there it comes last in the
  // tab order of the form's own controls.
  ClickAt(palette, OnPalette(85, 10), 1);
  ClickAt(palette, OnPalette(4 + 3 * 30 + 14, 35), 1);
  ClickAt(form, TPoint{170, 20}, 1);  // between the two decks
  ASSERT_TRUE(designer.WaitForOutput("placed Edit1 on DeckForm")) << designer.Output() << designer.Errors();

  Xdotool({"windowfocus", "--sync", form.id});
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + formPath.string())) << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();

  const std::string saved = Slurp(formPath);
  EXPECT_EQ(saved.rfind("object DeckForm: TDeckForm\n", 0), 0u) << saved;
  EXPECT_EQ(PageCaptions(saved), (std::vector<std::string>{"Files", "Orders", "Group3", "Group4", "Group1"}))
      << saved;
  EXPECT_NE(saved.find("object GroupDeck1: TGroupDeck\n    Left = 220\n    Top = 60\n"), std::string::npos)
      << saved;
  EXPECT_NE(saved.find("OnChangeActiveGroup = DeckChange"), std::string::npos) << saved;
  EXPECT_NE(saved.find("object Edit1: TEdit\n    Left = 170\n    Top = 20\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("    TabOrder = 2\n"), std::string::npos) << "after Deck1 and GroupDeck1:\n" << saved;
  // The designer showed the form; the file still does not ask for it to be shown.
  EXPECT_EQ(saved.find("Visible"), std::string::npos) << saved;
  for (const auto& entry : fs::directory_iterator(formPath.parent_path()))  // no temporary left
    EXPECT_EQ(entry.path().filename().string().find(formPath.filename().string() + ".tmp"),
              std::string::npos);
  // What was saved opens again, with the new deck and edit box in it.
  const RunResult reopened = e2e::Run({"env", "VCL_BACKEND=headless", Designer(), formPath.string()});
  EXPECT_EQ(reopened.status, 0) << reopened.err;
  EXPECT_NE(reopened.out.find("form DeckForm with 4 components"), std::string::npos) << reopened.out;
}

TEST_F(DesignerUnderX, BinaryFormStaysBinaryThroughADoubleClickAndASave) {
  const fs::path binaryPath = folder.Path() / "binary.dfm";
  {
    vcl::TStringStream text(kDeckForm);
    vcl::TMemoryStream binary;
    vcl::ObjectTextToBinary(text, binary);
    WriteFile(binaryPath, binary.Data());
  }
  DesignerProcess designer({Designer(), binaryPath.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Deck", form, palette);
  if (HasFatalFailure()) return;
  // A double-click on the deck runs its editor's Edit: verb 0 adds a group.
  Xdotool({"mousemove", "--window", form.id, "120", "16", "click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(designer.WaitForOutput("edit Deck1")) << designer.Output();
  Xdotool({"windowfocus", "--sync", form.id});
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + binaryPath.string()))
      << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();

  const std::string saved = Slurp(binaryPath);
  ASSERT_EQ(saved.rfind("TPF0", 0), 0u);
  vcl::TStringStream in(saved);
  vcl::TMemoryStream text;
  vcl::ObjectBinaryToText(in, text);
  EXPECT_EQ(text.Data().rfind("object DeckForm: TDeckForm\n", 0), 0u) << text.Data();
  EXPECT_EQ(PageCaptions(text.Data()), (std::vector<std::string>{"Group1", "Orders", "Group3", "Group4"}))
      << text.Data();
  EXPECT_NE(text.Data().find("OnChangeActiveGroup = DeckChange"), std::string::npos);
}

// Handlers of several event types on a panel, a button and a deck; one handler serves two.
const char* const kHandlerForm = R"(object HForm: THForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  Caption = 'Handlers'
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 100
    Height = 50
    OnClick = PanelClick
    OnMouseDown = PanelMouseDown
    OnMouseMove = PanelMouseMove
    OnDragOver = PanelDragOver
    object Button1: TButton
      Left = 4
      Top = 4
      Width = 75
      Height = 25
      Caption = 'Go'
      OnClick = PanelClick
    end
  end
  object Deck1: TGroupDeck
    Left = 120
    Top = 8
    Width = 150
    Height = 150
    OnChangeActiveGroup = DeckChange
    OnMouseUp = PanelMouseDown
  end
end
)";

TEST_F(DesignerUnderX, HandlersOfEveryEventTypeSurviveASave) {
  const fs::path path = folder.Path() / "handlers.dfm";
  WriteFile(path, kHandlerForm);
  DesignerProcess designer({Designer(), path.string()}, folder.Path().string());
  XWindow form, palette;
  WaitForDesigner(designer, "Handlers", form, palette);
  if (HasFatalFailure()) return;
  Xdotool({"windowfocus", "--sync", form.id});
  Xdotool({"key", "ctrl+s"});
  ASSERT_TRUE(designer.WaitForOutput("saved " + path.string())) << designer.Output() << designer.Errors();
  EXPECT_EQ(designer.Stop(), 0) << designer.Errors();
  const std::vector<std::string> expected{"OnClick = PanelClick",         "OnMouseDown = PanelMouseDown",
                                          "OnMouseMove = PanelMouseMove", "OnDragOver = PanelDragOver",
                                          "OnClick = PanelClick",         "OnChangeActiveGroup = DeckChange",
                                          "OnMouseUp = PanelMouseDown"};
  ASSERT_EQ(HandlerLines(kHandlerForm), expected);
  // The writer puts properties in its own order; each assignment must be there.
  std::vector<std::string> written = HandlerLines(Slurp(path)), wanted = expected;
  std::sort(written.begin(), written.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(written, wanted) << Slurp(path);
}

// Bad forms and bad packages end the program with a clear message and exit status 1.
TEST(DesignerCommandLine, BadFormsAndPackagesAreRefused) {
  Folder folder;
  const fs::path build = BuildFolder();
  const fs::path alone = folder.Path() / "alone";  // the program and the class library only
  fs::create_directories(alone);
  fs::copy_file(build / "deckdesigner", alone / "deckdesigner");
  fs::copy_file(build / "libvcl40.so", alone / "libvcl40.so");
  const fs::path truncated = folder.Path() / "truncated";  // and a cut-off deck package
  fs::create_directories(truncated);
  fs::copy_file(build / "deckdesigner", truncated / "deckdesigner");
  fs::copy_file(build / "libvcl40.so", truncated / "libvcl40.so");
  WriteFile(truncated / "libdeckpack40.so", Slurp(build / "libdeckpack40.so").substr(0, 300));
  WriteFile(folder.Path() / "garbage.dfm", "not a form at all\n");
  // A value the platform cannot take is kept (the form opens); what is not a form file at all is
  // refused: a folder, an empty file, a FIFO (which a plain open would wait on forever).
  fs::create_directories(folder.Path() / "folder.dfm");
  WriteFile(folder.Path() / "empty.dfm", "");
  ASSERT_EQ(mkfifo((folder.Path() / "fifo.dfm").c_str(), 0600), 0);
  const std::string good = (folder.Path() / "good.dfm").string();
  WriteFile(good, kDeckForm);

  struct Case {
    fs::path program;
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {build / "deckdesigner", (folder.Path() / "garbage.dfm").string(),
       "garbage.dfm: 'object', 'inherited' or 'inline' expected but 'not' found (at line 1, column 1)"},
      {build / "deckdesigner", (folder.Path() / "folder.dfm").string(), "folder.dfm\": it is a directory"},
      {build / "deckdesigner", (folder.Path() / "empty.dfm").string(), "The form file is empty"},
      {build / "deckdesigner", (folder.Path() / "fifo.dfm").string(), "fifo.dfm\": it is not a regular file"},
      {build / "deckdesigner", (folder.Path() / "missing.dfm").string(), "Cannot open file"},
      {alone / "deckdesigner", good, "package deckpack40 not found"},
      {truncated / "deckdesigner", good, "libdeckpack40.so"},
  };
  for (const Case& c : cases) {
    const RunResult r = e2e::Run({"env", "VCL_BACKEND=headless", c.program.string(), c.file});
    EXPECT_EQ(r.status, 1) << c.file << ": " << r.err;
    EXPECT_NE(r.err.find("deckdesigner: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.program << " " << c.file << ": " << r.err;
  }
}

}  // namespace
}  // namespace e2e
