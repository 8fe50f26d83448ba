// Every standard control on one form (ControlsSession.dfm) in a real SDL window on the private
// X server, clicked and typed through with real X input (xdotool): one table of steps, each with
// the events it must fire (as the form prints them) and the state it must leave. The window's
// pixels must be the form's surface along the way, and at the end the state saved and rendered
// headless (formtool render) must look as the window does.
#include <gtest/gtest.h>
#include <vcl/Buttons.h>
#include <vcl/ComCtrls.h>
#include <vcl/Graphics.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>
#include <vcl/Streams.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>

#include "ControlsWindow.h"
#include "DeckDesignerProcess.h"
#include "DemoPictures.h"
#include "PumpUntil.h"
#include "XSession.h"
#include "common/Files.h"

namespace e2e {
namespace {

using namespace vcl;
using vcl::testing::Image;
namespace fs = std::filesystem;

// After a step's events are there: long enough for a stray second event to arrive.
constexpr int kSettleMs = 60;

// One step: the real input, the events it fires in order, and the state it leaves ("" when it
// is as expected, else what it is).
struct Step {
  const char* name;
  // Run once by the loop, not while the table is built, so positions are worked out from the
  // layout at that moment.
  std::function<void()> input;
  std::vector<std::string> events;
  // Polled repeatedly while the step is awaited and called again for the final check, so it must
  // only look and change nothing.
  std::function<std::string()> state;
  bool look = false;  // the window's pixels must then be the form's surface
};

class ControlsSession : public ControlsWindow {};

// A PNG file's pixels, read as the platform reads a picture.
bool ReadPng(const std::string& path, Image& image) {
  // Pixels are appended row after row, so the image passed in must start with none. An empty
  // bitmap makes the result false.
  TBitmap bitmap;
  bitmap.LoadFromBytes(test_files::Slurp(path));
  image.Width = bitmap.GetWidth();
  image.Height = bitmap.GetHeight();
  for (const TColor c : bitmap.GetPixels()) image.Pixels.push_back(static_cast<std::uint32_t>(c));
  return !bitmap.Empty();
}

// The text is built by the caller even when the check holds, so it must be valid to evaluate in
// either case.
std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }

// Every entry starts on a new line, so the fired and expected lists stand under each other in a
// failure message.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n    " + line;
  return text.empty() ? "\n    (none)" : text;
}

TEST_F(ControlsSession, ClicksAndKeysThroughEveryControl) {
  auto* check = Find<TCheckBox>("CheckBox1");
  auto* red = Find<TRadioButton>("RadioButton1");
  auto* green = Find<TRadioButton>("RadioButton2");
  auto* sizes = Find<TRadioGroup>("RadioGroup1");
  auto* combo = Find<TComboBox>("ComboBox1");
  auto* list = Find<TListBox>("ListBox1");
  auto* memo = Find<TMemo>("Memo1");
  auto* pages = Find<TPageControl>("PageControl1");
  auto* splitter = Find<TSplitter>("Splitter1");
  auto* status = Find<TStatusBar>("StatusBar1");
  auto* bevel = Find<TBevel>("Bevel1");
  auto* speed = Find<TSpeedButton>("SpeedButton1");
  auto* run = Find<TBitBtn>("BitBtn1");
  auto* timer = Find<TTimer>("Timer1");
  // Stops before the table if a lookup above recorded a failure, since the steps use these
  // pointers unchecked.
  ASSERT_FALSE(HasFailure());
  const auto page = [&] { return pages->GetActivePage()->GetName(); };
  // Returns a function rather than a point: the splitter step moves the page control, so a point
  // computed here could be out of date by the time it is clicked.
  const auto tab = [&](Integer index) {
    return [=, this] {
      const TRect r = pages->TabRect(index);
      return At(pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
  };
  // Aims at the middle of an item, counted from the top of an unscrolled list. With items 16 high,
  // index 1 gives y = 16 + 8 = 24.
  const auto item = [&](TCustomListBox* box, Integer index) {
    return [=, this] { return At(box, 20, index * box->GetItemHeight() + box->GetItemHeight() / 2); };
  };
  const auto centre = [&](TControl* control) { return [=, this] { return Centre(control); }; };
  // Taken before any input, as the reference for the splitter step.
  const Integer listWidth = list->GetWidth();
  // The steps are one session, not separate cases, so their order matters. Space clears the box
  // that the first click checked, Down moves on from Red, and "Ran 2" counts on from "Ran 1".
  // Moving or removing a step changes what the later ones must expect.
  const std::vector<Step> steps = {
      {"click the check box",
       Click(centre(check)),
       {"CheckBox1 OnClick"},
       [&] { return Expect(check->GetChecked() && check->Focused(), "not checked and focused"); },
       true},
      {"Space on it",
       Keys({"space"}),
       {"CheckBox1 OnClick"},
       [&] { return Expect(!check->GetChecked(), "still checked"); }},
      {"click Red",
       Click(centre(red)),
       {"RadioButton1 OnClick"},
       [&] { return Expect(red->GetChecked(), "Red not checked"); }},
      {"Down to Green",
       Keys({"Down"}),
       {"RadioButton2 OnClick"},
       [&] {
         // Checking Green must also clear Red and take the focus along, so all three are tested.
         return Expect(green->GetChecked() && !red->GetChecked() && green->Focused(), "Green not alone");
       },
       true},
      // By keys: a click on an item fires OnClick twice today (reported, not a matter of windows).
      {"Tab to the radio group, Down twice",
       Keys({"Tab", "Down", "Down"}),
       {"RadioGroup1 OnClick", "RadioGroup1 OnClick"},
       [&] {
         return Expect(sizes->GetItemIndex() == 2, "ItemIndex " + std::to_string(sizes->GetItemIndex()));
       }},
      {"click the combo box",
       Click(centre(combo)),
       {},
       [&] { return Expect(combo->GetDroppedDown(), "not dropped down"); },
       true},
      {"click Two in its list",
       // The list opens under the box: a pixel of frame, then items of ItemHeight.
       Click([&, this] { return At(combo, 20, combo->GetHeight() + 1 + combo->GetItemHeight() * 3 / 2); }),
       {"ComboBox1 OnChange"},
       [&] {
         // Two is the second item, so its centre lies one and a half item heights into the list
         // and its index is 1.
         return Expect(!combo->GetDroppedDown() && combo->GetItemIndex() == 1 && combo->GetText() == "Two",
                       "ItemIndex " + std::to_string(combo->GetItemIndex()) + ", '" + combo->GetText() + "'");
       }},
      {"Ctrl+Tab to Notes",
       Keys({"ctrl+Tab"}),
       {"PageControl1 OnChange"},
       [&] { return Expect(page() == "TabSheet2", page()); },
       true},
      {"click the memo, type two lines",
       [&, this] {
         // Click and Keys only build an action; the trailing () runs it. The four letters and the
         // Return make the five OnChange events expected below.
         Click(centre(memo))();
         Xdotool({"type", "--delay", "20", "ab"});
         Keys({"Return"})();
         Xdotool({"type", "--delay", "20", "cd"});
       },
       std::vector<std::string>(5, "Memo1 OnChange"),
       [&] {
         const std::vector<String> lines = memo->GetLines()->GetStrings();
         return Expect(lines == std::vector<String>{"ab", "cd"},
                       "lines '" + memo->GetLines()->GetText() + "'");
       },
       true},
      {"click the Choices tab",
       Click(tab(0)),
       {"PageControl1 OnChange"},
       [&] { return Expect(page() == "TabSheet1", page()); }},
      {"click Banana in the list box",
       Click(item(list, 1)),
       {"ListBox1 OnClick"},
       [&] { return Expect(list->GetItemIndex() == 1 && list->Focused(), "not Banana, focused"); }},
      {"Down twice",
       Keys({"Down", "Down"}),
       {"ListBox1 OnClick", "ListBox1 OnClick"},
       [&] {
         // Two steps down from Banana at index 1 end at index 3.
         return Expect(list->GetItemIndex() == 3, "ItemIndex " + std::to_string(list->GetItemIndex()));
       }},
      {"drag the splitter 60 px right",
       Drag(centre(splitter), 60),
       {"Splitter1 OnMoved"},
       [&] {
         // The list box must grow by the whole drag, and the page control must follow, starting
         // where the splitter ends. The saved form is later expected to say Width = 160, which
         // puts the starting width at 100.
         return Expect(
             list->GetWidth() == listWidth + 60 && pages->GetLeft() == listWidth + 60 + splitter->GetWidth(),
             "list box " + std::to_string(list->GetWidth()) + " wide");
       },
       true},
      {"click the speed button", Click(centre(speed)), {"SpeedButton1 OnClick"}, [] { return ""; }},
      {"click File on the bar",
       Click([this] { return FileOnBar(); }),
       {},
       [&, this] { return Expect(MenuOpen(), "no drop-down"); }},
      {"click Hello",
       Click([this] { return MenuItem(0, 2); }),
       {"Hello1 OnClick"},
       [&, this] { return Expect(!MenuOpen(), "a menu stays open"); }},
      {"Alt, Down, Enter",
       Keys({"alt", "Down", "Return"}),
       {"Hello1 OnClick"},
       [&, this] { return Expect(!MenuOpen(), "a menu stays open"); }},
      {"Alt+F, H (the accelerators)",
       Keys({"alt+f", "h"}),
       {"Hello1 OnClick"},
       [&, this] { return Expect(!MenuOpen(), "a menu stays open"); }},
      {"right-click the bevel",
       Click(centre(bevel), 3),
       {"PopupMenu1 OnPopup"},
       [&, this] { return Expect(MenuOpen(), "no pop-up"); }},
      {"click Paste",
       Click([this] { return MenuItem(1, 2); }),
       {"Paste1 OnClick"},
       [&, this] { return Expect(!MenuOpen(), "the pop-up stays open"); }},
      {"File, Run (the action)",
       [&, this] {
         Click([this] { return FileOnBar(); })();
         // The menu has to be open before its item can be located; MenuItem records a failure when
         // it finds none.
         PumpUntil([&, this] { return MenuOpen(); });
         Click([this] { return MenuItem(1, 2); })();
       },
       {"RunAction OnExecute"},
       [&] { return Expect(status->GetPanel(0)->GetText() == "Ran 1", status->GetPanel(0)->GetText()); },
       true},
      {"wait for the timer",
       [] {},
       {"Timer1 OnTimer"},
       [&] { return Expect(!timer->GetEnabled(), "the timer runs on"); }},
      {"click the bit button (the action)",
       Click(centre(run)),
       {"RunAction OnExecute"},
       [&] { return Expect(status->GetPanel(0)->GetText() == "Ran 2", status->GetPanel(0)->GetText()); }},
      {"wait for the timer again", [] {}, {"Timer1 OnTimer"}, [] { return ""; }},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const Step& step : steps) {
    const auto stepStart = std::chrono::steady_clock::now();
    // Events are only ever appended, so whatever lies past this index was fired by the current
    // step.
    const std::size_t before = form->events.size();
    step.input();
    // Copies the tail afresh at each call, because the list can grow and move its storage while
    // messages are pumped.
    const auto fired = [&] {
      return std::vector<std::string>(form->events.begin() + static_cast<std::ptrdiff_t>(before),
                                      form->events.end());
    };
    // Running out of time is not a failure by itself; the checks below then report what is
    // missing. Using >= lets the wait end on surplus events too, which the exact comparison
    // catches.
    PumpUntil([&] { return fired().size() >= step.events.size() && step.state().empty(); }, 3000);
    // The condition never holds, so this pumps for the whole settling time. A timer tick arriving
    // here would count against the step that started the timer, so the timer's interval has to
    // outlast this wait.
    PumpUntil([] { return false; }, kSettleMs);
    EXPECT_EQ(fired(), step.events) << step.name << ": fired" << Joined(fired()) << "\n  expected"
                                    << Joined(step.events);
    // Asked again after settling, so a state that was right only for a moment does not pass.
    EXPECT_EQ(step.state(), "") << step.name;
    Image shown;
    if (step.look) {
      EXPECT_TRUE(ScreenShowsSurface(shown))
          << step.name << ": " << Difference(shown, vcl::testing::Capture(form));
    }
    std::printf("  %-36s %4lld ms\n", step.name,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - stepStart)
                                           .count()));
    if (HasFailure()) break;  // the later steps start from this one's state
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  std::printf("%zu steps in %lld ms\n", steps.size(), static_cast<long long>(ms.count()));

  // The window shows what the form drew, and the state saved and drawn afresh headless looks
  // the same, but for the focused control (a fresh form focuses nothing).
  std::string error;
  // The pointer is parked first, so that no control is drawn as hovered in the picture compared
  // with the headless one.
  ASSERT_TRUE(MovePointerOnScreen(kAway, error)) << error;
  Image shown;
  EXPECT_TRUE(ScreenShowsSurface(shown)) << Difference(shown, vcl::testing::Capture(form));
  const test_files::ScratchFolder scratch("controls-e2e");
  const fs::path& folder = scratch.Path();
  WriteComponentFile((folder / "saved.dfm").string(), form);
  // What the input changed, as the file says it (a property inside the object, before its end).
  const std::string saved = test_files::Slurp((folder / "saved.dfm").string());
  const auto inObject = [](const std::string& object, const std::string& property) {
    // The lookahead refuses to step over a line holding only "end", so the search stays between
    // the object's header and the first such line. The property must begin a line, after its
    // indentation.
    return std::regex("object " + object + R"(:(?:(?!\n\s*end\n)[\s\S])*\n\s*)" + property);
  };
  // The \n closing most patterns pins the end of the value: "Width = 160\n" does not match a width
  // of 1600.
  for (const auto& [object, property] : std::vector<std::pair<std::string, std::string>>{
           {"ListBox1", R"(Width = 160\n)"},
           {"PageControl1", R"(ActivePage = TabSheet1\n)"},
           {"RadioButton2", R"(Checked = True\n)"},
           {"RadioGroup1", R"(ItemIndex = 2\n)"},
           {"ComboBox1", R"(ItemIndex = 1\n)"},
           {"Memo1", R"(Lines.Strings = \(\s+'ab'\s+'cd'\))"},
           {"StatusBar1", R"(Text = 'Ran 2')"},
       }) {
    EXPECT_TRUE(std::regex_search(saved, inObject(object, property)))
        << object << " saved without " << property << ":\n"
        << saved;
  }
  // A separate process reads the saved file, so nothing held in this form's memory can help the
  // picture come out right.
  const RunResult rendered = e2e::Run({BuildFolder() + "/formtool", "render", (folder / "saved.dfm").string(),
                                       (folder / "saved.png").string()});
  ASSERT_EQ(rendered.status, 0) << rendered.err;
  Image fresh;
  ASSERT_TRUE(ReadPng((folder / "saved.png").string(), fresh));
  // The sizes must agree before the copy below, which uses the same coordinates in both images.
  ASSERT_TRUE(fresh.Width == shown.Width && fresh.Height == shown.Height)
      << fresh.Width << " x " << fresh.Height << " headless";
  ASSERT_NE(form->GetActiveControl(), nullptr);
  TRect focused;
  GetWindowRect(form->GetActiveControl()->GetHandle(), &focused);
  TRect frame;
  GetWindowRect(form->GetHandle(), &frame);
  // Both rectangles are in screen coordinates; taking off the frame's corner gives positions in
  // the window's picture. A control at (110, 80) in a frame at (100, 50) starts at pixel (10, 30).
  OffsetRect(&focused, -frame.Left, -frame.Top);
  // Overwrites the focused control's area in the headless picture with the screen's pixels, so
  // that area always compares equal and the focus mark cannot fail the test. Everything outside it
  // is still compared.
  for (Integer y = focused.Top; y < focused.Bottom; ++y)
    for (Integer x = focused.Left; x < focused.Right; ++x)
      fresh.Pixels[y * fresh.Width + x] = shown.Pixel(x, y);
  const std::string stem = BuildFolder() + "/controls-session";
  // The screen picture is written on every run that gets here; the headless and difference
  // pictures are added only on a mismatch.
  vcl::testing::SavePng(shown, stem + "-screen.png");
  const std::string difference = Difference(shown, fresh);
  if (!difference.empty()) {
    vcl::testing::SavePng(fresh, stem + "-headless.png");
    vcl::testing::SavePng(DifferenceImage(shown, fresh), stem + "-difference.png");
  }
  EXPECT_EQ(difference, "") << "the window against the saved state rendered headless (" << stem << "-*.png)";
}

}  // namespace
}  // namespace e2e
