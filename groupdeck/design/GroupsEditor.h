// The design-time editor of the group deck: eight verbs on the deck's groups for the
// designer's context menu. Compiled per build, like the design interface it implements.
#pragma once

#include <vcl/DsgnIntf.h>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

class TCustomGroupsEditor : public vcl::TComponentEditor {
  VCL_DECLARE_CLASS(TCustomGroupsEditor, TComponentEditor)
 public:
  using TComponentEditor::TComponentEditor;
  // Runs verb `index` on the deck and then tells the designer the form was modified; a verb
  // whose condition does not hold changes nothing. When the deck raises, the exception goes
  // on to the designer and Modified is not sent.
  void ExecuteVerb(vcl::Integer index) override;
  vcl::String GetVerb(vcl::Integer index) override;  // "" outside 0..7
  vcl::Integer GetVerbCount() override { return 8; }
};

}  // namespace groupdeck
