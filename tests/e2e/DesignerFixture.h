// The design host under the private X server: its form files, the process, and the waits and
// input every end-to-end test of the designer uses.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vcl/Graphics.h>
#include <vcl/Streams.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "DeckDesignerProcess.h"
#include "XScreen.h"
#include "XSession.h"
#include "common/Files.h"
#include "common/Pixels.h"

namespace e2e {

namespace fs = std::filesystem;
using vcl::testing::Image;

using test_files::Slurp;
using test_files::WriteFile;

using test_pixels::Rgb;

// The first group of each match of `pattern` in `text`, in order.
inline std::vector<std::string> Captures(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1].str());
  return found;
}

// The captions of the deck pages in a text form file, in file order.
inline std::vector<std::string> PageCaptions(const std::string& form) {
  static const std::regex page(R"(object TDeckPage\s+Left = -?\d+\s+Top = -?\d+\s+Caption = '([^']*)')");
  return Captures(form, page);
}

// Every "OnX = Handler" line of a text form, trimmed, in file order.
inline std::vector<std::string> HandlerLines(const std::string& form) {
  static const std::regex line(R"(\n\s*(On\w+ = \w+)(?=\n))");
  return Captures(form, line);
}

// The folder a test's form files go in.
struct Folder : test_files::ScratchFolder {
  Folder() : ScratchFolder("deckdesigner-e2e") {}
};

// A deck of three groups (the third disabled) with a button on the first page and a handler.
const char* const kDeckForm = R"(object DeckForm: TDeckForm
  Left = 0
  Top = 0
  Width = 400
  Height = 400
  Caption = 'Deck'
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Deck1: TGroupDeck
    Left = 8
    Top = 8
    Width = 150
    Height = 300
    HotTrackColor = clHighlight
    HotTrack = True
    Flat = False
    GroupPosition = tgVertical
    GroupJustification = tjLeftText
    Color = clGray
    GroupHeight = 17
    GroupFont.Charset = DEFAULT_CHARSET
    GroupFont.Color = clWindowText
    GroupFont.Height = -11
    GroupFont.Name = 'MS Sans Serif'
    GroupFont.Style = []
    ActiveGroupIndex = 0
    ScrollSpeed = 0
    OnChangeActiveGroup = DeckChange
    object TDeckPage
      Left = 0
      Top = 17
      Caption = 'Group1'
      Enabled = True
      object OkButton: TButton
        Left = 8
        Top = 8
        Width = 75
        Height = 25
        Caption = 'OK'
        TabOrder = 0
      end
    end
    object TDeckPage
      Left = 0
      Top = 0
      Caption = 'Orders'
      Enabled = True
    end
    object TDeckPage
      Left = 0
      Top = 0
      Caption = 'Group3'
      Enabled = False
    end
  end
end
)";
inline std::string Designer() { return BuildFolder() + "/deckdesigner"; }

// A point of the palette's tabs and buttons in its window, which has the menu bar above them.
constexpr int kMenuBarHeight = 19;
inline vcl::TPoint OnPalette(int x, int y) { return vcl::TPoint{x, y + kMenuBarHeight}; }

class DesignerUnderX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SkipReason().empty()) GTEST_SKIP() << "no end-to-end tests: " << SkipReason();
    ASSERT_EQ(StartError(), "");
    WriteFile(formPath, kDeckForm);
  }

  void Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const RunResult r = e2e::Run(args);
    ASSERT_EQ(r.status, 0) << args[1] << ": " << r.err;
  }
  void ClickAt(const XWindow& w, TPoint p, int button) {
    std::string error;
    ASSERT_TRUE(Click(w, p, button, error)) << error;
  }
  XWindow WaitForWindow(const std::string& title) {
    XWindow w;
    std::string error;
    for (int i = 0; i < 250 && !FindWindow(title, w, error); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(w.id.empty()) << error;
    return w;
  }
  // Waits for `designer` to have opened its form, then for the form's window and the palette's,
  // both shown and painted (their bottom right corners in the button face colour, not the black of
  // the bare screen), so that input reaches them.
  void WaitForDesigner(const DesignerProcess& designer, const std::string& formTitle, XWindow& form,
                       XWindow& palette) {
    ASSERT_TRUE(designer.WaitForOutput("opened")) << designer.Errors();
    form = WaitForWindow(formTitle);
    palette = WaitForWindow("deckdesigner - .*");
    ASSERT_FALSE(form.id.empty());
    ASSERT_FALSE(palette.id.empty());
    Image shown;
    for (const XWindow* w : {&form, &palette}) {
      const TPoint corner{w->bounds.Right - 4, w->bounds.Bottom - 4};
      ASSERT_TRUE(ScreenShows(corner, Rgb(vcl::clBtnFace), shown)) << w->id << " never painted";
    }
  }
  Image Screen() {
    Image shown;
    std::string error;
    EXPECT_TRUE(Screenshot(shown, error)) << error;
    return shown;
  }
  // The part of the screen both windows are on, kept beside the test binary.
  void KeepScreenshot(const Image& screen, const std::string& name) {
    vcl::testing::SavePng(Crop(screen, TRect{0, 0, 736, 400}), BuildFolder() + "/" + name);
  }
  // Waits until the screen pixel at `p` has `color`.
  bool ScreenShows(TPoint p, vcl::TColor color, Image& shown) {
    for (int i = 0; i < 100; ++i) {
      shown = Screen();
      if (shown.Pixel(p.X, p.Y) == color) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }

  Folder folder;
  const fs::path formPath = folder.Path() / "form.dfm";
};

}  // namespace e2e
