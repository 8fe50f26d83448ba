// The rename verb in a real window: the group editor opens the real InputQuery dialog, real
// X keys type a Cyrillic name into it, and Enter renames the header on the screen; Escape
// leaves the caption as it was.
#include <vcl/StdCtrls.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "DeckWindow.h"
#include "XSession.h"
#include "common/Pixels.h"
#include "groupdeck/design/GroupsEditor.h"

namespace groupdeck::e2e_test {

using namespace vcl;

namespace {

class RenameDialog : public DeckWindow {
 protected:
  void TearDown() override {
    vcl::testing::SetModalShownHook(nullptr);
    DeckWindow::TearDown();
  }

  // Runs the rename verb while a helper thread types `keys` into the dialog with xdotool, as
  // a user would: the pointer goes onto the dialog (the X server gives the keyboard to the
  // window under it), then the text, then the closing key. Returns the helper's complaint,
  // or "" when every X tool succeeded.
  std::string RenameWithRealKeys(const std::string& text, const std::string& closingKey) {
    std::string complaint;
    std::thread typist;
    vcl::testing::SetModalShownHook([&](TCustomForm* dialog) {
      FDialogBounds = dialog->GetBoundsRect();
      for (Integer i = 0; i < dialog->GetComponentCount(); ++i) {
        if (auto* edit = As<TEdit>(dialog->GetComponent(i))) FEditBounds = edit->GetBoundsRect();
      }
      typist = std::thread([this, &complaint, text, closingKey] {
        auto run = [&](const std::vector<std::string>& argv) {
          if (!complaint.empty()) return;
          e2e::RunResult r = e2e::Run(argv, 10000);
          if (r.status != 0) complaint = argv[1] + " failed: " + r.err;
        };
        run({"xdotool", "search", "--sync", "--name", "^Rename$"});
        run({"xdotool", "search", "--sync", "--name", "^Rename$", "mousemove", "--window", "%1", "30", "30"});
        // Keys go to the window under the pointer at once, but the toolkit routes them by the focus it
        // has been told of: give the dialog the input focus and wait for it, as the other sessions do,
        // so the first letter cannot reach the main form while the dialog's focus is still on its way.
        run({"xdotool", "search", "--sync", "--name", "^Rename$", "windowfocus", "--sync", "%1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!text.empty()) {
          // xdotool maps each Cyrillic letter to a spare key for the time of its press and waits
          // `--delay` before taking the mapping back, except after the last letter: a slow
          // client may then read that key unmapped. A trailing space (a key of the standard map,
          // erased again) gives the last letter its wait too.
          run({"xdotool", "type", "--delay", "80", text + " "});
          run({"xdotool", "key", "BackSpace"});
        }
        // What the user sees before the closing key (only X tools run on this thread).
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        e2e::XWindow window;
        Image screen;
        std::string error;
        if (e2e::FindWindow("Rename", window, error) && e2e::Screenshot(screen, error)) {
          FDialogShown = e2e::Crop(screen, window.bounds);
        }
        if (FDialogShown.Width == 0 && complaint.empty()) {
          complaint = "no picture of the dialog at (" + std::to_string(window.bounds.Left) + ", " +
                      std::to_string(window.bounds.Top) + ") on a " + std::to_string(screen.Width) + " x " +
                      std::to_string(screen.Height) + " screen: " + error;
        }
        // Always, or the dialog would wait for ever.
        const std::string before = complaint;
        complaint.clear();
        run({"xdotool", "key", closingKey});
        if (!before.empty()) complaint = before;
        // A dialog that did not close would hold the whole suite: end the binary instead.
        for (int waited = 0; !FVerbDone.load(); waited += 50) {
          if (waited > 20000) {
            std::fprintf(stderr, "the rename dialog did not close on %s: %s\n", closingKey.c_str(),
                         complaint.c_str());
            std::abort();
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
      });
    });
    TDesignSession session(form);
    TCustomGroupsEditor editor(deck, &session);
    FVerbDone = false;
    std::string raised;
    try {
      editor.ExecuteVerb(2);
    } catch (const std::exception& e) {
      raised = e.what();
    }
    FVerbDone = true;
    if (typist.joinable()) typist.join();
    if (!raised.empty()) return "the verb raised: " + raised;
    FModified = session.GetModifiedCount();
    return complaint;
  }

  // The caption's ink in header 0 on the screen, as wide as the text it should show.
  bool HeaderShows(const Image& shown, const String& caption) {
    const TRect inside = HeaderInterior(0);
    const TRect ink = shown.InkBounds(inside, clBtnFace);
    deck->GetCanvas()->SetFont(deck->GetGroupFont());
    const Integer width = deck->GetCanvas()->TextWidth(caption);
    return ink.Right > ink.Left && std::abs(ink.Width() - width) <= 2;
  }

  std::atomic<bool> FVerbDone{false};
  TRect FDialogBounds;
  TRect FEditBounds;   // in the dialog's client area, which is its whole window here
  Image FDialogShown;  // the dialog on the screen with the text typed
  Integer FModified = 0;
};

TEST_F(RenameDialog, TypedCyrillicNameAndEnterRenameTheHeaderOnTheScreen) {
  Image shown;
  ASSERT_TRUE(ScreenUntil([&](const Image& s) { return HeaderShows(s, "Mail"); }, shown));
  const std::string complaint = RenameWithRealKeys("Сводка", "Return");
  ASSERT_EQ(complaint, "");
  EXPECT_GT(FDialogBounds.Width(), 0);
  EXPECT_EQ(deck->GetGroup(0)->GetCaption(), "Сводка");
  EXPECT_EQ(FModified, 1);
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return HeaderShows(s, "Сводка"); }, shown));
  EXPECT_EQ(DifferenceFromSurface(shown), "");
  // The dialog as the screen showed it: the typed name in the edit box, the caret after it.
  ASSERT_GT(FDialogShown.Width, 0);
  EXPECT_EQ(FDialogShown.Width, FDialogBounds.Width());
  // The focused edit box on the real screen: its focus dots just inside the sunken edge, and
  // the typed name's ink beside them.
  const TColor dot = test_pixels::Rgb(clWindowText);
  EXPECT_EQ(FDialogShown.Pixel(FEditBounds.Left + 2, FEditBounds.Top + 2), dot);
  EXPECT_EQ(FDialogShown.Pixel(FEditBounds.Left + 3, FEditBounds.Top + 2), test_pixels::Rgb(clWindow));
  const TRect text = FDialogShown.InkBounds(
      TRect{FEditBounds.Left + 4, FEditBounds.Top + 4, FEditBounds.Right - 4, FEditBounds.Bottom - 4},
      clWindow);
  EXPECT_GT(text.Width(), 20);
  vcl::testing::SavePng(
      FDialogShown,
      std::filesystem::path(ScreenshotPath()).replace_filename("rename-dialog-real-window.png"));
  vcl::testing::SavePng(
      shown, std::filesystem::path(ScreenshotPath()).replace_filename("rename-done-real-window.png"));
}

TEST_F(RenameDialog, EscapeLeavesTheCaptionAsItWas) {
  const std::string complaint = RenameWithRealKeys("Сводка", "Escape");
  ASSERT_EQ(complaint, "");
  EXPECT_EQ(deck->GetGroup(0)->GetCaption(), "Mail");
  EXPECT_EQ(FModified, 1);  // the verb ran; the dialog was only cancelled
  Image shown;
  EXPECT_TRUE(ScreenUntil([&](const Image& s) { return HeaderShows(s, "Mail"); }, shown));
  EXPECT_EQ(DifferenceFromSurface(shown), "");
}

}  // namespace
}  // namespace groupdeck::e2e_test
