// Decks through real form files, both formats: what is written, and the state after reading.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DeckFixture.h"
#include "common/Files.h"
#include "common/FormFormats.h"
#include "vcl/StdCtrls.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

// A form class that counts OnChangeActiveGroup, bound through its published method.
class TDeckForm : public TForm {
  VCL_DECLARE_CLASS(TDeckForm, TForm)
 public:
  explicit TDeckForm(TComponent* owner) : TForm(owner) {}
  // Published under the same name as the component, so reading a form fills it in. It is null
  // before a load and after a failed one; SourceForm builds its deck by hand and has to set it
  // itself.
  TGroupDeck* Deck1 = nullptr;
  int changes = 0;
  // The name registered below, the name given to TNotifyEvent in SourceForm and the name in the
  // form file must agree, or the handler is not found when the file is read.
  void DeckChange(TObject*) { ++changes; }
};

VCL_DEFINE_CLASS(TDeckForm, TForm, ComponentFactory<TDeckForm>, nullptr)

const bool kPublished =
    RegisterPublished(TDeckForm::StaticClass(), {PublishedField("Deck1", &TDeckForm::Deck1)},
                      {PublishedMethod("DeckChange", &TDeckForm::DeckChange)});

using form_formats::ToBinary;
using form_formats::ToText;

// A form that is never shown, so nothing paints and the thickness stays automatic.
std::unique_ptr<TDeckForm> SourceForm() {
  // The form owns the deck, so the plain new needs no delete. The deck is placed 150 wide; a later
  // SetBounds to 160 is therefore a real size change.
  auto form = std::make_unique<TDeckForm>(nullptr);
  form->SetName("DeckForm");
  form->SetBounds(0, 0, 400, 400);
  auto* deck = new TGroupDeck(form.get());
  deck->SetName("Deck1");
  deck->SetParent(form.get());
  deck->SetBounds(8, 8, 150, 300);
  // The third argument is the method name that the writer puts into the file, as in
  // OnChangeActiveGroup = DeckChange.
  deck->SetOnChangeActiveGroup(TNotifyEvent(form.get(), &TDeckForm::DeckChange, "DeckChange"));
  form->Deck1 = deck;
  return form;
}

// The stream receives the binary format, and the text is converted from it, so each text compared
// in these tests has passed through both.
std::string WriteText(TComponent* form) {
  TMemoryStream binary;
  binary.WriteComponent(form);
  return ToText(binary.Data());
}

// Changes the first match only. A pattern that is not found fails the test and prints the text;
// otherwise a case could pass on an unedited file.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << "\n" << text;
  text.replace(at, from.size(), to);
}

String LoadError(const std::string& data, TComponent* into) {
  try {
    ReadFormData(data, into);
  } catch (const Exception& e) {
    return e.Message();
  }
  // Returned as a value, so a load that unexpectedly succeeds shows up as a mismatch with the
  // expected message.
  return "<nothing raised>";
}

std::vector<Integer> VisiblePages(TCustomGroupDeck* deck) {
  std::vector<Integer> out;
  for (Integer i = 0; i < deck->GetGroupCount(); ++i)
    if (deck->GetGroup(i)->GetVisible()) out.push_back(i);
  return out;
}

// One case: build fills the source form, edits alter its text, and check compares the form read
// back with the source. The check runs once per format against the same source, so it must leave
// the source as it found it.
struct RoundTrip {
  const char* name;
  std::function<void(TDeckForm*)> build;
  // Stored values no writer produces, put into the text before it is read.
  std::vector<std::pair<std::string, std::string>> edits;
  std::function<void(TDeckForm* read, TDeckForm* source)> check;
};

TEST(DeckFiles, RoundTripsThroughBothFormats) {
  const RoundTrip cases[] = {
      {"three pages, group 1 active, the third renamed and disabled",
       [](TDeckForm* f) {
         for (int i = 0; i < 3; ++i) f->Deck1->AddGroup();
         f->Deck1->GetGroup(2)->SetCaption("Orders");
         // AddGroup has left group 0 active, so storing 1 shows that the index really comes from
         // the file.
         f->Deck1->SetActiveGroupIndex(1);
         f->Deck1->GetGroup(2)->SetEnabled(false);
       },
       {},
       [](TDeckForm* r, TDeckForm*) {
         TGroupDeck* d = r->Deck1;
         ASSERT_EQ(d->GetGroupCount(), 3);
         EXPECT_EQ(d->GetGroup(0)->GetCaption(), "Group1");
         EXPECT_EQ(d->GetGroup(1)->GetCaption(), "Group2");
         EXPECT_EQ(d->GetGroup(2)->GetCaption(), "Orders");
         EXPECT_TRUE(d->GetGroup(0)->GetEnabled());
         EXPECT_FALSE(d->GetGroup(2)->GetEnabled());
         EXPECT_EQ(d->GetActiveGroupIndex(), 1);
         EXPECT_EQ(VisiblePages(d), std::vector<Integer>{1});
         // The last control is the one in front, so the active page must be last in the control
         // list although it is second among the groups.
         EXPECT_EQ(d->GetControl(d->GetControlCount() - 1), d->GetGroup(1));
         // The file binds the handler, but setting the active index during a load must not fire
         // it.
         EXPECT_EQ(r->changes, 0);
         for (Integer i = 0; i < 3; ++i) {
           EXPECT_EQ(d->GetGroup(i)->GetOwner(), d);
           EXPECT_EQ(d->GetGroup(i)->GetParent(), d);
           // Pages are written without a name, as "object TDeckPage", and stay nameless when read.
           EXPECT_TRUE(d->GetGroup(i)->GetName().empty());
         }
         EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(d), -1);
       }},
      {"a stored index beyond the pages",
       [](TDeckForm* f) {
         for (int i = 0; i < 2; ++i) f->Deck1->AddGroup();
       },
       {{"ActiveGroupIndex = 0", "ActiveGroupIndex = 5"}},
       [](TDeckForm* r, TDeckForm*) {
         // With two pages the valid indexes are 0 and 1, so 5 falls back to 0. Loading does not
         // show that page; the next rebuild does.
         EXPECT_EQ(r->Deck1->GetActiveGroupIndex(), 0);
         EXPECT_TRUE(VisiblePages(r->Deck1).empty());
         r->Show();
         r->Deck1->SetBounds(8, 8, 160, 300);  // its WM_SIZE rebuilds and shows page 0
         EXPECT_EQ(VisiblePages(r->Deck1), std::vector<Integer>{0});
         EXPECT_EQ(r->changes, 0);
       }},
      {"a stored -1 with pages",
       [](TDeckForm* f) {
         for (int i = 0; i < 2; ++i) f->Deck1->AddGroup();
       },
       {{"ActiveGroupIndex = 0", "ActiveGroupIndex = -1"}},
       [](TDeckForm* r, TDeckForm*) {
         EXPECT_EQ(r->Deck1->GetActiveGroupIndex(), 0);
         EXPECT_TRUE(VisiblePages(r->Deck1).empty());
       }},
      {"no pages",
       [](TDeckForm*) {},
       {{"ActiveGroupIndex = -1", "ActiveGroupIndex = 3"}},
       [](TDeckForm* r, TDeckForm*) {
         // With no pages there is no group 0 to fall back to, so the stored 3 becomes -1.
         EXPECT_EQ(r->Deck1->GetGroupCount(), 0);
         EXPECT_EQ(r->Deck1->GetActiveGroupIndex(), -1);
       }},
      {"automatic thickness, written before the first paint",
       [](TDeckForm* f) { f->Deck1->AddGroup(); },
       {},
       [](TDeckForm* r, TDeckForm* s) {
         const Integer written = s->Deck1->GetGroupHeight();
         // The automatic thickness is the font height plus 4: a font 13 high gives 17. The file
         // holds that result and not the fact that it was automatic.
         EXPECT_EQ(written, r->Deck1->GetFontHeight(s->Deck1->GetGroupFont()) + 4);
         EXPECT_EQ(r->Deck1->GetGroupHeight(), written);
         // A taller font would raise an automatic thickness. That it stays the same shows the
         // number read has become a set value.
         r->Deck1->GetGroupFont()->SetHeight(-30);
         EXPECT_EQ(r->Deck1->GetGroupHeight(), written);  // fixed now
       }},
      {"a disabled active page stays active",
       [](TDeckForm* f) {
         for (int i = 0; i < 2; ++i) f->Deck1->AddGroup();
         f->Deck1->SetActiveGroupIndex(1);
       },
       {{"Enabled = True\n    end\n  end\nend", "Enabled = False\n    end\n  end\nend"}},
       [](TDeckForm* r, TDeckForm*) {
         EXPECT_EQ(r->Deck1->GetActiveGroupIndex(), 1);
         EXPECT_FALSE(r->Deck1->GetGroup(1)->GetEnabled());
         EXPECT_EQ(VisiblePages(r->Deck1), std::vector<Integer>{1});
       }},
      {"ScrollSpeed 0 and a page without a caption",
       [](TDeckForm* f) {
         f->Deck1->AddGroup();
         f->Deck1->GetGroup(0)->SetCaption("");
       },
       {},
       [](TDeckForm* r, TDeckForm* s) {
         // A new deck already has speed 0, and the setter ignores a 0 from the file, so the value
         // survives the trip.
         EXPECT_EQ(r->Deck1->GetScrollSpeed(), 0);
         EXPECT_EQ(r->Deck1->GetGroup(0)->GetCaption(), "");
         // The search covers the whole text, so it also needs the form to have no caption, as
         // SourceForm leaves it.
         EXPECT_EQ(WriteText(s).find("Caption"), std::string::npos);
       }},
      {"controls on a page, and a child of the deck that is no page",
       [](TDeckForm* f) {
         f->Deck1->AddGroup();
         f->Deck1->AddGroup();
         // The form owns the button but a page is its parent. Reading must restore both, though
         // the button is nested inside the deck in the file.
         auto* ok = new TButton(f);
         ok->SetName("OkButton");
         ok->SetParent(f->Deck1->GetGroup(1));
         auto* stray = new TPanel(f);
         stray->SetName("Stray");
         stray->SetParent(f->Deck1);
       },
       {},
       [](TDeckForm* r, TDeckForm*) {
         auto* ok = As<TButton>(r->FindComponent("OkButton"));
         ASSERT_NE(ok, nullptr);
         EXPECT_EQ(ok->GetParent(), r->Deck1->GetGroup(1));
         EXPECT_EQ(ok->GetOwner(), r);
         // The panel was a child of the deck but no page, and the deck hands only its pages to the
         // writer, so it never reached the file.
         EXPECT_EQ(r->FindComponent("Stray"), nullptr);
         EXPECT_EQ(r->Deck1->GetGroupCount(), 2);
       }},
      {"the group font comes back into the deck's own font object, not through SetGroupFont",
       [](TDeckForm* f) {
         f->Deck1->AddGroup();
         f->Deck1->GetGroupFont()->SetHeight(-20);
         f->Deck1->GetGroupFont()->SetName("Arial");
       },
       {},
       [](TDeckForm* r, TDeckForm*) {
         EXPECT_EQ(r->Deck1->GetGroupFont()->GetHeight(), -20);
         EXPECT_EQ(r->Deck1->GetGroupFont()->GetName(), "Arial");
         // SetGroupFont would also have copied the -20 into Font. The default height here shows
         // that the reader wrote into the existing group font.
         EXPECT_EQ(r->Deck1->GetFont()->GetHeight(), TFont().GetHeight());  // the deck's Font untouched
       }},
      {"a deck saved while disabled keeps the colour it had",
       [](TDeckForm* f) {
         f->Deck1->SetColor(clRed);
         f->Deck1->SetEnabled(false);
       },
       {},
       [](TDeckForm* r, TDeckForm*) {
         EXPECT_FALSE(r->Deck1->GetEnabled());
         // A disabled deck reports clBtnFace whatever its own colour is. Only enabling it again
         // shows that clRed came through the file.
         EXPECT_EQ(r->Deck1->GetColor(), clBtnFace);
         r->Deck1->SetEnabled(true);
         EXPECT_EQ(r->Deck1->GetColor(), clRed);
       }},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TDeckForm> source = SourceForm();
    c.build(source.get());
    std::string text = WriteText(source.get());
    for (const auto& [from, to] : c.edits) Replace(text, from, to);
    // The binary data is made from the edited text, so the edits reach both formats. Each format
    // is read into a new form, so nothing carries over from the first.
    for (const std::string& data : {text, ToBinary(text)}) {
      TDeckForm read(nullptr);
      ReadFormData(data, &read);
      // The checks use Deck1 without testing it, so a missing deck has to end the test here.
      ASSERT_NE(read.Deck1, nullptr);
      c.check(&read, source.get());
    }
  }
}

using test_files::Slurp;

// The exact text the writer produces for a small form: three pages, one disabled, one renamed,
// a button on a page.
TEST(DeckFiles, WriterTextIsExactlyTheExpectedFile) {
  std::unique_ptr<TDeckForm> form = SourceForm();
  form->SetCaption("Deck");
  TGroupDeck* deck = form->Deck1;
  for (int i = 0; i < 3; ++i) deck->AddGroup();
  deck->GetGroup(1)->SetCaption("Orders");
  deck->GetGroup(2)->SetEnabled(false);
  auto* button = new TButton(form.get());
  button->SetName("OkButton");
  button->SetParent(deck->GetGroup(0));
  // Set explicitly because the button's bounds are part of the text compared below.
  button->SetBounds(8, 8, 75, 25);
  button->SetCaption("OK");
  const std::string expected = Slurp(VCL_SOURCE_DIR "/tests/groupdeck/data/deck_three_pages.dfm");
  EXPECT_EQ(WriteText(form.get()), expected);
  // Converting to binary and back must give the same text, so the conversion loses nothing that
  // this file contains.
  EXPECT_EQ(ToText(ToBinary(expected)), expected);
}

// The opt-in KeyboardNavigation is written only when on, after every other property of the
// deck, so files of decks without it are what they always were (the expected file above).
TEST(DeckFiles, KeyboardNavigationIsWrittenLastAndOnlyWhenOn) {
  std::unique_ptr<TDeckForm> form = SourceForm();
  form->Deck1->AddGroup();
  // Off is the default in the property table, so nothing is written for it.
  EXPECT_EQ(WriteText(form.get()).find("KeyboardNavigation"), std::string::npos);
  form->Deck1->SetKeyboardNavigation(true);
  const std::string text = WriteText(form.get());
  // The pattern spans three lines to fix the place: after the last event of the deck and directly
  // before its first page.
  EXPECT_NE(
      text.find("    OnChangeActiveGroup = DeckChange\n    KeyboardNavigation = True\n    object TDeckPage"),
      std::string::npos)
      << text;
  for (const std::string& data : {text, ToBinary(text)}) {
    TDeckForm read(nullptr);
    ReadFormData(data, &read);
    ASSERT_NE(read.Deck1, nullptr);
    EXPECT_TRUE(read.Deck1->GetKeyboardNavigation());
  }
}

TEST(DeckFiles, AFailedLoadFreesTheDeckAndItsPages) {
  std::unique_ptr<TDeckForm> source = SourceForm();
  source->Deck1->AddGroup();
  source->Deck1->AddGroup();
  // Owned by the form, placed on a page: it goes with the page, and is not freed twice.
  auto* button = new TButton(source.get());
  button->SetName("OnPage");
  button->SetParent(source->Deck1->GetGroup(0));
  std::string text = WriteText(source.get());
  // The pattern matches where a page's end is followed by the deck's end, so the bad property
  // lands in the second page. By then the deck, the first page and its button have been created
  // and must all be freed again.
  Replace(text, "      Enabled = True\n    end\n  end",
          "      Enabled = True\n      Bogus = 1\n    end\n  end");
  TDeckForm read(nullptr);
  // The line is counted from the text itself: the line breaks before "Bogus" plus one. The column
  // is 7 because six spaces stand before the name.
  EXPECT_EQ(LoadError(text, &read),
            "Property Bogus does not exist in TDeckPage (at line " +
                std::to_string(std::count(text.begin(), text.begin() + text.find("Bogus"), '\n') + 1) +
                ", column 7)");
  EXPECT_EQ(read.GetComponentCount(), 0);
  EXPECT_EQ(read.GetControlCount(), 0);
  // The published field was filled during the load, so it must be cleared again or it would point
  // to a freed deck.
  EXPECT_EQ(read.Deck1, nullptr);
}

}  // namespace
}  // namespace groupdeck::test
