// The demo's headless replay (Replay.h).
#include "Replay.h"

#include <groupdeck/deck/GroupDeck.h>
#include <vcl/Testing.h>
#include <vcl/Windows.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

using namespace vcl;

namespace {

// Window coordinates to the form's client coordinates, as the SDL backend turns them.
TPoint ClientPoint(TForm* form, Integer x, Integer y) {
  TRect r;
  GetWindowRect(form->GetHandle(), &r);
  // Goes by way of the screen: with the form at (100, 50) and its client corner at (104, 74),
  // window point (10, 30) is screen (110, 80) and client (6, 6). A point on the caption gets a
  // negative y.
  TPoint p{r.Left + x, r.Top + y};
  ScreenToClient(form->GetHandle(), &p);
  return p;
}

// The reverse of ClientPoint, but from any control's client area: going through screen coordinates
// spares adding up the offsets of the parents between control and form.
TPoint WindowPoint(TForm* form, TWinControl* control, TPoint clientPoint) {
  TPoint p = clientPoint;
  ClientToScreen(control->GetHandle(), &p);
  TRect r;
  GetWindowRect(form->GetHandle(), &r);
  return TPoint{p.X - r.Left, p.Y - r.Top};
}

// The centre of each shown deck's headers as "x,y", separated by spaces, in the window coordinates
// that move and click take, so a driver can send a pair straight back.
std::string Headers(TForm* form) {
  std::string list;
  for (Integer i = 0; i < form->GetComponentCount(); ++i) {
    auto* deck = dynamic_cast<groupdeck::TGroupDeck*>(form->GetComponent(i));
    if (deck == nullptr || !deck->Showing()) continue;
    for (Integer g = 0; g < deck->GetGroupCount(); ++g) {
      const TRect h = deck->GetGroupRect(g);
      // An empty header has no point to click. Skipping it means a place in the list is not a
      // group index.
      if (h.Width() <= 0 || h.Height() <= 0) continue;
      const TPoint p = WindowPoint(form, deck, TPoint{(h.Left + h.Right) / 2, (h.Top + h.Bottom) / 2});
      list += (list.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
    }
  }
  return list;
}

std::string Quad(const TRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) + " " +
         std::to_string(r.Bottom);
}

TRect WindowRectOf(TForm* form, TWinControl* control, TRect clientRect) {
  const TPoint a = WindowPoint(form, control, TPoint{clientRect.Left, clientRect.Top});
  const TPoint b = WindowPoint(form, control, TPoint{clientRect.Right, clientRect.Bottom});
  return TRect{a.X, a.Y, b.X, b.Y};
}

// Each shown flat deck as "window page header...", every rectangle four numbers in the form's
// window coordinates, decks separated by ';'.
std::string FlatDecks(TForm* form) {
  std::string list;
  for (Integer i = 0; i < form->GetComponentCount(); ++i) {
    auto* deck = dynamic_cast<groupdeck::TGroupDeck*>(form->GetComponent(i));
    if (deck == nullptr || !deck->Showing() || !deck->GetFlat()) continue;
    TRect window;
    GetWindowRect(deck->GetHandle(), &window);
    TRect formWindow;
    GetWindowRect(form->GetHandle(), &formWindow);
    // Both rectangles are in screen coordinates, so taking off the form's corner gives the origin
    // WindowPoint uses: a deck at (130, 90) in a form at (100, 50) lands at (30, 40).
    OffsetRect(&window, -formWindow.Left, -formWindow.Top);
    list +=
        (list.empty() ? "" : ";") + Quad(window) + " " + Quad(WindowRectOf(form, deck, deck->GetPageRect()));
    // Empty headers stay in here, unlike in Headers, so after the window and page quads the quad
    // at place g belongs to group g.
    for (Integer g = 0; g < deck->GetGroupCount(); ++g)
      list += " " + Quad(WindowRectOf(form, deck, deck->GetGroupRect(g)));
  }
  return list;
}

// Writes a text line "width height", then the pixels as they lie in memory; binary mode keeps
// pixel bytes from being translated as line ends. If the file can't be opened, the writes do
// nothing and the result is false.
bool WriteCapture(TForm* form, const std::string& path) {
  const testing::Image image = testing::Capture(form);
  std::ofstream file(path, std::ios::binary);
  file << image.Width << ' ' << image.Height << '\n';
  file.write(reinterpret_cast<const char*>(image.Pixels.data()),
             static_cast<std::streamsize>(image.Pixels.size() * sizeof image.Pixels[0]));
  return static_cast<bool>(file);
}

// One command; "" when it was carried out, else why not.
std::string Apply(TForm* form, const std::string& line, std::string& answer) {
  // Words are split at white space and surplus ones ignored. On an error the answer stays
  // untouched.
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  Integer a = 0, b = 0;
  if (verb == "move" || verb == "click") {
    if (!(words >> a >> b)) return "expected two coordinates";
    const TPoint p = ClientPoint(form, a, b);
    if (verb == "move") {
      testing::PostMouseMove(form, p.X, p.Y);
    } else {
      testing::PostMouseDown(form, mbLeft, p.X, p.Y);
      testing::PostMouseUp(form, mbLeft, p.X, p.Y);
    }
  } else if (verb == "leave") {
    testing::PostMouseLeave(form);
  } else if (verb == "key") {
    // The code is read as decimal: "key 32" is the space bar.
    if (!(words >> a)) return "expected a virtual-key code";
    // A window system types the space of the space bar between its press and release.
    testing::PostKeyDown(form, static_cast<Word>(a), TShiftState());
    if (a == VK_SPACE) testing::PostText(form, " ");
    testing::PostKeyUp(form, static_cast<Word>(a), TShiftState());
  } else if (verb == "size") {
    // This is the outer window's size, frame included.
    if (!(words >> a >> b) || a <= 0 || b <= 0) return "expected a width and a height";
    SetWindowPos(form->GetHandle(), nullptr, 0, 0, a, b, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (verb == "place") {
    // Zero and negative positions are valid here, unlike sizes.
    if (!(words >> a >> b)) return "expected a position";
    SetWindowPos(form->GetHandle(), nullptr, a, b, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  } else if (verb == "repaint") {
    // Everything drawn again from the state as it is: what a first paint of that state shows.
    RedrawWindow(form->GetHandle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  } else if (verb == "flat-decks") {
    // Waiting messages are handled first so the rectangles are current. The early return keeps the
    // answer from being replaced by "ok" below.
    Application->ProcessMessages();
    answer = FlatDecks(form);
    return "";
  } else if (verb == "headers") {
    Application->ProcessMessages();
    answer = Headers(form);
    return "";
  } else if (verb == "capture") {
    std::string path;
    if (!(words >> path)) return "expected a file";
    // Lets pending changes and paints take effect before the picture is taken.
    Application->ProcessMessages();
    if (!WriteCapture(form, path)) return "cannot write " + path;
  } else {
    return "unknown command '" + verb + "'";
  }
  Application->ProcessMessages();
  answer = "ok";
  return "";
}

}  // namespace

// Answers each non-empty line with one line, in order; a failed command is reported and the loop
// goes on until input ends. The form stays the caller's to delete.
int RunReplay(TForm* form, std::FILE* in, std::FILE* out) {
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, in) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    std::string answer;
    const std::string error = Apply(form, line, answer);
    std::fprintf(out, "%s\n", error.empty() ? answer.c_str() : ("error: " + error).c_str());
    // A driver on a pipe may wait for this answer before it sends the next command, so it can't
    // stay in the buffer.
    std::fflush(out);
  }
  return 0;
}
