// The deck's part in reading and writing form files, driven by a reader that plays the
// reader's protocol (properties, then children with the deck as their parent) from a script.
#include <functional>
#include <map>

#include "DeckFixture.h"

namespace groupdeck::test {

using namespace vcl;

namespace {

struct StoredPage {
  const char* caption;
  bool enabled;
};

// Reads each component's data from its script: property setters and nested children, as the
// form reader applies them. Scripts are kept per component, so a running one may add more.
class ScriptedReader : public TReader {
 public:
  void ReadData(TComponent* instance) override {
    auto it = scripts.find(instance);
    if (it != scripts.end()) it->second();
  }
  std::map<TComponent*, std::function<void()>> scripts;
};

class DeckStreaming : public ShownDeck {
 protected:
  // Reads a deck as the reader would: construct, mark loading, ReadState, and Loaded later.
  TGroupDeck* ReadDeck(Integer storedActive, std::vector<StoredPage> pages) {
    reader.scripts.clear();
    auto* read = new TGroupDeck(form);
    read->SetOnChangeActiveGroup(TNotifyEvent([this](TObject*) { ++changes; }));
    read->SetLoading(true);
    reader.SetOwner(form);
    reader.SetParent(form);
    reader.scripts[read] = [this, read, storedActive, pages] {
      read->SetActiveGroupIndex(storedActive);
      for (const StoredPage& stored : pages) ReadPage(read, stored);
    };
    static_cast<TComponent*>(read)->ReadState(&reader);
    read->SetParent(form);
    return read;
  }
  void ReadPage(TGroupDeck* read, const StoredPage& stored) {
    auto* page = new TDeckPage(static_cast<TComponent*>(read)->GetChildOwner());
    page->SetLoading(true);
    TComponent* parent = reader.GetParent();
    reader.SetParent(read);
    reader.scripts[page] = [page, stored] {
      page->SetCaption(stored.caption);
      page->SetEnabled(stored.enabled);
    };
    static_cast<TComponent*>(page)->ReadState(&reader);
    reader.SetParent(parent);
  }
  static void FinishLoading(TGroupDeck* read) {
    static_cast<TComponent*>(read)->Loaded();  // the deck before its pages
    for (Integer i = 0; i < read->GetGroupCount(); ++i) static_cast<TComponent*>(read->GetGroup(i))->Loaded();
  }
  static std::vector<Integer> Visible(TGroupDeck* read) {
    std::vector<Integer> out;
    for (Integer i = 0; i < read->GetGroupCount(); ++i)
      if (read->GetGroup(i)->GetVisible()) out.push_back(i);
    return out;
  }

  ScriptedReader reader;
};

TEST_F(DeckStreaming, PagesComeBackInOrderWithTheStoredActiveGroup) {
  TGroupDeck* read = ReadDeck(1, {{"Group1", true}, {"Group2", true}, {"Orders", false}});
  ASSERT_EQ(read->GetGroupCount(), 3);
  EXPECT_EQ(read->GetActiveGroupIndex(), 1);
  // Before Loaded the active page is in front but still hidden.
  EXPECT_TRUE(Visible(read).empty());
  EXPECT_EQ(read->GetControl(read->GetControlCount() - 1), read->GetGroup(1));

  FinishLoading(read);
  EXPECT_EQ(read->GetActiveGroupIndex(), 1);
  EXPECT_EQ(Visible(read), std::vector<Integer>{1});
  EXPECT_EQ(TGroupDeckTesting::PrevGroupIndex(read), -1);
  EXPECT_EQ(changes, 0);
  const char* captions[] = {"Group1", "Group2", "Orders"};
  for (Integer i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read->GetGroup(i)->GetCaption(), captions[i]);
    EXPECT_EQ(read->GetGroup(i)->GetOwner(), read);
    EXPECT_EQ(read->GetGroup(i)->GetParent(), read);
    EXPECT_EQ(read->GetGroup(i)->GetEnabled(), i != 2);
  }
}

TEST_F(DeckStreaming, AnInvalidStoredIndexBecomesGroupZeroOrNone) {
  struct Case {
    const char* name;
    Integer stored;
    Integer pages;
    Integer active;
  };
  for (const Case& c : {Case{"past the pages", 5, 2, 0}, Case{"minus one with pages", -1, 2, 0},
                        Case{"no pages", 3, 0, -1}, Case{"minus one without pages", -1, 0, -1}}) {
    SCOPED_TRACE(c.name);
    std::vector<StoredPage> pages(static_cast<size_t>(c.pages), StoredPage{"Group", true});
    TGroupDeck* read = ReadDeck(c.stored, pages);
    FinishLoading(read);
    EXPECT_EQ(read->GetActiveGroupIndex(), c.active);
    EXPECT_TRUE(Visible(read).empty());  // loading itself shows no page
    EXPECT_EQ(changes, 0);
    read->SetBounds(8, 8, 160, 300);  // the next size change rebuilds
    if (c.pages > 0) {
      EXPECT_EQ(Visible(read), std::vector<Integer>{0});
    }
    delete read;
  }
}

TEST_F(DeckStreaming, ADisabledStoredActiveGroupStaysActive) {
  TGroupDeck* read = ReadDeck(0, {{"Group1", false}, {"Group2", true}});
  FinishLoading(read);
  EXPECT_EQ(read->GetActiveGroupIndex(), 0);
  EXPECT_EQ(Visible(read), std::vector<Integer>{0});
}

TEST_F(DeckStreaming, ReadingForgetsEarlierPagesWithoutFreeingThem) {
  auto* read = new TGroupDeck(form);
  read->SetParent(form);
  read->AddGroup();
  TDeckPage* earlier = read->GetGroup(0);
  read->SetLoading(true);
  reader.SetParent(form);
  reader.scripts[read] = [&] { ReadPage(read, {"Fresh", true}); };
  static_cast<TComponent*>(read)->ReadState(&reader);
  FinishLoading(read);
  ASSERT_EQ(read->GetGroupCount(), 1);
  EXPECT_EQ(read->GetGroup(0)->GetCaption(), "Fresh");
  EXPECT_EQ(earlier->GetParent(), read);
}

TEST_F(DeckStreaming, OnlyThePagesAreWrittenAsChildrenAndTheDeckOwnsThem) {
  AddGroups(3);
  auto* stranger = new TPanel(form);
  stranger->SetParent(deck);
  std::vector<TComponent*> children;
  static_cast<TComponent*>(deck)->GetChildren([&](TComponent* child) { children.push_back(child); }, form);
  EXPECT_EQ(children, (std::vector<TComponent*>{deck->GetGroup(0), deck->GetGroup(1), deck->GetGroup(2)}));
  EXPECT_EQ(static_cast<TComponent*>(deck)->GetChildOwner(), deck);
}

}  // namespace
}  // namespace groupdeck::test
