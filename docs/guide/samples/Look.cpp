// The deck's looks: headers side by side, justified captions, the flat frame and hot tracking,
// and the mouse events that come with them.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <cstdio>

using namespace vcl;
using namespace groupdeck;

int main() {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 420, 240);
  form->Show();

  auto* deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(10, 10, 300, 150);
  for (const char* caption : {"Summary", "Details", "Attachments"})
    deck->GetGroup(deck->AddGroup())->SetCaption(caption);

  deck->SetGroupPosition(tgHorizontal);       // headers stand side by side, captions turned
  deck->SetGroupJustification(tjCenterText);  // tjLeftText (the default), tjCenterText, tjRightText
  deck->SetFlat(true);                        // a thin frame of its own instead of the panel border
  deck->SetHotTrack(true);                    // the caption under the mouse in HotTrackColor
  deck->SetHotTrackColor(clRed);
  Application->ProcessMessages();
  std::printf("header thickness: %d pixels\n", deck->GetGroupHeight());

  deck->SetOnMouseEnter(TNotifyEvent([](TObject*) { std::printf("OnMouseEnter\n"); }));
  deck->SetOnMouseLeave(TNotifyEvent([](TObject*) { std::printf("OnMouseLeave\n"); }));

  // The pointer moves onto the second header, then off the deck.
  const TRect details = deck->GetGroupRect(1);
  testing::PostMouseMove(form, deck->GetLeft() + details.Left + 5, deck->GetTop() + details.Top + 40);
  Application->ProcessMessages();
  std::printf("hot header: %d\n", deck->GetHotGroupIndex());
  testing::SavePng(testing::Capture(form), "look-hot.png");

  testing::PostMouseMove(form, 380, 220);
  Application->ProcessMessages();
  std::printf("hot header: %d\n", deck->GetHotGroupIndex());
  delete form;
}
