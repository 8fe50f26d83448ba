// deckdesigner: a small design host. It loads the class library's and the deck's packages from
// its own folder or the class library's (an install), runs their Register, and designs a form
// file with the palette and the component editors they registered.
#include <vcl/DsgnIntf.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>

#include "ComponentTree.h"
#include "DesignHost.h"
#include "DesignPackages.h"
#include "Inspector.h"
#include "PaletteBar.h"

using namespace vcl;
using namespace deckdesigner;

namespace {

constexpr const char* kUsage =
    "usage: deckdesigner [--ancestors DIR]... [FILE]\n"
    "  FILE  the form file to design, text or binary (default: a new form, saved as Form1.dfm,\n"
    "        or as the first FormN.dfm not taken). Classes and properties the platform does not\n"
    "        know are kept and saved back as they were; a save changes only what was edited.\n"
    "  --ancestors DIR  where the forms inherited forms derive from are, besides FILE's folder\n"
    "Loads the packages vcl40 and deckpack40 from the folder of the executable, else from the\n"
    "folder of the class library it runs on (an install's library folder). Click a component\n"
    "to select it, right-click it for its editor's verbs, double-click it to run its editor; press\n"
    "a palette button and click the form to place one; Ctrl+S saves. Without a display\n"
    "(VCL_BACKEND=headless) it opens the file, reports what it holds and exits.\n";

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
std::unique_ptr<TForm> MakePaletteWindow(const TDesignPackages& packages, TCustomForm* form,
                                         TPaletteBar*& bar) {
  auto window = std::make_unique<TForm>(nullptr);
  window->SetName("Palette");
  bar = new TPaletteBar(window.get(), packages);
  bar->SetParent(window.get());
  bar->SetAlign(alClient);
  const Integer width = 320, height = TPaletteBar::kTabHeight + TPaletteBar::kButtonSize + 12;
  const Integer screenWidth = Screen->GetWidth(), screenHeight = Screen->GetHeight();
  Integer left = form->GetLeft() + form->GetWidth() + 8, top = form->GetTop();
  if (left + width > screenWidth) {
    left = std::max<Integer>(0, screenWidth - width);
    top = std::max<Integer>(0, screenHeight - height);
  }
  window->SetBounds(left, top, width, height);
  return window;
}

// Form1.dfm, or the first FormN.dfm not taken, so a new form never overwrites a file.
String UnusedFormFileName() {
  for (Integer n = 1;; ++n) {
    const String name = "Form" + IntToStr(n) + ".dfm";
    if (!std::filesystem::exists(name)) return name;
  }
}

// The tree and the inspector under the palette, one above the other, as far up as the screen
// makes them go; the palette stays where it was put.
void PlaceUnder(TForm* palette, const std::vector<TForm*>& windows) {
  constexpr Integer kGap = 8;
  Integer total = 0;
  for (const TForm* w : windows) total += w->GetHeight() + kGap;
  Integer top = std::max<Integer>(
      0, std::min<Integer>(palette->GetTop() + palette->GetHeight() + kGap, Screen->GetHeight() - total));
  for (TForm* w : windows) {
    w->SetBounds(palette->GetLeft(), top, w->GetWidth(), w->GetHeight());
    top += w->GetHeight() + kGap;
  }
}

void ShowState(TForm* window, const TDesignFormFile& file, const TDesignHost& host) {
  window->SetCaption("deckdesigner - " + file.Path + (host.IsModified() ? " *" : ""));
}

int Run(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress lines reach a pipe as they happen
  std::optional<String> path;
  std::vector<String> ancestors;
  for (int i = 1; i < argc; ++i) {
    const String arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--ancestors") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "deckdesigner: --ancestors needs a folder\n%s", kUsage);
        return 2;
      }
      ancestors.push_back(argv[++i]);
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "deckdesigner: unknown option '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
    if (path) {
      std::fprintf(stderr, "deckdesigner: more than one form file\n%s", kUsage);
      return 2;
    }
    path = arg;
  }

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

  const String filePath = path ? *path : UnusedFormFileName();
  TDesignFormFile file;
  try {
    file = path ? OpenDesignFormFile(filePath, ancestors) : NewDesignFormFile(filePath, "TForm1", "Form1");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckdesigner: %s: %s\n", filePath.c_str(), e.what());
    return 1;
  }
  TCustomForm* form = file.Form.get();
  std::printf("deckdesigner: opened %s: form %s with %d components\n", file.Path.c_str(),
              form->GetName().c_str(), form->GetComponentCount());
  if (!file.Notes.empty()) {
    std::printf(
        "deckdesigner: %zu things the platform does not know are kept as read (formtool check lists them)\n",
        file.Notes.size());
  }
  if (!HasDisplay()) return 0;

  TPaletteBar* bar = nullptr;
  std::unique_ptr<TForm> paletteWindow = MakePaletteWindow(*packages, form, bar);
  {
    TDesignHost host(file, *bar);
    TComponentTree tree(form);
    TInspector inspector(form, host.Commands());
    PlaceUnder(paletteWindow.get(), {tree.Window(), inspector.Window()});
    tree.OnSelect = [&](TComponent* component) { host.Select(component); };
    host.OnSelectionChange = [&] {
      inspector.Inspect(host.GetSelection());
      tree.Follow(host.GetSelection());
    };
    host.OnChange = [&] {
      ShowState(paletteWindow.get(), file, host);
      inspector.Refresh();
      tree.Rebuild(host.GetSelection());
    };
    host.Select(form);
    ShowState(paletteWindow.get(), file, host);
    // Ctrl+S in the palette's window saves as well.
    paletteWindow->SetOnKeyDown(TKeyEvent([&](TObject*, Word& key, TShiftState shift) {
      if (key == 'S' && shift.Contains(ssCtrl)) host.Save();
    }));
    // A press on the palette closes an open verb menu, as one on the form does.
    bar->SetOnMouseDown(
        TMouseEvent([&](TObject*, TMouseButton, TShiftState, Integer, Integer) { host.Menu().Dismiss(); }));
    auto quit = TCloseEvent([](TObject*, TCloseAction&) { Application->Terminate(); });
    form->SetOnClose(quit);
    paletteWindow->SetOnClose(quit);
    form->Show();
    paletteWindow->Show();
    tree.Window()->Show();
    inspector.Window()->Show();
    Application->SetMainForm(paletteWindow.get());
    Application->Run();
    if (host.IsModified())
      std::fprintf(stderr, "deckdesigner: closed with changes not saved to %s\n", file.Path.c_str());
  }
  paletteWindow.reset();
  file.Form.reset();  // before the packages whose code it runs go
  return 0;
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
