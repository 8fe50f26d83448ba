// Controls freed by their own handlers: the message dispatch and the paint handling leave a
// freed control alone.
#include "controls_fixture.h"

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
