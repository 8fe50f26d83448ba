// What the designer adds beside the form it designs: the gestures on the form (selection,
// moving and sizing), the component tree and the inspector, kept in step with the document's
// selection and history. One per designed form, made and dropped by its design host.
#pragma once

#include <memory>

#include "ComponentTree.h"
#include "DesignGestures.h"
#include "Inspector.h"

namespace deckdesigner {

class TDesignHost;
class TPaletteBar;

class TDesignerPanes {
 public:
  TDesignerPanes(TDesignHost& host, TPaletteBar& palette);
  ~TDesignerPanes();
  TDesignerPanes(const TDesignerPanes&) = delete;
  TDesignerPanes& operator=(const TDesignerPanes&) = delete;

  // From the host: a left press that is not the second of a double-click nor a placing.
  void LeftPress(vcl::TControl* sender, vcl::TPoint at);
  // The host selected a component itself (a right-click, a placed component, the tree).
  void Selected();
  // A command ran, was undone or redone.
  void FormChanged();

 private:
  bool Input(vcl::TControl* sender, vcl::TMessage& message);
  void ShowSelection();

  TDesignHost& FHost;
  TPaletteBar& FPalette;
  vcl::TCustomForm* FForm;
  TDesignGestures FGestures;
  TComponentTree FTree;
  TInspector FInspector;
  vcl::TComponent* FReported = nullptr;  // the selection last reported, compared only
  size_t FHookIndex = 0;                 // its place among the host's input hooks
  bool FSyncing = false;                 // the document's selection is being given to the gestures, or back
};

}  // namespace deckdesigner
