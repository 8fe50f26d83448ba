// A first look at the library: a group deck beside a sample of the class library's controls (a
// bordered panel, a button, a label, text drawn upright and turned, a dashed frame). Headless,
// it saves the form as out/demo.png; with a display (and SDL built) it also shows the window
// until it is closed: click the headers to slide between the groups.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace vcl;

namespace {

// Draws on its canvas: a caption written across, one turned down the control, and a dashed
// frame around both.
class TTextSample : public TCustomControl {
 public:
  explicit TTextSample(TComponent* owner) : TCustomControl(owner) {}

 protected:
  void Paint() override {
    TCanvas* canvas = GetCanvas();
    TRect client = GetClientRect();
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(client);

    canvas->GetFont()->SetColor(clNavy);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->TextOut(40, 12, "Upright text, drawn across");

    // Turned text: escapement 2700 runs the baseline down the screen; the character cells
    // lie to the left of the point.
    LOGFONTA lf;
    lf.lfHeight = -13;
    lf.lfEscapement = 2700;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
    HFONT turned = CreateFontIndirectA(&lf);
    HDC dc = canvas->GetHandle();
    HGDIOBJ old = SelectObject(dc, turned);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(clMaroon));
    const char* text = "Turned";
    TextOutA(dc, 26, 8, text, static_cast<Integer>(std::strlen(text)));
    SelectObject(dc, old);
    DeleteObject(turned);

    canvas->GetPen()->SetStyle(psDash);
    canvas->GetPen()->SetColor(clBlack);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->Rectangle(4, 4, client.Right - 4, client.Bottom - 4);
  }
};

// A deck of four groups, each page with a label of its own and the second with a button.
void AddDeck(TForm* form) {
  using namespace groupdeck;
  auto* deck = new TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(420, 10, 170, 280);
  deck->SetScrollSpeed(6);
  const char* captions[] = {"Files", "Search", "Bookmarks", "History"};
  for (const char* caption : captions) {
    TDeckPage* page = deck->GetGroup(deck->AddGroup());
    page->SetCaption(caption);
    auto* text = new TLabel(form);
    text->SetParent(page);
    text->SetBounds(10, 10, 0, 0);
    text->SetCaption(String("The ") + caption + " page");
  }
  auto* find = new TButton(form);
  find->SetParent(deck->GetGroup(1));
  find->SetBounds(10, 36, 75, 25);
  find->SetCaption("Find");
  deck->SetActiveGroupIndex(1);
}

bool HasDisplay() {
  const char* backend = std::getenv("VCL_BACKEND");
  if (backend != nullptr && std::strcmp(backend, "headless") == 0) return false;
#ifdef VCL_HAVE_SDL
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
  return false;
#endif
}

constexpr const char* kUsage =
    "usage: deckdemo [--png FILE] [--no-window]\n"
    "  --png FILE   where to save the picture of the form (default out/demo.png)\n"
    "  --no-window  only save the picture, even with a display\n";

}  // namespace

int main(int argc, char** argv) {
  // Progress lines reach a pipe or a log as they are printed, not at exit.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const char* path = "out/demo.png";
  bool window = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      path = argv[++i];
    } else if (std::strcmp(argv[i], "--no-window") == 0) {
      window = false;
    } else {
      std::fprintf(stderr, "deckdemo: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }

  auto* form = new TForm(nullptr);
  form->SetCaption("deckdemo");
  form->SetBounds(0, 0, 600, 300);

  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 400, 110);
  panel->SetBorderStyle(bsSingle);
  panel->SetCaption("A panel with a single border");

  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(10, 132, 75, 25);
  button->SetCaption("OK");

  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetBounds(100, 138, 0, 0);
  label->SetCaption("A label next to the button");

  auto* sample = new TTextSample(form);
  sample->SetParent(form);
  sample->SetBounds(10, 168, 400, 122);

  form->Show();
  AddDeck(form);
  Application->ProcessMessages();

  const bool interactive = window && HasDisplay();

  int status = 0;
  try {
    testing::SavePng(testing::Capture(form), path);
    std::printf("%s\n", path);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckdemo: %s\n", e.what());
    status = 1;
  }

  if (interactive) {
    Application->SetMainForm(form);
    Application->Run();
  }
  delete form;
  return status;
}
