// Register: the palette entry first, then the component editor.
#include "groupdeck/design/GroupsEditor.h"
#include "groupdeck/design/Register.h"

namespace groupdeck {

using namespace vcl;

void Register() {
  RegisterComponents("TARVIK", {TGroupDeck::StaticClass()});
  RegisterComponentEditor(TCustomGroupDeck::StaticClass(), EditorClass<TCustomGroupsEditor>());
}

}  // namespace groupdeck

extern "C" void GroupDeck_Register() { groupdeck::Register(); }
