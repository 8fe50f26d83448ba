// A first look at the class library: a form with a bordered panel, a button, a label, text
// drawn upright and turned, and a dashed frame. Headless, it saves the form as out/demo.png;
// with VCL_BACKEND=sdl and a display it shows the window until it is closed.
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

}  // namespace

int main() {
  auto* form = new TForm(nullptr);
  form->SetCaption("deckdemo");
  form->SetBounds(0, 0, 420, 300);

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
  Application->ProcessMessages();

  const char* backend = std::getenv("VCL_BACKEND");
  const bool interactive =
      backend != nullptr && std::strcmp(backend, "sdl") == 0 && std::getenv("DISPLAY") != nullptr;

  int status = 0;
  try {
    const char* path = "out/demo.png";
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
