#include "DesignHost.h"

#include <cstdio>
#include <cstdlib>

#include "DesignerPanes.h"
#include "DragTracker.h"

namespace deckdesigner {

using namespace vcl;

namespace {

constexpr auto kDoubleClickTime = std::chrono::milliseconds(500);
constexpr Integer kDoubleClickDistance = 4;

String NameOf(TComponent* component) {
  if (component == nullptr) return "nothing";
  return component->GetName().empty() ? "a " + component->ClassName() : component->GetName();
}

// The verbs of the component's editor, or of the nearest control around it that has some: a
// right-click on a deck's page offers the deck's.
TComponent* WithVerbs(TComponent* component, TDesigner* designer) {
  for (TComponent* c = component; c != nullptr;) {
    if (GetComponentEditor(c, designer)->GetVerbCount() > 0) return c;
    auto* control = As<TControl>(c);
    c = control != nullptr ? static_cast<TComponent*>(control->GetParent()) : nullptr;
  }
  return nullptr;
}

}  // namespace

void Report(const String& line) { std::printf("deckdesigner: %s\n", line.c_str()); }
void ReportError(const String& line) { std::fprintf(stderr, "deckdesigner: %s\n", line.c_str()); }

TDesignHost::TDesignHost(TDesignDocument& document, TPaletteBar& palette)
    : FDocument(document),
      FForm(document.Form()),
      FPalette(palette),
      FFrame(document.Form()),
      FMenu(std::make_unique<TVerbMenu>(nullptr)) {
  // The session answers the form's input through this host, which adds what it lacks.
  FForm->SetDesigner(this);
  FDocument.Commands().OnChange = [this] { Changed(); };
  // A menu that closes gives the keys back to the form.
  FMenu->OnDismissed = [this] { FocusForm(); };
  FPanes = std::make_unique<TDesignerPanes>(*this, FPalette);
}

TDesignHost::~TDesignHost() {
  FPanes.reset();
  FDocument.Commands().OnChange = nullptr;
  // Back to the session, which takes itself off the form when it ends.
  FForm->SetDesigner(&FDocument.Session());
}

void TDesignHost::Select(TComponent* component) {
  try {
    FDocument.Select(component == nullptr ? std::vector<String>{}
                                          : std::vector<String>{DesignedComponentName(FForm, component)});
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
  FFrame.Show(FDocument.Selected());
  if (FPanes) FPanes->Selected();
  Report("selected " + NameOf(component));
  if (OnChange) OnChange();  // what the menus offer follows the selection
}

void TDesignHost::Changed() {
  // A command may have put new objects in the place of the selected ones (a verb runs on a copy).
  FDocument.Session().Select(FDocument.Selected());
  FFrame.Show(FDocument.Selected());
  if (FPanes) FPanes->FormChanged();
  if (OnChange) OnChange();
}

bool TDesignHost::Edit(const std::function<void()>& edit) {
  try {
    edit();
    return true;
  } catch (const std::exception& e) {
    // Refused: the form is as it was.
    ReportError(e.what());
    Changed();
    return false;
  }
}

void TDesignHost::FocusForm() {
  if (!FForm->GetVisible() || !FForm->HandleAllocated()) return;
  // Activation does not make a form in design mode the screen's active form, which the
  // platform's dialogs centre over; showing it does.
  FForm->Show();
  FForm->SetFocus();
}

bool TDesignHost::IsDesignMsg(TControl* sender, TMessage& message) {
  for (const auto& hook : InputHooks) {
    if (hook(sender, message)) return true;
  }
  try {
    return Route(sender, message);
  } catch (const std::exception& e) {
    ReportError(e.what());
    Changed();
    return true;
  }
}

bool TDesignHost::Route(TControl* sender, TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return MouseDown(sender, message);
    case WM_KEYDOWN:
      if (KeyDown(static_cast<Word>(message.WParam), KeyboardShiftState())) return true;
      break;
    default:
      break;
  }
  return FDocument.Session().IsDesignMsg(sender, message);
}

bool TDesignHost::KeyDown(Word key, TShiftState shift) {
  const bool ctrl = shift.Contains(ssCtrl), shiftDown = shift.Contains(ssShift);
  auto file = [this](TFileAction action) {
    if (OnFile) OnFile(action);
    return true;
  };
  if (ctrl && key == 'S') return shiftDown ? file(TFileAction::SaveAs) : (Save(), true);
  if (ctrl && key == 'N') return file(TFileAction::New);
  if (ctrl && key == 'O') return file(TFileAction::Open);
  if (shift.Contains(ssAlt) && key == 'F') return file(TFileAction::Menu);
  if (ctrl && (key == 'Y' || (key == 'Z' && shiftDown))) return Edit([this] { FDocument.Redo(); });
  if (ctrl && key == 'Z') return Edit([this] { FDocument.Undo(); });
  if (ctrl && key == 'C') return Edit([this] { FDocument.CopySelection(); });
  if (ctrl && key == 'X') return Edit([this] { FDocument.CutSelection(); });
  if (ctrl && key == 'V') {
    // Onto the selected container, else beside the selected control.
    TWinControl* container = ContainerAround(As<TControl>(FDocument.Selected()));
    const String parent = container != nullptr ? DesignedComponentName(FForm, container) : String();
    return Edit([&] { FDocument.Paste(parent); });
  }
  if (key == VK_DELETE) return Edit([this] { FDocument.DeleteSelection(); });
  if (key == VK_ESCAPE) {
    FMenu->Dismiss();
    FPalette.Disarm();
    return true;
  }
  return false;
}

bool TDesignHost::MouseDown(TControl* sender, TMessage& message) {
  const TPoint at = MousePoint(message);
  const bool menuWasOpen = FMenu->IsOpen();
  FMenu->Dismiss();
  FocusForm();  // a click gives the form the keyboard, also where no window manager does
  if (message.Msg == WM_RBUTTONDOWN) {
    FDocument.Session().IsDesignMsg(sender, message);
    Select(FDocument.Session().GetSelection());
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
  if (FPanes && !twice) {
    FPanes->LeftPress(sender, at);
    return true;
  }
  FDocument.Session().IsDesignMsg(sender, message);
  Select(FDocument.Session().GetSelection());
  if (twice) {
    Report("edit " + NameOf(sender));
    // The base editor's Edit does nothing: no step for it.
    if (GetComponentEditor(sender, &FDocument.Session())->ClassType() != TComponentEditor::StaticClass())
      RunVerb(sender, kEditVerb);
  }
  return true;
}

void TDesignHost::ShowVerbs(TControl* sender, TPoint at) {
  TComponent* component = WithVerbs(FDocument.Session().GetSelection(), &FDocument.Session());
  if (component == nullptr) return;
  if (component != FDocument.Selected()) Select(component);
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(component, &FDocument.Session());
  std::vector<String> verbs;
  for (Integer i = 0; i < editor->GetVerbCount(); ++i) verbs.push_back(editor->GetVerb(i));
  // Just off the pointer, so the release of the button lands on the form, not on an item.
  const TPoint screen = sender->ClientToScreen(TPoint{at.X + 2, at.Y + 2});
  const String name = DesignedComponentName(FForm, component);
  FMenu->Popup(screen, verbs, [this, name](Integer index) {
    try {
      RunVerb(FindDesignedComponent(FForm, name), index);
    } catch (const std::exception& e) {
      ReportError(e.what());
    }
  });
  Report("menu " + NameOf(component));
}

void TDesignHost::RunVerb(TComponent* component, Integer index) {
  const String name = DesignedComponentName(FForm, component);
  String verb;
  if (index != kEditVerb) verb = GetComponentEditor(component, &FDocument.Session())->GetVerb(index);
  // A dialog the verb opens stands over the form, and the form has the keys once it closes.
  FocusForm();
  const bool ran = Edit([&] {
    FDocument.Select({name});
    FDocument.RunVerb(index, std::nullopt, true);
  });
  FocusForm();
  if (ran && index != kEditVerb)
    Report("ran \"" + verb + "\" on " + NameOf(FindDesignedComponent(FForm, name)));
}

void TDesignHost::Place(TClass cls, TControl* sender, TPoint at) {
  FPalette.Disarm();
  // The nearest control under the click that takes children, the form at the latest.
  TWinControl* parent = ContainerAround(sender);
  if (parent == nullptr) parent = FForm;
  const TPoint where = parent->ScreenToClient(sender->ClientToScreen(at));
  const String name = UniqueComponentName(FForm, cls->Name);
  const String parentName = DesignedComponentName(FForm, parent);
  if (!Edit([&] {
        FDocument.Run(
            CreateCommand(FForm, cls->Name, parentName, Rect(where.X, where.Y, where.X, where.Y), name));
      }))
    return;
  Report("placed " + name + " on " + NameOf(parent));
  Select(FindDesignedComponent(FForm, name));
}

void TDesignHost::SetShownAt(TPoint stored, TPoint shown) {
  FShownElsewhere = true;
  FStoredAt = stored;
  FShownAt = shown;
}

void TDesignHost::AtStoredPlace(const std::function<void()>& save) {
  const bool put = FShownElsewhere && FForm->GetLeft() == FShownAt.X && FForm->GetTop() == FShownAt.Y;
  if (!put) {
    FShownElsewhere = false;  // moved by the user: where it is now is where it goes
    save();
    return;
  }
  FForm->SetBounds(FStoredAt.X, FStoredAt.Y, FForm->GetWidth(), FForm->GetHeight());
  try {
    save();
  } catch (...) {
    FForm->SetBounds(FShownAt.X, FShownAt.Y, FForm->GetWidth(), FForm->GetHeight());
    throw;
  }
  FForm->SetBounds(FShownAt.X, FShownAt.Y, FForm->GetWidth(), FForm->GetHeight());
}

bool TDesignHost::Save() {
  return Saved([this] { FDocument.Save(); });
}

bool TDesignHost::SaveAs(const String& path) {
  return Saved([&] { FDocument.SaveAs(path); });
}

bool TDesignHost::Saved(const std::function<void()>& save) {
  try {
    AtStoredPlace(save);
  } catch (const std::exception& e) {
    ReportError("not saved: " + String(e.what()));
    return false;
  }
  Report("saved " + FDocument.File().Path);
  return true;
}

}  // namespace deckdesigner
