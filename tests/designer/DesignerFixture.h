// A designed form for the designer's tests: a button, a panel holding an edit box and a label, a
// deck with
// two groups and a component that is not a control, shown headless in design mode, with the
// designer's gestures taking its input as the design host hands it to them.
#pragma once

#include <gtest/gtest.h>
#include <vcl/DesignCommands.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <memory>
#include <ostream>

#include "groupdeck/deck/GroupDeck.h"
#include "tools/deckdesigner/DesignGestures.h"

namespace vcl {
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
}  // namespace vcl

namespace deckdesigner::test {

// The host's routing of the left button and the keys, without its palette and menu.
class GestureHook : public vcl::TFormDesignHook {
 public:
  explicit GestureHook(TDesignGestures& gestures) : FGestures(gestures) {}
  bool IsDesignMsg(vcl::TControl* sender, vcl::TMessage& message) override;

 private:
  TDesignGestures& FGestures;
};

class DesignedForm : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  vcl::TControl* Control(const char* name) const;
  vcl::TRect BoundsOf(const char* name) const;  // left, top, width, height as a rect's fields
  // Names of the selection, the primary first.
  std::vector<vcl::String> Selected() const;
  // Undoes everything, counting the steps.
  int UndoAll();
  void Settle() { vcl::Application->ProcessMessages(); }

  vcl::TForm* form = nullptr;
  groupdeck::TGroupDeck* deck = nullptr;
  vcl::TCommandStack commands;
  std::unique_ptr<TSelectionFrame> frame;
  std::unique_ptr<TDesignGestures> gestures;
  std::unique_ptr<GestureHook> hook;
  std::vector<vcl::String> errors;
};

}  // namespace deckdesigner::test
