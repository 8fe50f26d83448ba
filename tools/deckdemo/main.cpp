// A first look at the library: a group deck beside a sample of the class library's controls (a
// bordered panel, a button, a label; read from the form file tools/deckdemo/demo.dfm, or the
// file given as the argument) and text drawn upright and turned in a dashed frame (in code). Headless, it
// saves the form as out/demo.png; with a display (and SDL built) it also shows the window until
// it is closed: click the headers to slide between the groups.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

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

}  // namespace

namespace {

// The form class of demo.dfm: its components are bound to these fields by name, and the
// deck's OnChangeActiveGroup to DeckChange, when the file is read.
class TDemoForm : public TForm {
  VCL_DECLARE_CLASS(TDemoForm, TForm)
 public:
  explicit TDemoForm(TComponent* owner) : TForm(owner) {}
  groupdeck::TGroupDeck* Deck1 = nullptr;
  TButton* FindButton = nullptr;
  void DeckChange(TObject*) {
    if (groupdeck::TDeckPage* page = Deck1->GetGroup(Deck1->GetActiveGroupIndex()))
      std::printf("%s\n", page->GetCaption().c_str());
  }
};

}  // namespace

VCL_DEFINE_CLASS(TDemoForm, TForm, ComponentFactory<TDemoForm>, nullptr)

namespace {

const bool kDemoClasses = RegisterPublished(
    TDemoForm::StaticClass(),
    {PublishedField("Deck1", &TDemoForm::Deck1), PublishedField("FindButton", &TDemoForm::FindButton)},
    {PublishedMethod("DeckChange", &TDemoForm::DeckChange)});

bool HasDisplay() {
  const char* backend = std::getenv("VCL_BACKEND");
  if (backend != nullptr && std::strcmp(backend, "headless") == 0) return false;
#ifdef VCL_HAVE_SDL
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
  return false;
#endif
}

// The repo's form file: from the repo root (./dev demo), else beside build/<preset>/deckdemo.
std::string DefaultFormFile() {
  const std::filesystem::path inRepo = "tools/deckdemo/demo.dfm";
  if (std::filesystem::exists(inRepo)) return inRepo.string();
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return (exe.parent_path() / "../.." / inRepo).lexically_normal().string();
}

constexpr const char* kUsage =
    "usage: deckdemo [--png FILE] [--no-window] [FORM.dfm]\n"
    "  --png FILE   where to save the picture of the form (default out/demo.png)\n"
    "  --no-window  only save the picture, even with a display\n"
    "  FORM.dfm     the form file to show (default tools/deckdemo/demo.dfm)\n";

}  // namespace

int main(int argc, char** argv) {
  // Progress lines reach a pipe or a log as they are printed, not at exit.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const char* path = "out/demo.png";
  bool window = true;
  std::string formFile;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      path = argv[++i];
    } else if (std::strcmp(argv[i], "--no-window") == 0) {
      window = false;
    } else if (argv[i][0] != '-' && formFile.empty()) {
      formFile = argv[i];
    } else {
      std::fprintf(stderr, "deckdemo: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (formFile.empty()) formFile = DefaultFormFile();
  auto* form = new TDemoForm(nullptr);
  try {
    ReadComponentFile(formFile, form);
  } catch (const Exception& e) {
    std::fprintf(stderr, "deckdemo: %s: %s\n", formFile.c_str(), e.Message().c_str());
    delete form;
    return 1;
  }
  // Drawn by code of its own, so it is made here rather than in the form file.
  auto* sample = new TTextSample(form);
  sample->SetParent(form);
  sample->SetBounds(10, 168, 400, 122);

  form->Show();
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
