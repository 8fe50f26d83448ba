// Setting a published property from its value as a form file writes it.
#pragma once

#include "vcl/Forms.h"

namespace vcl::design {

// Sets `path` (Caption, Font.Style, Name) of `component` on `form` to `valueText` in form-file
// text syntax; raises EPropertyError or EComponentError with a message for the user. A refused
// value may leave side effects: callers take the component's state first and put it back.
void SetPropertyText(TCustomForm* form, TComponent* component, const String& path, const String& valueText);

}  // namespace vcl::design
