// The package's registration for the design environment.
#pragma once

namespace groupdeck {

// Puts TGroupDeck on the palette page "TARVIK", then attaches TCustomGroupsEditor to
// TCustomGroupDeck and every class derived from it. Called once by the design host when it
// installs the package; applications never call it.
void Register();

}  // namespace groupdeck

// The same, under the name a design host looks for: <unit name>_Register.
extern "C" __attribute__((visibility("default"))) void GroupDeck_Register();
