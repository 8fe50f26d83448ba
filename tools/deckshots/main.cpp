// deckshots: renders the group deck in its main looks on the headless display and writes one
// PNG per look, for the documentation. Usage: deckshots [output directory, default docs/images]
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "groupdeck/deck/GroupDeck.h"

using namespace vcl;
using namespace groupdeck;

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

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "docs/images";
  try {
    Shoot(dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckshots: %s\n", e.what());
    return 1;
  }
  return 0;
}
