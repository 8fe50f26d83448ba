// deckdesigner: a small design host. It loads the class library's and the deck's packages from
// its own folder or the class library's (an install), runs their Register, and designs a form
// file with the palette and the component editors they registered; or runs a script of edits on
// one without a window.
#include <vcl/DesignDocument.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "DesignPackages.h"
#include "DesignerFiles.h"
#include "DesignerMenus.h"
#include "PaletteBar.h"
#include "Script.h"

using namespace vcl;
using namespace deckdesigner;

namespace {

constexpr const char* kUsage =
    "usage: deckdesigner [--ancestors DIR]... [FILE]\n"
    "       deckdesigner [--ancestors DIR]... --run SCRIPT FILE\n"
    "  FILE  the form file to design, text or binary (default: a new form, saved as Form1.dfm,\n"
    "        or as the first FormN.dfm not taken). Classes and properties the platform does not\n"
    "        know are kept and saved back as they were; a save changes only what was edited.\n"
    "  --ancestors DIR  where the forms inherited forms derive from are, besides FILE's folder\n"
    "  --run SCRIPT  runs the edits in SCRIPT on FILE without a window, one command a line\n"
    "        ('#' starts a comment); only save and saveas write. Exits 1 naming the first line\n"
    "        that fails, which changed nothing:\n"
    "          select NAME            select a component (Deck1.<page 2>: a deck's second page)\n"
    "          set PROP VALUE         a property of the selection, VALUE as a form file writes it:\n"
    "                                 'Hello', clRed, [fsBold], True, 12, Edit1, nil; Font.Style\n"
    "          move X Y | size W H    the selected control's place or size\n"
    "          add CLASS PARENT [X Y W H]  a new component (selected), its caption its name\n"
    "          delete                 the selection, with what is on it\n"
    "          verb INDEX [ANSWER]    the selected component's editor's verb; ANSWER answers its\n"
    "                                 dialog (none: cancelled)\n"
    "          undo | redo            the last edit, or the last one undone\n"
    "          copy | cut | paste [PARENT]  as form-file text, through the clipboard\n"
    "          save | saveas PATH     write the form (saveas: from now on to PATH)\n"
    "Loads the packages vcl40 and deckpack40 from the folder of the executable, else from the\n"
    "folder of the class library it runs on (an install's library folder). Click a component\n"
    "to select it, right-click it for its editor's verbs, double-click it to run its editor; press\n"
    "a palette button and click the form to place one. Delete deletes the selection, Ctrl+Z and\n"
    "Ctrl+Y undo and redo, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste; the palette's menu bar\n"
    "has them under Edit, and under File (Alt+F) New (Ctrl+N), Open (Ctrl+O), Save (Ctrl+S),\n"
    "Save As (Ctrl+Shift+S) and Quit.\n"
    "Without a display (VCL_BACKEND=headless) it opens the file, reports what it holds and exits.\n"
    "See docs/designer.md.\n";

constexpr Integer kPaletteWidth = 372;

bool HasDisplay() {
  const char* backend = std::getenv("VCL_BACKEND");
  if (backend != nullptr && std::strcmp(backend, "headless") == 0) return false;
#ifdef VCL_HAVE_SDL
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
  return false;
#endif
}

// The palette's window: beside the form, or at the bottom of the screen when there is no room.
std::unique_ptr<TForm> MakePaletteWindow(const TDesignPackages& packages, TPaletteBar*& bar) {
  auto window = std::make_unique<TMenuBarWindow>(nullptr);
  window->SetName("Palette");
  bar = new TPaletteBar(window.get(), packages);
  bar->SetParent(window.get());
  bar->SetAlign(alClient);
  return window;
}

void PlacePaletteWindow(TForm* window, TPaletteBar* bar, TCustomForm* form) {
  // The palette's room below the menu bar; the window is that and the bar.
  window->SetBounds(0, 0, std::max(kPaletteWidth, bar->WidthNeeded()), 100);
  window->SetClientHeight(TPaletteBar::kTabHeight + TPaletteBar::kButtonSize + 12);
  const Integer width = window->GetWidth(), height = window->GetHeight();
  const Integer screenWidth = Screen->GetWidth(), screenHeight = Screen->GetHeight();
  Integer left = form->GetLeft() + form->GetWidth() + 8, top = form->GetTop();
  if (left + width > screenWidth || top + height > screenHeight || top < 0) {
    left = std::max<Integer>(0, screenWidth - width);
    top = std::max<Integer>(0, screenHeight - height);
  }
  window->SetBounds(left, top, width, height);
}

struct Options {
  std::optional<String> path, script;
  std::vector<String> ancestors;
};

// 0 when the arguments are good, else the exit status (help: 0 with `help` set).
int ParseArguments(int argc, char** argv, Options& options, bool& help) {
  for (int i = 1; i < argc; ++i) {
    const String arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
      return 0;
    }
    if (arg == "--ancestors" || arg == "--run") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "deckdesigner: %s needs %s\n%s", arg.c_str(),
                     arg == "--run" ? "a script" : "a folder", kUsage);
        return 2;
      }
      if (arg == "--run") {
        options.script = argv[++i];
      } else {
        options.ancestors.push_back(argv[++i]);
      }
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "deckdesigner: unknown option '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
    if (options.path) {
      std::fprintf(stderr, "deckdesigner: more than one form file\n%s", kUsage);
      return 2;
    }
    options.path = arg;
  }
  if (options.script && !options.path) {
    std::fprintf(stderr, "deckdesigner: --run needs a form file\n%s", kUsage);
    return 2;
  }
  return 0;
}

int Design(const Options& options, const TDesignPackages& packages) {
  TPaletteBar* bar = nullptr;
  std::unique_ptr<TForm> paletteWindow = MakePaletteWindow(packages, bar);
  {
    TDesignerFiles files(*paletteWindow, *bar, options.ancestors);
    TDesignerMenus menus(*paletteWindow, files);
    files.OnStateChange = [&] { menus.Update(); };
    files.OnShowFileMenu = [&](TPoint at) { menus.PopupFile(at); };
    const bool opened = options.path ? files.Open(*options.path) : files.New();
    if (!opened) return 1;
    files.OnQuit = [] { Application->Terminate(); };
    PlacePaletteWindow(paletteWindow.get(), bar, files.Document()->Form());
    // The palette's keys are the form's: the menus' shortcuts, and what no enabled item takes
    // (Escape, and the key of an item disabled at the moment).
    paletteWindow->SetKeyPreview(true);
    paletteWindow->SetOnKeyDown(TKeyEvent([&](TObject*, Word& key, TShiftState shift) {
      if (files.Host() != nullptr && files.Host()->HandleKey(key, shift)) key = 0;
    }));
    // A press on the palette closes an open verb menu, as one on the form does.
    bar->SetOnMouseDown(TMouseEvent([&](TObject*, TMouseButton, TShiftState, Integer, Integer) {
      if (files.Host() != nullptr) files.Host()->Menu().Dismiss();
    }));
    paletteWindow->SetOnCloseQuery(
        TCloseQueryEvent([&](TObject*, bool& canClose) { canClose = files.MayClose(); }));
    paletteWindow->SetOnClose(TCloseEvent([](TObject*, TCloseAction&) { Application->Terminate(); }));
    paletteWindow->Show();
    Application->SetMainForm(paletteWindow.get());
    Application->Run();
    if (files.Document() != nullptr && files.Document()->Commands().IsModified()) {
      std::fprintf(stderr, "deckdesigner: closed with changes not saved to %s\n",
                   files.Document()->File().Path.c_str());
    }
  }
  paletteWindow.reset();
  return 0;
}

int Run(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress lines reach a pipe as they happen
  Options options;
  bool help = false;
  if (const int status = ParseArguments(argc, argv, options, help)) return status;
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A script never opens a window, display or not.
  if (options.script) setenv("VCL_BACKEND", "headless", 1);

  std::unique_ptr<TDesignPackages> packages;
  try {
    packages = std::make_unique<TDesignPackages>(
        std::vector<String>{ExecutableFolder(), ClassLibraryFolder()},
        std::vector<String>{VclPackageName(), "deckpack" + IntToStr(VclVersion())});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckdesigner: %s\n", e.what());
    return 1;
  }
  // The platform's own controls, on the pages the ecosystem uses, after the packages' pages.
  RegisterStandardPalette();

  if (options.script) return RunScriptFile(*options.script, *options.path, options.ancestors);
  if (!HasDisplay())
    return ReportForm(options.path ? *options.path : UnusedFormFileName(), options.path.has_value(),
                      options.ancestors);
  return Design(options, *packages);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "deckdesigner: out of memory\n");
    return 1;
  }
}
