/*
 * Puts the controls form in a real window and drives it with xdotool. SetUp loads and shows the
 * form, then finds its X window, whose bounds OnX needs to turn the form's screen coordinates into
 * X ones. Click, Keys and Drag return actions that do nothing until called, so a test can list
 * them before the layout is final. ScreenShowsSurface closes the circle by comparing the pixels
 * read from X with the form's own capture.
 */
#include "ControlsWindow.h"

#include <vcl/ImgList.h>
#include <vcl/Streams.h>

#include <algorithm>
#include <cstdlib>

#include "DemoPictures.h"
#include "PumpUntil.h"
#include "XSession.h"
#include "platform/Platform.h"

namespace e2e {

using namespace vcl;

namespace {

// The tabs' images, added as a program adds them: a square and a diamond on a colour left out,
// so that the list written with the form holds a mask.
void AddTabImages(TImageList* images) {
  const Integer size = images->GetWidth();
  for (const bool diamond : {false, true}) {
    TBitmap picture;
    picture.SetWidth(size);
    picture.SetHeight(images->GetHeight());
    for (Integer y = 0; y < picture.GetHeight(); ++y) {
      for (Integer x = 0; x < size; ++x) {
        // Twice the distance from the pixel's centre to the picture's, which keeps the sums in
        // whole numbers. At size 16 the square takes max(dx, dy) < 12, so x runs from 2 (|5 - 16|
        // = 11) to 13, 12 pixels wide.
        const Integer dx = std::abs(2 * x + 1 - size), dy = std::abs(2 * y + 1 - size);
        const bool inside = diamond ? dx + dy < size : std::max(dx, dy) < size * 3 / 4;
        picture.GetCanvas()->SetPixel(x, y, !inside ? clFuchsia : diamond ? clGreen : clRed);
      }
    }
    images->Add(&picture, clFuchsia);
  }
}

}  // namespace

void ControlsWindow::SetUp() {
  if (!SkipReason().empty()) GTEST_SKIP() << "no end-to-end tests: " << SkipReason();
  ASSERT_EQ(StartError(), "");
  ASSERT_STREQ(vcl::win32::CurrentBackend().Name(), "sdl");
  std::string error;
  ASSERT_TRUE(MovePointerOnScreen(kAway, error)) << error;
  screen = std::make_unique<ScreenReader>(Display());
  form = new TControlsForm(nullptr);
  ReadComponentFile(VCL_SOURCE_DIR "/tests/e2e/ControlsSession.dfm", form);
  AddTabImages(static_cast<TImageList*>(form->FindComponent("ImageList1")));
  form->Show();
  const std::string title = form->GetCaption();
  // Looks for the window by its caption until it turns up, since it need not be there as soon as
  // Show returns.
  ASSERT_TRUE(PumpUntil([&] { return FindWindow(title, window, error); })) << error;
  // Key input without a window given goes to whichever window has the focus, so the form's must
  // have it before the first step.
  ASSERT_EQ(e2e::Run({"xdotool", "windowfocus", "--sync", window.id}).status, 0);
  Image shown;
  ASSERT_TRUE(ScreenShowsSurface(shown)) << "the screen never showed the form";
}

void ControlsWindow::TearDown() {
  delete form;
  if (Application != nullptr) Application->ProcessMessages();
}

TPoint ControlsWindow::OnX(TPoint screen) {
  TRect frame;
  GetWindowRect(form->GetHandle(), &frame);
  // Keeps the offset within the frame: with the frame at (100, 100) and the X window at (300,
  // 200), (110, 120) becomes (310, 220).
  return TPoint{window.bounds.Left + screen.X - frame.Left, window.bounds.Top + screen.Y - frame.Top};
}

TPoint ControlsWindow::At(TControl* control, Integer x, Integer y) {
  TPoint p{x, y};
  auto* wincontrol = dynamic_cast<TWinControl*>(control);
  // A control without a window of its own has no handle, so the point is shifted into its parent's
  // client area and converted there.
  if (wincontrol == nullptr) p = TPoint{control->GetLeft() + x, control->GetTop() + y};
  ClientToScreen((wincontrol != nullptr ? wincontrol : control->GetParent())->GetHandle(), &p);
  return OnX(p);
}

TPoint ControlsWindow::Centre(TControl* control) {
  return At(control, control->GetWidth() / 2, control->GetHeight() / 2);
}

TPoint ControlsWindow::FileOnBar() {
  // The bar is the 19 pixels above the client area; its first caption begins a few pixels in.
  TPoint p{14, -10};
  ClientToScreen(form->GetHandle(), &p);
  return OnX(p);
}

TPoint ControlsWindow::MenuItem(Integer index, Integer count) {
  // An open menu is a visible form of its own; its frame is thin beside an item's height.
  for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
    TCustomForm* f = Screen->GetForm(i);
    if (f == form || !f->GetVisible() || String(f->ClassName()) != "TMenuWindow") continue;
    TRect r;
    GetWindowRect(f->GetHandle(), &r);
    // Splits the menu's height evenly and aims at an item's middle. With 2 items in 40 pixels,
    // index 0 gives 40 / 4 = 10 and index 1 gives 120 / 4 = 30.
    return OnX(TPoint{r.Left + r.Width() / 2, r.Top + (2 * index + 1) * r.Height() / (2 * count)});
  }
  ADD_FAILURE() << "no menu is open";
  return kAway;
}

bool ControlsWindow::MenuOpen() {
  for (Integer i = 0; i < Screen->GetFormCount(); ++i)
    if (Screen->GetForm(i) != form && Screen->GetForm(i)->GetVisible()) return true;
  return false;
}

void ControlsWindow::Xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  const RunResult r = e2e::Run(args);
  // With the program name put in front, args[1] is the xdotool command, which names the failing
  // call.
  EXPECT_EQ(r.status, 0) << args[1] << ": " << r.err;
}

std::function<void()> ControlsWindow::Click(std::function<TPoint()> where, int button) {
  return [this, where, button] {
    const TPoint p = where();
    Xdotool({"mousemove", std::to_string(p.X), std::to_string(p.Y), "click", std::to_string(button)});
  };
}

std::function<void()> ControlsWindow::Keys(std::vector<std::string> keys) {
  return [this, keys] {
    std::vector<std::string> args = {"key", "--delay", "20"};
    args.insert(args.end(), keys.begin(), keys.end());
    Xdotool(args);
  };
}

std::function<void()> ControlsWindow::Drag(std::function<TPoint()> from, Integer dx) {
  return [this, from, dx] {
    // Read once, because the dragged control may move under the pointer. The steps are 10 pixels
    // each, so dx must be a positive multiple of 10 to be covered in full: 60 makes six moves.
    const TPoint p = from();
    Xdotool({"mousemove", std::to_string(p.X), std::to_string(p.Y), "mousedown", "1"});
    for (Integer x = 10; x <= dx; x += 10) {  // in steps, as a hand moves
      Xdotool({"mousemove", std::to_string(p.X + x), std::to_string(p.Y)});
      PumpUntil([] { return true; });
    }
    Xdotool({"mouseup", "1"});
  };
}

bool ControlsWindow::ScreenShowsSurface(Image& shown) {
  EXPECT_TRUE(screen->Connected());
  // Reads the screen and captures the form anew at each try, as either may still be changing. On
  // failure the last picture read stays in shown for the caller's message.
  return PumpUntil([&] {
    return screen->Read(window.bounds, shown) && Difference(shown, vcl::testing::Capture(form)).empty();
  });
}

}  // namespace e2e
