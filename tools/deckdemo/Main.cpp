// The demo: a small mail application built with group decks, read from its form file
// tools/deckdemo/demo.dfm (or the file given as the argument). The sidebar on the left is a
// deck of five groups with labels, edit boxes and buttons on their pages (one group disabled);
// beside it a deck with its headers side by side (tgHorizontal) and a flat deck with hot
// tracking. The panel below changes the sidebar's ScrollSpeed, GroupJustification,
// GroupPosition and the open group's caption while it runs, and the log lists the decks'
// events as they fire. Every deck has KeyboardNavigation on. The pages hold the standard
// controls real applications put there: a list box and a memo on the calendar, check boxes, a
// combo box and a bit button in the settings.
//
// Headless, it saves a picture of the form (out/demo.png); with a display (and SDL built) it
// also shows the window until it is closed.
#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Accessibility.h>
#include <vcl/Buttons.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/SysUtils.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "Replay.h"

using namespace vcl;
using groupdeck::TGroupDeck;

namespace {

const char* const kJustificationNames[] = {"tjLeftText", "tjCenterText", "tjRightText"};
const char* const kPositionNames[] = {"tgHorizontal", "tgVertical"};
constexpr std::size_t kLogLines = 13;

// The form class of demo.dfm. Reading the file binds the components to these fields by name,
// and the events the file names (OnClick = SearchClick, ...) to these methods.
class TDemoForm : public TForm {
  VCL_DECLARE_CLASS(TDemoForm, TForm)
 public:
  explicit TDemoForm(TComponent* owner) : TForm(owner) {}

  TGroupDeck* Sidebar = nullptr;
  TEdit* SearchEdit = nullptr;
  TEdit* NameEdit = nullptr;
  TEdit* CaptionEdit = nullptr;
  TPanel* LogPanel = nullptr;
  TLabel* SpeedLabel = nullptr;
  TLabel* JustifyLabel = nullptr;
  TLabel* PositionLabel = nullptr;
  TCheckBox* UnreadCheck = nullptr;
  TCheckBox* SoundCheck = nullptr;
  TComboBox* IntervalCombo = nullptr;

  // Called once the file is read: the log's lines, the settings' captions and the open group's
  // caption in its edit box.
  void Prepare() {
    for (std::size_t i = 0; i < kLogLines; ++i) {
      auto* line = new TLabel(this);
      line->SetParent(LogPanel);
      line->SetBounds(10, 32 + static_cast<Integer>(i) * 18, 0, 0);
      FLogLabels.push_back(line);
    }
    Log("(move the mouse over a deck, click a header)");
    // A screen reader names these edit boxes by the labels beside them.
    for (const auto& [edit, label] : {std::pair{"NameEdit", "NameLabel"}, std::pair{"MailEdit", "MailLabel"},
                                      std::pair{"SignatureEdit", "SettingsLabel"}}) {
      SetAccessibleLabel(dynamic_cast<TControl*>(FindComponent(edit)),
                         dynamic_cast<TControl*>(FindComponent(label)));
    }
    ShowSettings();
    if (groupdeck::TDeckPage* page = Sidebar->GetGroup(Sidebar->GetActiveGroupIndex()))
      CaptionEdit->SetText(page->GetCaption());
  }

  // The decks' events.
  void DeckChange(TObject* sender) {
    auto* deck = static_cast<TGroupDeck*>(sender);
    const Integer index = deck->GetActiveGroupIndex();
    const String caption = index >= 0 ? deck->GetGroup(index)->GetCaption() : String("none");
    Log(deck->GetName() + " OnChangeActiveGroup: " + caption);
    if (deck == Sidebar) CaptionEdit->SetText(caption);
  }
  void DeckEnter(TObject* sender) { Log(static_cast<TComponent*>(sender)->GetName() + " OnMouseEnter"); }
  void DeckLeave(TObject* sender) { Log(static_cast<TComponent*>(sender)->GetName() + " OnMouseLeave"); }

  // The buttons on the pages.
  void SearchClick(TObject*) { Log("Search for '" + SearchEdit->GetText() + "'"); }
  void AddContactClick(TObject*) { Log("Added contact " + NameEdit->GetText()); }
  void MailClick(TObject* sender) { LogItem("Open", sender); }
  void EventClick(TObject* sender) { LogItem("Calendar", sender); }

  // The settings page: each change is logged, Apply sums them up.
  void SettingClick(TObject* sender) {
    if (auto* check = dynamic_cast<TCheckBox*>(sender))
      Log(check->GetCaption() + (check->GetChecked() ? ": on" : ": off"));
    else if (auto* combo = dynamic_cast<TComboBox*>(sender))
      Log("Look for new mail " + combo->GetText());
  }
  void ApplyClick(TObject*) {
    Log(String("Applied: unread count ") + (UnreadCheck->GetChecked() ? "shown" : "hidden") + ", sound " +
        (SoundCheck->GetChecked() ? "on" : "off") + ", " + IntervalCombo->GetText());
  }

  // The settings panel: each change applies to the sidebar at once.
  void SlowerClick(TObject*) {
    Sidebar->SetScrollSpeed(Sidebar->GetScrollSpeed() / 2);  // stays 1 at the least
    ShowSettings();
  }
  void FasterClick(TObject*) {
    Sidebar->SetScrollSpeed(Sidebar->GetScrollSpeed() * 2);
    ShowSettings();
  }
  void JustifyClick(TObject*) {
    const int next = (Sidebar->GetGroupJustification() + 1) % 3;
    Sidebar->SetGroupJustification(static_cast<groupdeck::TGroupJustification>(next));
    ShowSettings();
  }
  void RenameClick(TObject*) {
    if (groupdeck::TDeckPage* page = Sidebar->GetGroup(Sidebar->GetActiveGroupIndex()))
      page->SetCaption(CaptionEdit->GetText());  // the header is redrawn at once
  }
  void PositionClick(TObject*) {
    const bool vertical = Sidebar->GetGroupPosition() == groupdeck::tgVertical;
    Sidebar->SetGroupPosition(vertical ? groupdeck::tgHorizontal : groupdeck::tgVertical);
    ShowSettings();
  }

 private:
  void ShowSettings() {
    SpeedLabel->SetCaption("ScrollSpeed: " + IntToStr(Sidebar->GetScrollSpeed()));
    JustifyLabel->SetCaption(String("GroupJustification: ") +
                             kJustificationNames[Sidebar->GetGroupJustification()]);
    PositionLabel->SetCaption(String("GroupPosition: ") + kPositionNames[Sidebar->GetGroupPosition()]);
  }

  // The item a list box's click chose.
  void LogItem(const String& what, TObject* sender) {
    auto* list = static_cast<TListBox*>(sender);
    if (list->GetItemIndex() >= 0) Log(what + ": " + list->GetItems()->Get(list->GetItemIndex()));
  }

  void Log(const String& line) {
    FLines.push_front(line);
    if (FLines.size() > FLogLabels.size()) FLines.pop_back();
    for (std::size_t i = 0; i < FLogLabels.size(); ++i)
      FLogLabels[i]->SetCaption(i < FLines.size() ? FLines[i] : String());
  }

  std::vector<TLabel*> FLogLabels;  // owned by the form
  std::deque<String> FLines;
};

}  // namespace

VCL_DEFINE_CLASS(TDemoForm, TForm, ComponentFactory<TDemoForm>, nullptr)

namespace {

const bool kDemoClasses =
    RegisterPublished(TDemoForm::StaticClass(),
                      {
                          PublishedField("Sidebar", &TDemoForm::Sidebar),
                          PublishedField("SearchEdit", &TDemoForm::SearchEdit),
                          PublishedField("NameEdit", &TDemoForm::NameEdit),
                          PublishedField("CaptionEdit", &TDemoForm::CaptionEdit),
                          PublishedField("LogPanel", &TDemoForm::LogPanel),
                          PublishedField("SpeedLabel", &TDemoForm::SpeedLabel),
                          PublishedField("JustifyLabel", &TDemoForm::JustifyLabel),
                          PublishedField("PositionLabel", &TDemoForm::PositionLabel),
                          PublishedField("UnreadCheck", &TDemoForm::UnreadCheck),
                          PublishedField("SoundCheck", &TDemoForm::SoundCheck),
                          PublishedField("IntervalCombo", &TDemoForm::IntervalCombo),
                      },
                      {
                          PublishedMethod("DeckChange", &TDemoForm::DeckChange),
                          PublishedMethod("DeckEnter", &TDemoForm::DeckEnter),
                          PublishedMethod("DeckLeave", &TDemoForm::DeckLeave),
                          PublishedMethod("SearchClick", &TDemoForm::SearchClick),
                          PublishedMethod("AddContactClick", &TDemoForm::AddContactClick),
                          PublishedMethod("MailClick", &TDemoForm::MailClick),
                          PublishedMethod("EventClick", &TDemoForm::EventClick),
                          PublishedMethod("SettingClick", &TDemoForm::SettingClick),
                          PublishedMethod("ApplyClick", &TDemoForm::ApplyClick),
                          PublishedMethod("SlowerClick", &TDemoForm::SlowerClick),
                          PublishedMethod("FasterClick", &TDemoForm::FasterClick),
                          PublishedMethod("JustifyClick", &TDemoForm::JustifyClick),
                          PublishedMethod("PositionClick", &TDemoForm::PositionClick),
                          PublishedMethod("RenameClick", &TDemoForm::RenameClick),
                      });

bool HasDisplay() {
  const char* backend = std::getenv("VCL_BACKEND");
  if (backend != nullptr && std::strcmp(backend, "headless") == 0) return false;
#ifdef VCL_HAVE_SDL
  // An empty variable names no display: the platform then draws headless and no window could
  // ever be closed.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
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
    "usage: deckdemo [--png FILE] [--no-window] [--replay] [FORM.dfm]\n"
    "  --png FILE   where to save the picture of the form (default out/demo.png)\n"
    "  --no-window  only save the picture, even with a display\n"
    "  --replay     headless: take input and capture commands on standard input (Replay.h)\n"
    "  FORM.dfm     the form file to show (default tools/deckdemo/demo.dfm)\n";

}  // namespace

namespace {

int Run(int argc, char** argv) {
  // Progress lines reach a pipe or a log as they are printed, not at exit.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const char* path = "out/demo.png";
  bool window = true;
  bool replay = false;
  std::string formFile;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      path = argv[++i];
    } else if (std::strcmp(argv[i], "--no-window") == 0) {
      window = false;
    } else if (std::strcmp(argv[i], "--replay") == 0) {
      replay = true;
    } else if (argv[i][0] != '-' && formFile.empty()) {
      formFile = argv[i];
    } else {
      std::fprintf(stderr, "deckdemo: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (formFile.empty()) formFile = DefaultFormFile();
  // Before the platform's first use, which picks the backend.
  if (replay) setenv("VCL_BACKEND", "headless", 1);
  auto* form = new TDemoForm(nullptr);
  try {
    ReadComponentFile(formFile, form);
    if (form->Sidebar == nullptr || form->LogPanel == nullptr || form->SpeedLabel == nullptr ||
        form->JustifyLabel == nullptr || form->PositionLabel == nullptr || form->SearchEdit == nullptr ||
        form->NameEdit == nullptr || form->CaptionEdit == nullptr || form->UnreadCheck == nullptr ||
        form->SoundCheck == nullptr || form->IntervalCombo == nullptr)
      throw Exception("the form lacks a component the demo uses (Sidebar, LogPanel, ...)");
  } catch (const Exception& e) {
    std::fprintf(stderr, "deckdemo: %s: %s\n", formFile.c_str(), e.Message().c_str());
    delete form;
    return 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "deckdemo: %s: out of memory\n", formFile.c_str());
    delete form;
    return 1;
  }
  form->Prepare();
  form->Show();
  Application->ProcessMessages();
  if (replay) {
    const int replayed = RunReplay(form, stdin, stdout);
    delete form;
    return replayed;
  }

  int status = 0;
  try {
    testing::SavePng(testing::Capture(form), path);
    std::printf("%s\n", path);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "deckdemo: %s\n", e.what());
    status = 1;
  }

  if (window && HasDisplay()) {
    Application->SetMainForm(form);
    Application->Run();
  }
  delete form;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "deckdemo: out of memory\n");
    return 1;
  }
}
