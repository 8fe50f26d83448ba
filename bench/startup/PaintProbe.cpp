// A child of the start-up benchmarks (bench/StartupPeers.cpp): a whole program that makes a form
// with an 8-group deck, paints it once to a PNG file (argv[1]) and exits. `--empty` instead
// exits at once, printing how many shared objects the process maps: a program linked to the
// class library that does nothing.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include "EmptyRun.h"

using namespace vcl;

int main(int argc, char** argv) {
  if (RanEmpty(argc, argv)) return 0;
  if (argc != 2) return 2;
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 166, 316);
  auto* deck = new groupdeck::TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(8, 8, 150, 300);
  for (int i = 0; i < 8; ++i) deck->AddGroup();
  form->Show();
  Application->ProcessMessages();  // the paint
  testing::SavePng(testing::Capture(form), argv[1]);
  delete form;
  return 0;
}
