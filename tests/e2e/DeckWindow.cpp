// The shown deck and the helpers of the end-to-end tests.
#include "DeckWindow.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "PumpUntil.h"
#include "XSession.h"
#include "common/Pixels.h"
#include "platform/Platform.h"

namespace groupdeck::e2e_test {

using namespace vcl;

namespace {

std::string Describe(TPoint p) { return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")"; }

std::string Hex(TColor c) {
  char text[16];
  // Pads to six digits, so 0xFF becomes 0000FF.
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

void DeckWindow::SetUp() {
  // A skip leaves SetUp here with form still null, which the delete in TearDown accepts.
  if (!e2e::SkipReason().empty()) GTEST_SKIP() << "no end-to-end tests: " << e2e::SkipReason();
  ASSERT_EQ(e2e::StartError(), "");
  ASSERT_STREQ(vcl::win32::CurrentBackend().Name(), "sdl")
      << "the platform did not open SDL on " << e2e::Display();
  // The pointer keeps its place between tests, so it is moved off before the form appears;
  // otherwise a header could start out hot.
  PointAway();

  form = new TForm(nullptr);
  form->SetCaption(kTitle);
  form->SetBounds(kFormAt.X, kFormAt.Y, 380, 400);
  deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(kDeckBounds.Left, kDeckBounds.Top, kDeckBounds.Width(), kDeckBounds.Height());
  const char* captions[] = {"Mail", "Notes", "Tasks", "Files"};
  for (Integer i = 0; i < 4; ++i) {
    deck->AddGroup();
    deck->GetGroup(i)->SetCaption(captions[i]);
    deck->GetGroup(i)->SetColor(pageColors[i]);
  }
  // The handlers are connected after the groups are added, so nothing that happens while the deck
  // is filled gets into the recorded lists.
  deck->SetOnChangeActiveGroup(
      TNotifyEvent([this](TObject*) { activeAtChange.push_back(deck->GetActiveGroupIndex()); }));
  deck->SetOnMouseUp(TMouseEvent(
      [this](TObject*, TMouseButton button, TShiftState, Integer, Integer) { mouseUps.push_back(button); }));
  deck->SetOnMouseLeave(TNotifyEvent([this](TObject*) { ++leaves; }));
  form->Show();

  ASSERT_TRUE(PumpUntil([&] { return deck->Showing() && vcl::testing::PaintCount(deck) > 0; }))
      << "the deck was never painted";
  std::string error;
  // FindWindow has to succeed before the first ScreenUntil, which crops the screenshot to
  // window.bounds.
  ASSERT_TRUE(PumpUntil([&] { return e2e::FindWindow(kTitle, window, error); })) << error;
  Image shown;
  ASSERT_TRUE(ScreenUntil([&](const Image& s) { return DifferenceFromSurface(s).empty(); }, shown))
      << "the screen never showed the form: " << DifferenceFromSurface(shown);
}

// The form owns the deck, so deleting the form frees both. The messages still pending are then
// handled here and not in the next test.
void DeckWindow::TearDown() {
  delete form;
  form = nullptr;
  if (Application != nullptr) Application->ProcessMessages();
}

bool DeckWindow::PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  return e2e::PumpUntil(done, timeoutMs);
}

bool DeckWindow::ScreenUntil(const std::function<bool(const Image&)>& done, Image& shown, int timeoutMs) {
  std::string error;
  // A failed screenshot counts as "not yet" and is tried again until the timeout. The crop is
  // stored in `shown` before `done` is asked, so after a timeout the caller can still describe the
  // last picture.
  const bool ok = PumpUntil(
      [&] {
        Image screen;
        if (!e2e::Screenshot(screen, error)) return false;
        shown = e2e::Crop(screen, window.bounds);
        return done(shown);
      },
      timeoutMs);
  // A timeout alone does not fail the test here; the caller judges the result. An error text left
  // by Screenshot does.
  EXPECT_EQ(error, "");
  return ok;
}

// Goes through screen coordinates: with the frame at (60, 50), a deck point lying at screen (80,
// 90) becomes (20, 40). The frame is read on each call, so the result follows a moved form.
TPoint DeckWindow::InWindow(TPoint deckPoint) {
  TPoint p = deckPoint;
  ClientToScreen(deck->GetHandle(), &p);
  TRect frame;
  GetWindowRect(form->GetHandle(), &frame);
  return TPoint{p.X - frame.Left, p.Y - frame.Top};
}

// Only the corner is converted, since the mapping is a pure shift and the size carries over.
TRect DeckWindow::InWindow(const TRect& deckRect) {
  const TPoint topLeft = InWindow(TPoint{deckRect.Left, deckRect.Top});
  return TRect{topLeft.X, topLeft.Y, topLeft.X + deckRect.Width(), topLeft.Y + deckRect.Height()};
}

// Headers move when another group becomes active, so a centre taken before a slide is stale
// afterwards; ask again, as with PageCentre.
TPoint DeckWindow::HeaderCentre(Integer index) {
  const TRect g = deck->GetGroupRect(index);
  return InWindow(TPoint{(g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2});
}

// Takes one pixel off the left and top and two off the right and bottom, so the raised edges are
// not counted as caption ink. A header rectangle of (0, 0, 160, 20) shrinks to (1, 1, 158, 18)
// before it is shifted into the window.
TRect DeckWindow::HeaderInterior(Integer index) {
  const TRect g = deck->GetGroupRect(index);
  return InWindow(TRect{g.Left + 1, g.Top + 1, g.Right - 2, g.Bottom - 2});
}

TPoint DeckWindow::PageCentre() {
  const TRect page = deck->GetPageRect();
  return InWindow(TPoint{(page.Left + page.Right) / 2, (page.Top + page.Bottom) / 2});
}

// This only moves the real pointer. The deck learns of it when messages are pumped, so wait with
// PumpUntil before checking the hot header.
void DeckWindow::PointAt(TPoint windowPoint) {
  std::string error;
  EXPECT_TRUE(e2e::MovePointer(window, windowPoint, error)) << error;
}

void DeckWindow::PointAway() {
  std::string error;
  EXPECT_TRUE(e2e::MovePointerOnScreen(kAway, error)) << error;
}

void DeckWindow::ClickAt(TPoint windowPoint, int button) {
  std::string error;
  EXPECT_TRUE(e2e::Click(window, windowPoint, button, error)) << error;
}

// Both colours are checked, so a header showing ink of both, or no caption at all, is neither hot
// nor normal. LooksNormal is therefore not the negation of this.
bool DeckWindow::LooksHot(const Image& shown, Integer index) {
  const TRect r = HeaderInterior(index);
  return test_pixels::InkPixels(shown, r, deck->GetHotTrackColor(), clBtnFace) > 0 &&
         test_pixels::InkPixels(shown, r, deck->GetGroupFont()->GetColor(), clBtnFace) == 0;
}

bool DeckWindow::LooksNormal(const Image& shown, Integer index) {
  const TRect r = HeaderInterior(index);
  return test_pixels::InkPixels(shown, r, deck->GetHotTrackColor(), clBtnFace) == 0 &&
         test_pixels::InkPixels(shown, r, deck->GetGroupFont()->GetColor(), clBtnFace) > 0;
}

std::string DeckWindow::DifferenceFromSurface(const Image& shown) {
  const Image surface = vcl::testing::Capture(form);
  // Sizes are compared first because the loop reads the same coordinates from both images.
  if (shown.Width != surface.Width || shown.Height != surface.Height) {
    return "the window is " + std::to_string(shown.Width) + " x " + std::to_string(shown.Height) +
           " on the screen, the surface " + std::to_string(surface.Width) + " x " +
           std::to_string(surface.Height);
  }
  Integer differing = 0;
  TPoint first;
  for (Integer y = 0; y < shown.Height; ++y) {
    for (Integer x = 0; x < shown.Width; ++x) {
      if (shown.Pixel(x, y) == surface.Pixel(x, y)) continue;
      // The count is tested before it goes up, so `first` is set once, to the topmost differing
      // pixel and the leftmost in that row.
      if (differing++ == 0) first = TPoint{x, y};
    }
  }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ, the first at " + Describe(first) + ": screen " +
         Hex(shown.Pixel(first.X, first.Y)) + ", surface " + Hex(surface.Pixel(first.X, first.Y));
}

std::string DeckWindow::ScreenshotPath() {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  // The binary's own name is part of the file name, so test binaries in one folder do not
  // overwrite each other's picture; tests within one binary share it.
  return (self.parent_path() / (self.filename().string() + "-screenshot.png")).string();
}

}  // namespace groupdeck::e2e_test
