// The smallest application on the group deck: a form with a deck of three groups, a button on
// one page, and a handler that reports each change of the active group.
//   deckexample [--png FILE] [--run]
// --png saves a picture of the form; --run keeps the window open until it is closed.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <exception>
#include <string>

using namespace vcl;
using namespace groupdeck;

int main(int argc, char** argv) {
  std::string png;
  bool run = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--png" && i + 1 < argc) {
      png = argv[++i];
    } else if (arg == "--run") {
      run = true;
    } else {
      std::fprintf(stderr, "usage: deckexample [--png FILE] [--run]\n");
      return 2;
    }
  }

  auto* form = new TForm(nullptr);
  form->SetCaption("deckexample");
  form->SetBounds(0, 0, 200, 320);

  auto* deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(8, 8, 150, 300);
  for (const char* caption : {"Mail", "Calendar", "Contacts"}) {
    deck->GetGroup(deck->AddGroup())->SetCaption(caption);
  }
  auto* button = new TButton(form);
  button->SetParent(deck->GetGroup(1));
  button->SetBounds(10, 10, 90, 25);
  button->SetCaption("New event");

  deck->SetOnChangeActiveGroup(TNotifyEvent([deck](TObject*) {
    std::printf("active group: %s\n", deck->GetGroup(deck->GetActiveGroupIndex())->GetCaption().c_str());
    std::fflush(stdout);
  }));

  int status = 0;
  try {
    form->Show();
    deck->SetActiveGroupIndex(1);
    Application->ProcessMessages();
    if (!png.empty()) {
      testing::SavePng(testing::Capture(form), png);
      std::printf("wrote %s\n", png.c_str());
    }
    if (run) {
      Application->SetMainForm(form);
      Application->Run();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckexample: %s\n", e.what());
    status = 1;
  }
  delete form;
  return status;
}
