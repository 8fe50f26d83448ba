// Saving a form to a form file and reading it back, in text and in binary; and what a broken
// file gives.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Forms.h>
#include <vcl/Streams.h>

#include <cstdio>
#include <fstream>

using namespace vcl;
using namespace groupdeck;

int main() {
  // A form class with a TGroupDeck field registers the class by itself; a plain TForm that
  // reads a deck from a file needs it registered by name.
  RegisterClasses({TGroupDeck::StaticClass()});

  auto* form = new TForm(nullptr);
  form->SetName("NotesForm");
  auto* deck = new TGroupDeck(form);
  deck->SetName("Deck1");
  deck->SetParent(form);
  deck->AddGroup();
  deck->AddGroup();
  deck->GetGroup(1)->SetCaption("Ideas");
  deck->SetActiveGroupIndex(1);

  WriteComponentFile("notes.dfm", form);                    // text; written beside, then renamed
  WriteComponentFile("notes.bin", form, /*asText=*/false);  // binary, "TPF0"
  delete form;

  for (const char* file : {"notes.dfm", "notes.bin"}) {
    auto* again = new TForm(nullptr);
    ReadComponentFile(file, again);  // either format
    auto* read = static_cast<TGroupDeck*>(again->FindComponent("Deck1"));
    std::printf("%s: %d groups, open: %s\n", file, read->GetGroupCount(),
                read->GetGroup(read->GetActiveGroupIndex())->GetCaption().c_str());
    delete again;
  }

  // A file that breaks off is refused with the place of the fault; the form stays as it was.
  std::ofstream("broken.dfm") << "object NotesForm: TForm\n  Width = \n";
  auto* broken = new TForm(nullptr);
  try {
    ReadComponentFile("broken.dfm", broken);
  } catch (const Exception& e) {
    std::printf("broken.dfm: %s\n", e.Message().c_str());
  }
  delete broken;
}
