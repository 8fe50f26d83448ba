// Who hears of inserts and removals: an owner passes over the owned components that could do
// nothing with the news, and every one that can still hears it, in owned order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "vcl/Classes.h"

namespace vcl::test {
namespace {

using Log = std::vector<String>;

String Entry(const TComponent* who, const TComponent* component, TOperation operation) {
  return who->GetName() + (operation == opInsert ? " +" : " -") + component->GetName();
}

// Logs what it hears; `OnHear` may act on what it hears (free others, give them children).
class TListener : public TComponent {
  VCL_DECLARE_CLASS(TListener, TComponent)
 public:
  TListener(TComponent* owner, const String& name, Log* log) : TComponent(owner), FLog(log) { SetName(name); }
  std::function<void(TComponent*, TOperation)> OnHear;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    FLog->push_back(Entry(this, component, operation));
    if (OnHear) OnHear(component, operation);
  }

 private:
  Log* FLog;
};
VCL_DEFINE_CLASS(TListener, TComponent, nullptr, nullptr)

// The same without metadata of its own: its class record is TComponent's.
class UnregisteredListener : public TComponent {
 public:
  UnregisteredListener(TComponent* owner, const String& name, Log* log) : TComponent(owner), FLog(log) {
    SetName(name);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    FLog->push_back(Entry(this, component, operation));
  }

 private:
  Log* FLog;
};

// A class with metadata that keeps the default Notification.
class TQuiet : public TComponent {
  VCL_DECLARE_CLASS(TQuiet, TComponent)
 public:
  TQuiet(TComponent* owner, const String& name) : TComponent(owner) { SetName(name); }
};
VCL_DEFINE_CLASS(TQuiet, TComponent, nullptr, nullptr)

// Its constructor gives its owner a sibling: the owner broadcasts while this one is half built,
// not yet of the class it is being made as.
class TMakesSibling : public TComponent {
  VCL_DECLARE_CLASS(TMakesSibling, TComponent)
 public:
  explicit TMakesSibling(TComponent* owner) : TComponent(owner) {
    (new TComponent(owner))->SetName(GetName().empty() ? "Sibling" : GetName() + "Sibling");
  }
};
VCL_DEFINE_CLASS(TMakesSibling, TComponent, nullptr, nullptr)

class TLateListener : public TMakesSibling {
  VCL_DECLARE_CLASS(TLateListener, TMakesSibling)
 public:
  TLateListener(TComponent* owner, const String& name, Log* log) : TMakesSibling(owner), FLog(log) {
    SetName(name);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    FLog->push_back(Entry(this, component, operation));
  }

 private:
  Log* FLog;
};
VCL_DEFINE_CLASS(TLateListener, TMakesSibling, nullptr, nullptr)

// Each case fills a form with quiet components and listeners; then X comes in and is freed,
// and exactly the listeners hear both, in the form's owned order (a listener owned by a quiet
// component hears where its owner stands).
TEST(ComponentNotify, EveryListenerHearsInOwnedOrderWhereverItStands) {
  struct Case {
    const char* what;
    std::function<void(TComponent* form, Log* log)> fill;
    std::vector<const char*> listeners;
  };
  const std::vector<Case> cases = {
      {"a listener after quiet ones",
       [](TComponent* form, Log* log) {
         new TQuiet(form, "Q1");
         new TComponent(form);
         new TListener(form, "L", log);
       },
       {"L"}},
      {"listeners between quiet ones, one of a class without metadata",
       [](TComponent* form, Log* log) {
         new TQuiet(form, "Q1");
         new TListener(form, "L1", log);
         new TQuiet(form, "Q2");
         new UnregisteredListener(form, "U", log);
         new TQuiet(form, "Q3");
       },
       {"L1", "U"}},
      {"a quiet one that gains a listening child after it was passed over",
       [](TComponent* form, Log* log) {
         auto* q1 = new TQuiet(form, "Q1");
         new TListener(form, "L1", log);
         new TQuiet(form, "Q2");  // Q1 has been checked and found quiet by now
         new TListener(q1, "Child", log);
       },
       {"Child", "L1"}},
      {"a listener whose base constructor made its owner broadcast",
       [](TComponent* form, Log* log) {
         new TQuiet(form, "Q1");
         new TLateListener(form, "Late", log);
         new TQuiet(form, "Q2");
       },
       {"Late"}},
      {"a listener taken over from another owner",
       [](TComponent* form, Log* log) {
         auto* l = new TListener(nullptr, "Moved", log);
         new TQuiet(form, "Q1");
         new TListener(form, "L1", log);
         form->InsertComponent(l);
         new TQuiet(form, "Q2");
       },
       {"L1", "Moved"}},
  };
  for (const Case& c : cases) {
    Log log;
    TComponent form(nullptr);
    c.fill(&form, &log);
    log.clear();
    auto* x = new TComponent(nullptr);
    x->SetName("X");
    form.InsertComponent(x);
    delete x;
    Log expected;
    for (const char* name : c.listeners) expected.push_back(String(name) + " +X");
    for (const char* name : c.listeners) expected.push_back(String(name) + " -X");
    EXPECT_EQ(log, expected) << c.what;
  }
}

// Listeners that free others (before and after them) or give a quiet component a child while
// they hear: each of the rest hears once, in owned order, the freed ones from then on not at
// all, and none is skipped because the list moved under the broadcast.
TEST(ComponentNotify, ABroadcastSurvivesListenersChangingTheOwner) {
  Log log;
  TComponent form(nullptr);
  auto* q = new TQuiet(&form, "Q");
  auto* a = new TListener(&form, "A", &log);
  new TQuiet(&form, "Q2");
  auto* b = new TListener(&form, "B", &log);
  auto* c = new TListener(&form, "C", &log);
  new TListener(&form, "D", &log);
  a->OnHear = [&](TComponent*, TOperation op) {
    if (op != opInsert) return;
    new TListener(q, "QChild", &log);  // Q, before A, passes news on from now: not this one
    delete c;
  };
  b->OnHear = [&](TComponent*, TOperation op) {
    if (op == opInsert) delete a;
  };
  log.clear();
  auto* x = new TComponent(nullptr);
  x->SetName("X");
  form.InsertComponent(x);
  EXPECT_EQ(log, (Log{"A +X", "QChild -C", "A -C", "B -C", "D -C",  // A frees C
                      "B +X", "QChild -A", "B -A", "D -A",          // B frees A
                      "D +X"}));
  log.clear();
  b->OnHear = nullptr;
  form.RemoveComponent(x);
  EXPECT_EQ(log, (Log{"QChild -X", "B -X", "D -X"}));
  delete x;
  EXPECT_EQ(form.GetComponentCount(), 4);  // Q, Q2, B, D
}

}  // namespace
}  // namespace vcl::test
