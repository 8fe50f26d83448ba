// Controls freed by their own handlers: the message dispatch and the paint handling leave a
// freed control alone.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

// A windowed control whose Paint runs a hook (which may free it, or its form).
class PaintHook : public TCustomControl {
 public:
  explicit PaintHook(TComponent* owner) : TCustomControl(owner) {}
  std::function<void()> onPaint;

 protected:
  void Paint() override {
    GetCanvas()->FillRect(GetClientRect());
    if (auto hook = onPaint) hook();
  }
};

// A control without a window on the painting control, so the paint goes on to the children.
class Child : public TGraphicControl {
 public:
  explicit Child(TComponent* owner) : TGraphicControl(owner) {}
};

TEST(ControlLifetime, PaintThatFreesTheFormEndsTheRepaint) {
  struct Case {
    const char* name;
    bool throughPaintTo;
  };
  for (const Case c : {Case{"Repaint", false}, Case{"PaintTo", true}}) {
    SCOPED_TRACE(c.name);
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 200);
    form->Show();
    auto* control = new PaintHook(form);
    control->SetParent(form);
    control->SetBounds(10, 10, 100, 100);
    auto* child = new Child(form);
    child->SetParent(control);
    child->SetBounds(5, 5, 20, 20);
    Application->ProcessMessages();
    const TAliveCheck alive(control);
    control->onPaint = [form] { delete form; };
    if (c.throughPaintTo) {
      TBitmap bitmap;
      bitmap.SetSize(100, 100);
      control->PaintTo(bitmap.GetCanvas()->GetHandle(), 0, 0);
    } else {
      control->Repaint();
    }
    EXPECT_FALSE(alive.Alive());
    Application->ProcessMessages();
  }
}

// Aligned children are placed one by one; the OnResize of any of them may free the form.
TEST(ControlLifetime, OnResizeThatFreesTheFormEndsTheAlignment) {
  for (TAlign align : {alTop, alLeft, alClient}) {
    SCOPED_TRACE(static_cast<int>(align));
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 200);
    form->Show();
    auto* outer = new TPanel(form);
    outer->SetParent(form);
    outer->SetBounds(0, 0, 100, 100);
    TPanel* first = nullptr;
    for (int i = 0; i < 3; ++i) {
      auto* child = new TPanel(form);
      child->SetParent(outer);
      child->SetBounds(0, 0, 20, 20);
      child->SetAlign(align);
      if (first == nullptr) first = child;
    }
    Application->ProcessMessages();
    const TAliveCheck alive(outer);
    first->SetOnResize(TNotifyEvent([form](TObject*) { delete form; }));
    outer->SetBounds(0, 0, 150, 130);
    EXPECT_FALSE(alive.Alive());
    Application->ProcessMessages();
  }
}

// The button and the edit box repaint after a focus change, whose OnEnter or OnExit may have
// freed them.
TEST(ControlLifetime, OnEnterOrOnExitThatFreesTheFormEndsTheFocusRepaint) {
  struct Case {
    const char* name;
    bool edit;
    bool onExit;
  };
  for (const Case c : {Case{"button, OnEnter", false, false}, Case{"button, OnExit", false, true},
                       Case{"edit, OnEnter", true, false}, Case{"edit, OnExit", true, true}}) {
    SCOPED_TRACE(c.name);
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 200);
    form->Show();
    TWinControl* control = c.edit ? static_cast<TWinControl*>(new TEdit(form)) : new TButton(form);
    control->SetParent(form);
    control->SetBounds(10, 10, 80, 25);
    auto* other = new TButton(form);
    other->SetParent(form);
    other->SetBounds(10, 50, 80, 25);
    Application->ProcessMessages();
    const TNotifyEvent freeForm([form](TObject*) { delete form; });
    const TAliveCheck alive(form);
    if (c.onExit) {
      control->SetFocus();
      control->SetOnExit(freeForm);
      other->SetFocus();
    } else {
      control->SetOnEnter(freeForm);
      control->SetFocus();
    }
    EXPECT_FALSE(alive.Alive());
    Application->ProcessMessages();
  }
}

TEST(ControlLifetime, AControlMadeAtTheSameAddressIsAnotherOne) {
  auto* form = new TForm(nullptr);
  const TAliveCheck check(form);
  EXPECT_TRUE(check.Alive());
  delete form;
  EXPECT_FALSE(check.Alive());
  auto* again = new TForm(nullptr);  // may well reuse the address
  EXPECT_FALSE(check.Alive());
  EXPECT_FALSE(TAliveCheck(nullptr).Alive());
  delete again;
}

}  // namespace
}  // namespace vcl::ctltest
