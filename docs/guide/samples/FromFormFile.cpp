// A form read from a form file. The form class names the components the file binds to its
// fields, and the methods its events name.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>

#include <cstdio>

using namespace vcl;
using namespace groupdeck;

class TMailForm : public TForm {
  VCL_DECLARE_CLASS(TMailForm, TForm)
 public:
  explicit TMailForm(TComponent* owner) : TForm(owner) {}
  TGroupDeck* Deck1 = nullptr;  // "object Deck1: TGroupDeck"
  TEdit* SearchEdit = nullptr;  // "object SearchEdit: TEdit"
  void DeckChange(TObject*) {   // "OnChangeActiveGroup = DeckChange"
    std::printf("now open: %s\n", Deck1->GetGroup(Deck1->GetActiveGroupIndex())->GetCaption().c_str());
  }
};
VCL_DEFINE_CLASS(TMailForm, TForm, ComponentFactory<TMailForm>, nullptr)

const bool registered = RegisterPublished(
    TMailForm::StaticClass(),
    {PublishedField("Deck1", &TMailForm::Deck1), PublishedField("SearchEdit", &TMailForm::SearchEdit)},
    {PublishedMethod("DeckChange", &TMailForm::DeckChange)});

int main() {
  auto* form = new TMailForm(nullptr);
  try {
    ReadComponentFile("mail.dfm", form);
  } catch (const Exception& e) {
    std::printf("cannot read the form: %s\n", e.Message().c_str());
    delete form;
    return 1;
  }
  form->Show();
  std::printf("%s has %d groups; the search box says '%s'\n", form->GetCaption().c_str(),
              form->Deck1->GetGroupCount(), form->SearchEdit->GetText().c_str());

  form->Deck1->SetActiveGroupIndex(1);  // "now open: Sent"
  form->Deck1->SetActiveGroupIndex(2);  // Drafts is disabled: nothing happens
  std::printf("still open: %d\n", form->Deck1->GetActiveGroupIndex());
  delete form;
}
