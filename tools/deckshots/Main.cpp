// deckshots: renders the group deck in its main looks on the headless display and writes one
// PNG per look, and an animated GIF of a slide, for the documentation.
// Usage: deckshots [--help] [output directory, default docs/images]
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "GifWriter.h"
#include "groupdeck/deck/GroupDeck.h"

using namespace vcl;
using namespace groupdeck;

void ShootRenameDialog(const std::string& dir);  // DialogShots.cpp
void ShootControlSheet(const std::string& dir);  // ControlSheet.cpp
void ShootMenuSheet(const std::string& dir);     // MenuSheet.cpp

namespace {

struct Scene {
  TForm* form;
  TGroupDeck* deck;
};

// A form with one deck of four groups at (8, 8); the deck's size is given.
Scene MakeScene(Integer width, Integer height) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 400);
  form->Show();
  auto* deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(8, 8, width, height);
  const char* captions[] = {"Files", "Search", "Bookmarks", "History"};
  for (const char* caption : captions) deck->GetGroup(deck->AddGroup())->SetCaption(caption);
  Application->ProcessMessages();
  return {form, deck};
}

void Save(TWinControl* control, const std::string& dir, const char* name) {
  Application->ProcessMessages();
  const std::string path = dir + "/" + name;
  testing::SavePng(testing::Capture(control), path);
  std::printf("wrote %s\n", path.c_str());
}

// A slide from the first group to the last, one GIF frame per step of the real drawing: each
// frame is the deck as it stands when the next copy out of the captured picture begins.
void RecordSlide(const std::string& dir) {
  Scene s = MakeScene(150, 300);
  const TColor colors[] = {clWhite, TColor(0xE1FFFF), TColor(0xC0DCC0), TColor(0xF0CAA6)};
  for (Integer i = 0; i < s.deck->GetGroupCount(); ++i) {
    TDeckPage* page = s.deck->GetGroup(i);
    page->SetColor(colors[i]);
    auto* label = new TLabel(s.form);
    label->SetParent(page);
    label->SetBounds(10, 10, 0, 0);
    label->SetCaption("The " + page->GetCaption() + " page");
  }
  s.deck->SetScrollSpeed(10);
  Application->ProcessMessages();
  std::vector<deckshots::GifFrame> frames{{testing::Capture(s.deck), 80}};
  HDC bitmap = nullptr;
  SetGdiRecorder([&](const TGdiCall& call) {
    if (call.Op != TGdiCall::kBitBlt) return;
    if (bitmap == nullptr) {
      bitmap = call.DC;  // the capture of the new page
    } else if (call.SrcDC == bitmap) {
      frames.push_back({testing::Capture(s.deck), 3});
    }
  });
  s.deck->SetActiveGroupIndex(3);
  SetGdiRecorder({});
  Application->ProcessMessages();
  frames.push_back({testing::Capture(s.deck), 120});
  const std::string path = dir + "/deck-slide.gif";
  deckshots::WriteGif(frames, path);
  std::printf("wrote %s (%zu frames)\n", path.c_str(), frames.size());
  delete s.form;
}

// Captions in four scripts: Chinese drawn from a fallback face, Arabic joined and Hebrew
// ordered right to left (the long one cut at its logical end), Cyrillic in the deck's own face.
void ShootScripts(const std::string& dir) {
  Scene s = MakeScene(150, 300);
  const char* captions[] = {"文件和文件夹", "البحث عن ملف", "סימניות ומועדפים של המשתמש", "История"};
  for (Integer i = 0; i < 4; ++i) s.deck->GetGroup(i)->SetCaption(captions[i]);
  s.deck->SetActiveGroupIndex(1);
  auto* label = new TLabel(s.form);
  label->SetParent(s.deck->GetGroup(1));
  label->SetBounds(8, 8, 0, 0);
  label->SetCaption("مرحبا بالعالم");
  Save(s.deck, dir, "deck-scripts.png");
  delete s.form;
}

void Shoot(const std::string& dir) {
  {
    Scene s = MakeScene(150, 300);
    s.deck->SetActiveGroupIndex(1);
    Save(s.deck, dir, "deck-vertical.png");
    delete s.form;
  }
  {
    Scene s = MakeScene(300, 150);
    s.deck->SetGroupPosition(tgHorizontal);
    s.deck->SetActiveGroupIndex(1);
    Save(s.deck, dir, "deck-horizontal.png");
    delete s.form;
  }
  {
    Scene s = MakeScene(150, 300);
    s.deck->SetBorderStyle(bsSingle);
    s.deck->SetFlat(true);
    s.deck->SetActiveGroupIndex(1);
    s.deck->RedrawBorder(0);
    Save(s.deck, dir, "deck-flat-plain.png");
    // The mouse over header 3: the frame turns hot and the caption takes HotTrackColor.
    const TRect g = s.deck->GetGroupRect(3);
    testing::PostMouseMove(s.form, 8 + 1 + 30, 8 + 1 + (g.Top + g.Bottom) / 2);
    Save(s.deck, dir, "deck-flat-hot.png");
    delete s.form;
  }
  {
    Scene s = MakeScene(150, 300);
    s.deck->SetGroupJustification(tjCenterText);
    s.deck->GetGroup(2)->SetEnabled(false);
    s.deck->Repaint();
    Save(s.deck, dir, "deck-disabled-group.png");
    delete s.form;
  }
  for (TGroupPosition position : {tgVertical, tgHorizontal}) {
    // Keyboard navigation: the deck has the focus and Down (Right) moved it to the next header.
    const bool vertical = position == tgVertical;
    Scene s = vertical ? MakeScene(150, 300) : MakeScene(300, 150);
    s.deck->SetGroupPosition(position);
    s.deck->SetActiveGroupIndex(1);
    s.deck->SetKeyboardNavigation(true);
    s.deck->SetFocus();
    testing::PostKey(s.form, vertical ? VK_DOWN : VK_RIGHT);
    Save(s.deck, dir, vertical ? "deck-keyboard-focus.png" : "deck-keyboard-focus-horizontal.png");
    delete s.form;
  }
  {
    Scene s = MakeScene(150, 300);
    s.deck->SetScrollSpeed(20);
    Integer copies = 0;
    bool saved = false;
    // Copies out of the off-screen bitmap are the steps; the fifth one is half-way through.
    HDC bitmap = nullptr;
    SetGdiRecorder([&](const TGdiCall& call) {
      if (call.Op != TGdiCall::kBitBlt || saved) return;
      if (bitmap == nullptr) {
        bitmap = call.DC;  // the capture
        return;
      }
      if (call.SrcDC == bitmap && ++copies == 6) {
        saved = true;  // the recorder stays until the slide is over: it is running now
        testing::SavePng(testing::Capture(s.deck), dir + "/deck-slide-middle.png");
        std::printf("wrote %s/deck-slide-middle.png\n", dir.c_str());
      }
    });
    s.deck->SetActiveGroupIndex(3);
    SetGdiRecorder({});
    delete s.form;
  }
}

}  // namespace

constexpr const char* kUsage =
    "usage: deckshots [DIR]\n"
    "  writes the deck's renders (PNG) and a recorded slide (GIF) into DIR (default docs/images)\n";

int main(int argc, char** argv) {
  // Each "wrote" line reaches a pipe or a log as it is printed, not at exit.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string dir = "docs/images";
  int folders = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // A folder name that starts with '-' can still be given as ./-name.
    if (argv[i][0] == '-' || ++folders > 1) {
      std::fprintf(stderr, "deckshots: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
    dir = argv[i];
  }
  try {
    Shoot(dir);
    ShootScripts(dir);
    RecordSlide(dir);
    ShootRenameDialog(dir);
    ShootControlSheet(dir);
    ShootMenuSheet(dir);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "deckshots: out of memory\n");
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckshots: %s\n", e.what());
    return 1;
  }
  return 0;
}
