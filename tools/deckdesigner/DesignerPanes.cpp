#include "DesignerPanes.h"

#include <algorithm>

#include "DesignHost.h"

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr Integer kGap = 8, kPaletteRoom = 100;

// The tree and the inspector one above the other left of the form, where the palette (right of
// it) leaves them alone; right of the palette's place when the screen has no room on the left.
void PlaceBeside(TCustomForm* form, TForm* tree, TForm* inspector) {
  const Integer width = std::max(tree->GetWidth(), inspector->GetWidth());
  const Integer height = tree->GetHeight() + kGap + inspector->GetHeight();
  Integer left = form->GetLeft() - kGap - width, top = form->GetTop();
  if (left < 0) {
    left = form->GetLeft() + form->GetWidth() + kGap;
    top += kPaletteRoom;
  }
  left = std::max<Integer>(0, std::min<Integer>(left, Screen->GetWidth() - width));
  top = std::max<Integer>(0, std::min<Integer>(top, Screen->GetHeight() - height));
  tree->SetBounds(left, top, tree->GetWidth(), tree->GetHeight());
  inspector->SetBounds(left, top + tree->GetHeight() + kGap, inspector->GetWidth(), inspector->GetHeight());
}

// The keys of the files and the history, which work from any of the designer's windows; the rest
// (Ctrl+C in a field, Delete) stay with the window's own controls.
bool IsDesignerShortcut(Word key, TShiftState shift) {
  if (shift.Contains(ssAlt)) return key == 'F';
  return shift.Contains(ssCtrl) && (key == 'S' || key == 'Z' || key == 'Y' || key == 'N' || key == 'O');
}

}  // namespace

TDesignerPanes::TDesignerPanes(TDesignHost& host, TPaletteBar& palette)
    : FHost(host),
      FPalette(palette),
      FForm(host.Document().Form()),
      FGestures(FForm, host.Document().Commands(), host.Frame()),
      FTree(FForm),
      FInspector(FForm, host.Document().Commands()) {
  FGestures.OnError = [](const String& message) { ReportError(message); };
  FGestures.OnSelectionChange = [this] { ShowSelection(); };
  FTree.OnSelect = [this](TComponent* component) { FGestures.Selection().Select(component); };
  FHookIndex = FHost.InputHooks.size();
  FHost.InputHooks.push_back([this](TControl* sender, TMessage& message) { return Input(sender, message); });
  for (TForm* window : {FTree.Window(), FInspector.Window()}) {
    window->SetKeyPreview(true);
    window->SetOnKeyDown(TKeyEvent([this](TObject*, Word& key, TShiftState shift) {
      if (IsDesignerShortcut(key, shift) && FHost.HandleKey(key, shift)) key = 0;
    }));
  }
  if (FForm->GetVisible() || FForm->HandleAllocated())
    PlaceBeside(FForm, FTree.Window(), FInspector.Window());
  // Shown without taking the activation from the form: the form stays the window the user works
  // in, and a menu it pops up is not covered by it coming to the front again.
  for (TForm* window : {FTree.Window(), FInspector.Window()}) {
    ShowWindow(window->GetHandle(), SW_SHOWNOACTIVATE);
    window->Show();
  }
  FGestures.Selection().Select(FForm);
}

TDesignerPanes::~TDesignerPanes() {
  // Only its own hook goes; the host may hold others'.
  if (FHookIndex < FHost.InputHooks.size()) FHost.InputHooks.erase(FHost.InputHooks.begin() + FHookIndex);
}

void TDesignerPanes::ShowSelection() {
  TComponent* primary = FGestures.Selection().Primary();
  if (!FSyncing) {
    // A press and its release may select the same again: said once.
    if (primary != FReported) {
      Report("selected " + (primary == nullptr ? String("nothing") : DesignedComponentName(FForm, primary)));
    }
    FReported = primary;
    FSyncing = true;
    std::vector<String> names;
    for (TComponent* c : FGestures.Selection().Items()) names.push_back(DesignedComponentName(FForm, c));
    try {
      FHost.Document().Select(names);
    } catch (const std::exception& e) {
      ReportError(e.what());
    }
    FHost.Document().Session().Select(primary);
    FSyncing = false;
    if (FHost.OnChange) FHost.OnChange();  // what the menus offer follows the selection
  }
  FInspector.Inspect(primary);
  FTree.Follow(primary);
}

void TDesignerPanes::Selected() {
  if (FSyncing) return;
  // The host reported it already.
  FSyncing = true;
  FGestures.Selection().Select(FHost.Document().Selected());
  FReported = FGestures.Selection().Primary();
  FSyncing = false;
}

void TDesignerPanes::FormChanged() {
  // The document's names win where they still name components (a paste selects what it put, a
  // verb puts copies in the place of the originals); else the components kept (a renamed one).
  std::vector<TComponent*> named;
  for (const String& name : FHost.Document().Selection()) {
    try {
      named.push_back(FindDesignedComponent(FForm, name));
    } catch (const std::exception&) {
    }
  }
  if (!named.empty() && named != FGestures.Selection().Items()) {
    FGestures.Selection().SelectAll(named);
  } else {
    FGestures.Refresh();
  }
  FTree.Rebuild(FGestures.Selection().Primary());
  FInspector.Refresh();
}

void TDesignerPanes::LeftPress(TControl* sender, TPoint at) { FGestures.MouseDown(sender, at); }

bool TDesignerPanes::Input(TControl* sender, TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      FGestures.MouseMove(sender, MousePoint(message));
      return true;
    case WM_LBUTTONUP:
      FGestures.MouseUp(sender, MousePoint(message));
      return true;
    case WM_RBUTTONDOWN:
      return FGestures.IsDesignerWindow(sender);  // a handle has no verbs
    case WM_KEYDOWN: {
      const auto key = static_cast<Word>(message.WParam);
      // Esc closes an open menu or disarms the palette first (the host's), else goes up.
      if (key == VK_ESCAPE && (FHost.Menu().IsOpen() || FPalette.GetArmedClass() != nullptr)) return false;
      const TShiftState shift = KeyboardShiftState();
      if (key != VK_ESCAPE && key != VK_TAB && shift.Contains(ssCtrl) && shift.Contains(ssAlt)) return false;
      return FGestures.KeyDown(key, shift);
    }
    default:
      return false;
  }
}

}  // namespace deckdesigner
