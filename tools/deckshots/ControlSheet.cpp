// The sheet of the standard controls: each one enabled, disabled and focused, side by side.
#include <vcl/Buttons.h>
#include <vcl/ComCtrls.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <vcl/Testing.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vcl;

namespace {

// One row of the sheet: a label and the control made three times.
struct SheetRow {
  // Names the row at its left edge, as a control class or as the property value being shown.
  const char* name;
  // The room the row takes, not the control's height: a group box 56 high sits in a row of 60.
  Integer height;
  // Called once per column. It returns the outermost control, which is a panel where the sample
  // needs a container, and leaves its position to the caller.
  std::function<TControl*(TForm*)> make;
};

// Makes the form both owner and parent, so the control is freed along with the form.
template <class T>
T* Place(TForm* form) {
  auto* control = new T(form);
  control->SetParent(form);
  return control;
}

void Fill(TStrings* items, std::initializer_list<const char*> lines) {
  for (const char* line : lines) items->Add(line);
}

// A 16 x 16 glyph: a green tick on the fuchsia its corner pixel makes transparent.
TBitmap* TickGlyph() {
  // Built on the first call and handed out again on later ones, so the button rows and the image
  // row use the same bitmap.
  static TBitmap* const glyph = [] {
    auto* b = new TBitmap;
    b->SetSize(16, 16);
    TCanvas* c = b->GetCanvas();
    c->GetBrush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 16, 16));
    c->GetBrush()->SetColor(clGreen);
    // Two strokes of 2 x 2 squares: the short one steps down from (3, 7) to (6, 10), the long one
    // climbs from (7, 10) to (13, 4). The corners stay fuchsia, which the transparency relies on.
    for (Integer i = 0; i < 4; ++i) c->FillRect(Rect(3 + i, 7 + i, 5 + i, 9 + i));
    for (Integer i = 0; i < 7; ++i) c->FillRect(Rect(7 + i, 10 - i, 9 + i, 12 - i));
    return b;
  }();
  return glyph;
}

// A page control of three pages with its tabs where `position` says, drawn as `style`, page
// `active` shown.
TControl* PageControlOf(TForm* form, TTabPosition position, TTabStyle style, Integer height,
                        Integer active = 1) {
  auto* c = Place<TPageControl>(form);
  c->SetHeight(height);
  c->SetTabPosition(position);
  c->SetStyle(style);
  for (const char* caption : {"&Main", "View", "Files"}) {
    auto* page = new TTabSheet(form);
    // Joins the page to the control; the form remains its owner.
    page->SetPageControl(c);
    page->SetCaption(caption);
  }
  // Has to follow the loop, since the index refers to pages that must exist by then.
  c->SetActivePageIndex(active);
  return c;
}

}  // namespace

// Builds a table of factories, lays out three copies of each sample on one form, and saves a
// picture of it. The focused looks are captured one by one during the layout and pasted over the
// third column afterwards. To add a sample, add a row; the form's height follows from the table.
void ShootControlSheet(const std::string& dir) {
  const std::vector<SheetRow> rows = {
      {"TCheckBox", 20,
       [](TForm* f) {
         auto* c = Place<TCheckBox>(f);
         c->SetCaption("Check box");
         c->SetChecked(true);
         return c;
       }},
      {"TRadioButton", 20,
       [](TForm* f) {
         // Each on a panel of its own: radio buttons beside each other uncheck one another.
         auto* panel = Place<TPanel>(f);
         panel->SetBevelOuter(bvNone);
         panel->SetHeight(17);
         auto* c = new TRadioButton(f);
         c->SetParent(panel);
         c->SetBounds(0, 0, 150, 17);
         c->SetCaption("Radio button");
         c->SetChecked(true);
         return static_cast<TControl*>(panel);
       }},
      {"TGroupBox", 60,
       [](TForm* f) {
         auto* c = Place<TGroupBox>(f);
         c->SetCaption("Group box");
         c->SetHeight(56);
         return c;
       }},
      {"TRadioGroup", 76,
       [](TForm* f) {
         auto* c = Place<TRadioGroup>(f);
         c->SetCaption("Radio group");
         Fill(c->GetItems(), {"First", "Second", "Third", "Fourth"});
         c->SetColumns(2);
         // Set after the items are filled in, because it picks one of them.
         c->SetItemIndex(1);
         c->SetHeight(72);
         return c;
       }},
      {"TBevel", 40,
       [](TForm* f) {
         auto* c = Place<TBevel>(f);
         c->SetShape(bsFrame);
         c->SetHeight(36);
         return c;
       }},
      {"TMemo", 76,
       [](TForm* f) {
         auto* c = Place<TMemo>(f);
         Fill(c->GetLines(), {"First line", "Second line", "Third line", "Fourth line", "Fifth line"});
         c->SetScrollBars(ssVertical);
         c->SetHeight(72);
         return c;
       }},
      {"TListBox", 76,
       [](TForm* f) {
         auto* c = Place<TListBox>(f);
         Fill(c->GetItems(), {"Apples", "Pears", "Plums", "Cherries", "Grapes", "Figs", "Dates"});
         c->SetItemIndex(2);
         c->SetHeight(72);
         return c;
       }},
      {"TComboBox", 28,
       [](TForm* f) {
         auto* c = Place<TComboBox>(f);
         Fill(c->GetItems(), {"Red", "Green", "Blue"});
         c->SetStyle(csDropDownList);
         c->SetItemIndex(1);
         return c;
       }},
      {"TBitBtn", 28,
       [](TForm* f) {
         auto* c = Place<TBitBtn>(f);
         c->SetCaption("&Apply");
         c->SetGlyph(TickGlyph());
         return c;
       }},
      {"TSpeedButton", 28,
       [](TForm* f) {
         // A plain one with a glyph, a flat one, and one down in its group.
         auto* panel = Place<TPanel>(f);
         panel->SetBevelOuter(bvNone);
         panel->SetHeight(24);
         const char* captions[] = {"", "&Flat", "Down"};
         for (int i = 0; i < 3; ++i) {
           auto* b = new TSpeedButton(f);
           b->SetParent(panel);
           // Gives the three buttons the spans 0 to 24, 26 to 80 and 82 to 136, within the 150
           // pixels of a column.
           b->SetBounds(i == 0 ? 0 : 26 + (i - 1) * 56, 0, i == 0 ? 24 : 54, 24);
           b->SetCaption(captions[i]);
           if (i == 0) b->SetGlyph(TickGlyph());
           b->SetFlat(i == 1);
           // Comes before SetDown, because a speed button stays down only when it belongs to a
           // group, that is, has an index other than 0.
           b->SetGroupIndex(i == 2 ? 1 : 0);
           b->SetDown(i == 2);
         }
         return static_cast<TControl*>(panel);
       }},
      {"TPageControl", 76, [](TForm* f) { return PageControlOf(f, tpTop, tsTabs, 72, 0); }},
      {"tpBottom", 76, [](TForm* f) { return PageControlOf(f, tpBottom, tsTabs, 72); }},
      {"tpLeft", 112, [](TForm* f) { return PageControlOf(f, tpLeft, tsTabs, 108); }},
      {"tpRight", 112, [](TForm* f) { return PageControlOf(f, tpRight, tsTabs, 108); }},
      {"tsButtons", 60, [](TForm* f) { return PageControlOf(f, tpTop, tsButtons, 56); }},
      {"tsFlatButtons", 60, [](TForm* f) { return PageControlOf(f, tpTop, tsFlatButtons, 56); }},
      {"TSplitter", 40,
       [](TForm* f) {
         auto* panel = Place<TPanel>(f);
         panel->SetHeight(36);
         panel->SetBevelOuter(bvLowered);
         auto* left = new TPanel(f);
         left->SetParent(panel);
         left->SetAlign(alLeft);
         left->SetWidth(60);
         left->SetCaption("Left");
         auto* s = new TSplitter(f);
         s->SetParent(panel);
         // Starts it beyond the 60 pixel panel, so that alignment to the left puts the splitter on
         // that panel's right side and not before it.
         s->SetLeft(70);
         s->SetWidth(5);
         s->SetBeveled(true);
         return static_cast<TControl*>(panel);
       }},
      {"TImage", 40,
       [](TForm* f) {
         auto* c = Place<TImage>(f);
         c->GetPicture()->Assign(TickGlyph());
         // Together these scale the 16 x 16 tick to 36 x 36, the largest square that fits the
         // height, and centre it with 57 pixels free on either side of a 150 pixel cell.
         c->SetStretch(true);
         c->SetProportional(true);
         c->SetCenter(true);
         c->SetTransparent(true);
         c->SetHeight(36);
         return c;
       }},
      {"TStatusBar", 22,
       [](TForm* f) {
         auto* c = Place<TStatusBar>(f);
         // A status bar aligns itself to the bottom of its parent by default, which would pull it
         // out of its cell.
         c->SetAlign(alNone);
         c->AddPanel("Ready", 60);
         c->AddPanel("Line 1", 50);
         return c;
       }},
  };
  auto form = std::make_unique<TForm>(nullptr);
  Integer height = 28;
  // The 28 pixels hold the column titles, and 8 part one row from the next. This sum must match
  // the steps of `top` in the layout loop below.
  for (const SheetRow& row : rows) height += row.height + 8;
  form->SetBounds(0, 0, 600, height + 40);
  // Shown before the controls are made, as a control can take the focus only on a visible form.
  form->Show();
  const char* columns[] = {"enabled", "disabled", "focused"};
  for (int c = 0; c < 3; ++c) {
    auto* title = Place<TLabel>(form.get());
    title->SetCaption(columns[c]);
    // Columns start at 100, 265 and 430; the last one ends at 580, inside the form's width of 600.
    title->SetLeft(100 + c * 165);
    title->SetTop(6);
  }
  // Only one control has the focus at a time: each focused one is captured while it has it and
  // put back into the sheet at the end.
  struct Focused {
    // The top left corner of the whole sample in the form's client area, which is also its place
    // in the sheet.
    TPoint at;
    testing::Image image;
  };
  std::vector<Focused> focused;
  Integer top = 28;
  for (const SheetRow& row : rows) {
    auto* name = Place<TLabel>(form.get());
    name->SetCaption(row.name);
    name->SetLeft(8);
    name->SetTop(top + 2);
    for (int c = 0; c < 3; ++c) {
      TControl* control = row.make(form.get());
      // Position and width come from the grid, while the height stays as the factory left it.
      control->SetBounds(100 + c * 165, top, 150, control->GetHeight());
      if (c == 1) control->SetEnabled(false);
      // Disabling a panel does not grey its children, so each is disabled as well.
      if (auto* panel = As<TPanel>(control); panel != nullptr && c == 1)
        for (Integer i = 0; i < panel->GetControlCount(); ++i) panel->GetControl(i)->SetEnabled(false);
      if (c == 2) {
        auto* win = As<TWinControl>(control);
        // For a sample on a panel the first child is the one to focus. Speed buttons, like the
        // bevel and the image, are not windowed controls, so `win` is null and their third copy
        // stays as drawn.
        if (auto* panel = As<TPanel>(control)) win = As<TWinControl>(panel->GetControl(0));
        if (win != nullptr && win->CanFocus()) {
          win->SetFocus();
          // Lets the pending paint messages run, so that the capture shows the focused look.
          Application->ProcessMessages();
          focused.push_back({Point(control->GetLeft(), control->GetTop()), testing::Capture(win)});
        }
      }
    }
    top += row.height + 8;
  }
  // Takes the focus from the last sample before the sheet itself is captured.
  form->SetActiveControl(nullptr);
  Application->ProcessMessages();
  testing::Image sheet = testing::CaptureClient(form.get());
  for (const Focused& f : focused) {
    for (Integer y = 0; y < f.image.Height; ++y) {
      for (Integer x = 0; x < f.image.Width; ++x) {
        const Integer sx = f.at.X + x, sy = f.at.Y + y;
        // Clips at the right and bottom edges. The left and top need no test, as samples start at
        // x = 100 and y = 28 or beyond. Pixels lie row by row in both images, each indexed with
        // its own width.
        if (sx < sheet.Width && sy < sheet.Height)
          sheet.Pixels[static_cast<size_t>(sy * sheet.Width + sx)] =
              f.image.Pixels[static_cast<size_t>(y * f.image.Width + x)];
      }
    }
  }
  const std::string path = dir + "/controls-sheet.png";
  testing::SavePng(sheet, path);
  std::printf("wrote %s\n", path.c_str());
}
