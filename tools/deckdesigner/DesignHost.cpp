#include "DesignHost.h"

#include <cstdio>
#include <cstdlib>

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr auto kDoubleClickTime = std::chrono::milliseconds(500);
constexpr Integer kDoubleClickDistance = 4;

TPoint MousePoint(const TMessage& message) {
  const TWMMouse mouse(const_cast<TMessage&>(message));
  return TPoint{mouse.XPos, mouse.YPos};
}

String NameOf(TComponent* component) {
  if (component == nullptr) return "nothing";
  return component->GetName().empty() ? "a " + component->ClassName() : component->GetName();
}

void Report(const String& line) { std::printf("deckdesigner: %s\n", line.c_str()); }
void ReportError(const String& line) { std::fprintf(stderr, "deckdesigner: %s\n", line.c_str()); }

}  // namespace

TDesignHost::TDesignHost(TDesignFormFile& file, TPaletteBar& palette)
    : FFile(file),
      FPalette(palette),
      FSession(std::make_unique<TDesignSession>(file.Form.get())),
      FFrame(file.Form.get()),
      FGestures(std::make_unique<TDesignGestures>(file.Form.get(), FCommands, FFrame)),
      FMenu(std::make_unique<TVerbMenu>(nullptr)) {
  // The session answers the form's input through this host, which adds what it lacks.
  FFile.Form->SetDesigner(this);
  FGestures->OnError = ReportError;
  FGestures->OnSelectionChange = [this] {
    FSession->Select(FGestures->Selection().Primary());
    Report("selected " + NameOf(FSession->GetSelection()));
    if (OnSelectionChange) OnSelectionChange();
  };
  FCommands.OnChange = [this] {
    FGestures->Refresh();
    Changed();
  };
}

TDesignHost::~TDesignHost() {
  // Back to the session, which takes itself off the form when it ends.
  FFile.Form->SetDesigner(FSession.get());
}

void TDesignHost::Select(TComponent* component) { FGestures->Selection().Select(component); }

void TDesignHost::Changed() {
  if (OnChange) OnChange();
}

bool TDesignHost::IsDesignMsg(TControl* sender, TMessage& message) {
  try {
    switch (message.Msg) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
        return MouseDown(sender, message);
      case WM_MOUSEMOVE:
        FGestures->MouseMove(sender, MousePoint(message));
        return true;
      case WM_LBUTTONUP:
        FGestures->MouseUp(sender, MousePoint(message));
        return true;
      case WM_KEYDOWN:
        if (message.WParam == 'S' && KeyboardShiftState().Contains(ssCtrl)) {
          Save();
          return true;
        }
        if (message.WParam == VK_ESCAPE && (FMenu->IsOpen() || FPalette.GetArmedClass() != nullptr)) {
          FMenu->Dismiss();
          FPalette.Disarm();
          return true;
        }
        if (FGestures->KeyDown(static_cast<Word>(message.WParam), KeyboardShiftState())) return true;
        break;
      default:
        break;
    }
    return FSession->IsDesignMsg(sender, message);
  } catch (const std::exception& e) {
    // A verb or an editor failed: the form stays open and unsaved.
    ReportError(e.what());
    FGestures->Refresh();
    Changed();
    return true;
  }
}

bool TDesignHost::MouseDown(TControl* sender, TMessage& message) {
  const TPoint at = MousePoint(message);
  const bool menuWasOpen = FMenu->IsOpen();
  FMenu->Dismiss();
  if (message.Msg == WM_RBUTTONDOWN) {
    if (!FGestures->IsDesignerWindow(sender) && !FGestures->Selection().Contains(sender)) Select(sender);
    ShowVerbs(sender, at);
    return true;
  }
  if (menuWasOpen) return true;  // the click only closed the menu
  if (TClass cls = FPalette.GetArmedClass()) {
    Place(cls, sender, at);
    return true;
  }
  // The window manager reports presses only; two close in time and place make a double-click.
  const auto now = std::chrono::steady_clock::now();
  const bool twice = sender == FLastPressed && now - FLastPressTime <= kDoubleClickTime &&
                     std::abs(at.X - FLastPressAt.X) <= kDoubleClickDistance &&
                     std::abs(at.Y - FLastPressAt.Y) <= kDoubleClickDistance;
  FLastPressed = twice ? nullptr : sender;
  FLastPressAt = at;
  FLastPressTime = now;
  if (!twice) {
    FGestures->MouseDown(sender, at);
    return true;
  }
  message.Msg = WM_LBUTTONDBLCLK;
  Report("edit " + NameOf(sender));
  FSession->IsDesignMsg(sender, message);
  Select(FSession->GetSelection());
  Changed();
  return true;
}

void TDesignHost::ShowVerbs(TControl* sender, TPoint at) {
  TComponent* component = FSession->GetSelection();
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, FSession.get());
  std::vector<String> verbs;
  for (Integer i = 0; i < editor->GetVerbCount(); ++i) verbs.push_back(editor->GetVerb(i));
  if (verbs.empty()) return;
  // Just off the pointer, so the release of the button lands on the form, not on an item.
  const TPoint screen = sender->ClientToScreen(TPoint{at.X + 2, at.Y + 2});
  FMenu->Popup(screen, verbs, [this, component](Integer index) { RunVerb(component, index); });
  Report("menu " + NameOf(component));
}

void TDesignHost::RunVerb(TComponent* component, Integer index) {
  try {
    std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, FSession.get());
    const String verb = editor->GetVerb(index);
    editor->ExecuteVerb(index);
    Report("ran \"" + verb + "\" on " + NameOf(component));
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
  FGestures->Refresh();
  Changed();
}

String TDesignHost::UniqueName(TClass cls) const {
  String base = cls->Name;
  if (base.size() > 1 && (base[0] == 'T' || base[0] == 't')) base.erase(0, 1);
  for (Integer n = 1;; ++n) {
    const String name = base + IntToStr(n);
    if (FFile.Form->FindComponent(name) == nullptr && !SameText(name, FFile.Form->GetName())) return name;
  }
}

void TDesignHost::Place(TClass cls, TControl* sender, TPoint at) {
  FPalette.Disarm();
  if (cls->Create == nullptr) throw EComponentError(String("Class ") + cls->Name + " cannot be created");
  // The nearest control under the click that takes children, the form at the latest.
  TWinControl* parent = As<TWinControl>(sender);
  if (parent == nullptr) parent = sender->GetParent();
  while (parent != nullptr && !parent->GetControlStyle().Contains(csAcceptsControls))
    parent = parent->GetParent();
  if (parent == nullptr) parent = FFile.Form.get();
  const TPoint where = parent->ScreenToClient(sender->ClientToScreen(at));

  TComponent* component = cls->Create(FFile.Form.get());
  try {
    component->SetName(UniqueName(cls));
    if (auto* control = As<TControl>(component)) {
      control->SetParent(parent);
      control->SetBounds(where.X, where.Y, control->GetWidth(), control->GetHeight());
      // Last in the tab order among the user's controls: the selection's handles are windows of
      // the form too, and do not count.
      if (auto* windowed = As<TWinControl>(control)) {
        TTabOrder order = 0;
        for (Integer i = 0; i < parent->GetControlCount(); ++i) {
          const TControl* sibling = parent->GetControl(i);
          if (sibling != control && Is<TWinControl>(sibling) && !FGestures->IsDesignerWindow(sibling))
            ++order;
        }
        windowed->SetTabOrder(order);
      }
    }
    component->SetDesigning(true);
  } catch (...) {
    delete component;
    throw;
  }
  FSession->Modified();
  Report("placed " + component->GetName() + " on " + NameOf(parent));
  Select(component);
  Changed();
}

bool TDesignHost::Save() {
  try {
    SaveDesignFormFile(FFile);
  } catch (const std::exception& e) {
    ReportError("not saved: " + String(e.what()));
    return false;
  }
  FSavedAt = FSession->GetModifiedCount();
  FCommands.MarkSaved();
  Report("saved " + FFile.Path);
  Changed();
  return true;
}

}  // namespace deckdesigner
