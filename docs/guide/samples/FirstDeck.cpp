// A deck placed on a form in code: three groups, a button on one page, a handler for changes.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>

using namespace vcl;
using namespace groupdeck;

int main(int argc, char** argv) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 220, 340);
  form->Show();

  auto* deck = new TGroupDeck(form);  // the form owns the deck and frees it
  deck->SetParent(form);
  deck->SetBounds(8, 8, 180, 300);
  for (const char* caption : {"Mail", "Calendar", "Contacts"})
    deck->GetGroup(deck->AddGroup())->SetCaption(caption);

  // Controls go on a group's page, which is a window of its own.
  auto* button = new TButton(form);
  button->SetParent(deck->GetGroup(1));
  button->SetBounds(10, 10, 90, 25);
  button->SetCaption("New event");

  deck->SetOnChangeActiveGroup(TNotifyEvent([deck](TObject*) {
    std::printf("now open: %s\n", deck->GetGroup(deck->GetActiveGroupIndex())->GetCaption().c_str());
  }));

  std::printf("groups: %d, open: %d\n", deck->GetGroupCount(), deck->GetActiveGroupIndex());
  deck->SetActiveGroupIndex(2);  // fires the event, then slides to Contacts

  // A click on a header goes through the same hit test as a real mouse.
  const TRect mail = deck->GetGroupRect(0);
  testing::PostMouseDown(form, mbLeft, deck->GetLeft() + mail.Left + 5, deck->GetTop() + mail.Top + 5);
  Application->ProcessMessages();
  std::printf("the click opened group %d\n", deck->GetActiveGroupIndex());

  // A picture of the form, in the file the command line names or in first_deck.png.
  testing::SavePng(testing::Capture(form), argc > 1 ? argv[1] : "first_deck.png");
  delete form;  // frees the deck, its pages and the button
}
