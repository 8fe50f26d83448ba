// Shared helpers of the deck and layout tests: a deck that exposes what a paint caches, a form
// that shows one deck, and probes for events and for freed components.
#pragma once

#include <gtest/gtest.h>
#include <vcl/Forms.h>
#include <vcl/Testing.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "DeckTesting.h"
#include "groupdeck/deck/GroupDeck.h"

namespace vcl {
// Readable rectangles and points in failure messages.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
}  // namespace vcl

namespace groupdeck::test {

// Lets geometry tests set the header thickness and paint rectangle as a paint leaves them.
class TestDeck : public TGroupDeck {
 public:
  using TGroupDeck::TGroupDeck;
  // Caches what a paint would: the effective thickness and the current paint rectangle.
  void CacheAsPaint() { TGroupDeckTesting::SetPaintCache(this, GetGroupHeight(), GetPaintRect()); }
};

// Records the components that are freed while it watches them.
class FreeWatcher : public vcl::TComponent {
 public:
  FreeWatcher() : vcl::TComponent(nullptr) {}
  void Watch(vcl::TComponent* component) { component->FreeNotification(this); }
  bool Freed(const vcl::TComponent* component) const { return FFreed.count(component) > 0; }

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
    if (operation == vcl::opRemove) FFreed.insert(component);
    vcl::TComponent::Notification(component, operation);
  }

 private:
  std::set<const vcl::TComponent*> FFreed;
};

// A shown 400 x 400 form holding a deck at (8, 8), 150 x 300.
class ShownDeck : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new vcl::TForm(nullptr);
    form->SetBounds(0, 0, 400, 400);
    form->Show();
    deck = new TestDeck(form);
    deck->SetParent(form);
    deck->SetBounds(8, 8, 150, 300);
    deck->SetOnChangeActiveGroup(vcl::TNotifyEvent([this](vcl::TObject* sender) {
      ++changes;
      EXPECT_EQ(sender, deck);
      prevAtChange.push_back(TGroupDeckTesting::PrevGroupIndex(deck));
    }));
    vcl::Application->ProcessMessages();
  }
  void TearDown() override { delete form; }

  // A fresh form and deck, for tables whose cases each need their own.
  void Restart() {
    TearDown();
    SetUp();
  }

  // Adds groups and settles the message queue, then forgets the events so far.
  void AddGroups(vcl::Integer count) {
    for (vcl::Integer i = 0; i < count; ++i) deck->AddGroup();
    Settle();
  }
  void Settle() {
    vcl::Application->ProcessMessages();
    changes = 0;
    prevAtChange.clear();
  }
  vcl::Integer Paints() const { return vcl::testing::PaintCount(deck); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (vcl::Integer i = 0; i < deck->GetGroupCount(); ++i) out.push_back(deck->GetGroup(i)->GetCaption());
    return out;
  }
  // Indexes of the visible pages.
  std::vector<vcl::Integer> VisiblePages() const {
    std::vector<vcl::Integer> out;
    for (vcl::Integer i = 0; i < deck->GetGroupCount(); ++i)
      if (deck->GetGroup(i)->GetVisible()) out.push_back(i);
    return out;
  }
  vcl::TControl* FrontChild() const { return deck->GetControl(deck->GetControlCount() - 1); }

  vcl::TForm* form = nullptr;
  TestDeck* deck = nullptr;
  vcl::Integer changes = 0;
  std::vector<vcl::Integer> prevAtChange;  // FPrevGroupIndex as each OnChangeActiveGroup saw it
};

}  // namespace groupdeck::test
