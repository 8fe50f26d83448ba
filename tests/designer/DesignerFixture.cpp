/*
 * Builds the small form the designer tests work on and connects it to the selection frame, the
 * gestures and the undo stack. Mouse and key messages reach the hook, which hands them to the
 * gestures; changes on the command stack come back as a refresh of the gestures, and their error
 * messages collect in a list. Teardown takes the parts away in the reverse order of their
 * dependence. The command stack and the error list are not cleared by either step, so a test that
 * repeats setup must leave both empty itself.
 */
#include "DesignerFixture.h"

namespace deckdesigner::test {

using namespace vcl;

bool GestureHook::IsDesignMsg(TControl* sender, TMessage& message) {
  const TWMMouse mouse(message);
  const TPoint at{mouse.XPos, mouse.YPos};
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      FGestures.MouseDown(sender, at);
      break;
    case WM_MOUSEMOVE:
      FGestures.MouseMove(sender, at);
      break;
    case WM_LBUTTONUP:
      FGestures.MouseUp(sender, at);
      break;
    case WM_KEYDOWN:
      // The message carries just the key, so the modifiers are read from the keyboard state at the
      // time it is handled.
      FGestures.KeyDown(static_cast<Word>(message.WParam), KeyboardShiftState());
      break;
    default:
      break;
  }
  // True also for the messages the switch ignores.
  return true;
}

void DesignedForm::SetUp() {
  form = new TForm(nullptr);
  form->SetName("Form1");
  form->SetBounds(0, 0, 420, 340);
  auto* button = new TButton(form);
  button->SetName("Button1");
  button->SetParent(form);
  button->SetBounds(16, 16, 75, 25);
  auto* panel = new TPanel(form);
  panel->SetName("Panel1");
  panel->SetParent(form);
  panel->SetBounds(120, 16, 160, 100);
  auto* edit = new TEdit(form);
  edit->SetName("Edit1");
  edit->SetParent(panel);
  edit->SetBounds(8, 8, 100, 21);
  auto* label = new TLabel(form);
  label->SetName("Label1");
  label->SetParent(panel);
  label->SetBounds(8, 60, 40, 13);
  deck = new groupdeck::TGroupDeck(form);
  deck->SetName("Deck1");
  deck->SetParent(form);
  deck->SetBounds(16, 140, 200, 140);
  deck->AddGroup();
  deck->AddGroup();
  auto* data = new TComponent(form);
  data->SetName("Data1");
  form->SetDesigning(true);
  frame = std::make_unique<TSelectionFrame>(form);
  // The gestures are built on the frame, so the frame is made before them and released after them.
  gestures = std::make_unique<TDesignGestures>(form, commands, *frame);
  gestures->OnError = [this](const String& message) { errors.push_back(message); };
  commands.OnChange = [this] { gestures->Refresh(); };
  hook = std::make_unique<GestureHook>(*gestures);
  form->SetDesigner(hook.get());
  form->Show();
  Settle();
}

void DesignedForm::TearDown() {
  // The form must let go of the hook first, because the hook refers to the gestures released next.
  form->SetDesigner(nullptr);
  gestures.reset();
  frame.reset();
  delete form;
}

// A name that is missing or belongs to something other than a control, such as Data1, records a
// failure and gives null.
TControl* DesignedForm::Control(const char* name) const {
  auto* control = As<TControl>(form->FindComponent(name));
  if (control == nullptr) ADD_FAILURE() << "no control " << name;
  return control;
}

TRect DesignedForm::BoundsOf(const char* name) const {
  const TControl* c = Control(name);
  return TRect{c->GetLeft(), c->GetTop(), c->GetWidth(), c->GetHeight()};
}

std::vector<String> DesignedForm::Selected() const {
  std::vector<String> names;
  for (TComponent* c : gestures->Selection().Items()) names.push_back(DesignedComponentName(form, c));
  return names;
}

int DesignedForm::UndoAll() {
  int steps = 0;
  while (commands.Undo()) ++steps;
  return steps;
}

}  // namespace deckdesigner::test
