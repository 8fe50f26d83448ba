// TCustomEdit: a single-line edit box drawn by the library, on the text model of EditBuffer.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/EditBuffer.h"
#include "controls/PublishedTables.h"
#include "vcl/Clipbrd.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Runs a single-line edit box that holds its text, caret and selection as UTF-32 in FBuffer and
// trades UTF-8 with the control's own text. Keys, mouse and properties change the buffer and then
// call Edited, which publishes changed text, scrolls the caret into view and repaints. Publishing
// goes through SetText and returns as CM_TEXTCHANGED; FEditing tells that echo from text set from
// outside, which reloads the buffer. Painting, scrolling and mouse hits all measure with TextX, so
// they agree on where a character lies.
VCL_DEFINE_CLASS(TCustomEdit, TCustomControl, nullptr, nullptr)
VCL_DEFINE_CLASS(TEdit, TCustomEdit, ComponentFactory<TEdit>, &detail::EditProps)

namespace {

constexpr Integer kBorder = 2;  // the sunken edge
constexpr Integer kMargin = 2;  // between the edge and the text; the focus dots lie in it
// The caret is one pixel wide, and Paint draws it only left of the text area's right edge, so
// ScrollToCaret keeps this pixel free.
constexpr Integer kCaretRoom = 1;

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner)
    : TCustomControl(owner), FBuffer(std::make_unique<detail::TEditBuffer>()) {
  SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 121, 21);
  FColor = clWindow;
  FParentColor = false;
  FTabStop = true;
}

// Defined here, where EditBuffer.h is included, because unique_ptr needs the complete TEditBuffer
// to delete it.
TCustomEdit::~TCustomEdit() = default;

// Positions count UTF-32 units, not bytes: "é" as one code point is one position, though it takes
// two bytes in the UTF-8 text.
Integer TCustomEdit::GetSelStart() const { return static_cast<Integer>(FBuffer->SelStart()); }

void TCustomEdit::SetSelStart(Integer value) {
  // A negative value is raised to 0 before the cast; as size_t, -1 would become a huge position.
  FBuffer->MoveTo(static_cast<std::size_t>(std::max(value, 0)), false);
  Edited(false);
}

Integer TCustomEdit::GetSelLength() const { return static_cast<Integer>(FBuffer->SelLength()); }

void TCustomEdit::SetSelLength(Integer value) {
  FBuffer->Select(FBuffer->SelStart(), static_cast<std::size_t>(std::max(value, 0)));
  Edited(false);
}

String TCustomEdit::GetSelText() const { return detail::EncodeUtf8(FBuffer->Selected()); }

// FReadOnly and FMaxLength are not consulted here; they are applied in the typing and pasting
// paths.
void TCustomEdit::SetSelText(const String& value) { Edited(FBuffer->Insert(detail::DecodeUtf8(value))); }

void TCustomEdit::SelectAll() {
  FBuffer->Select(0, FBuffer->Text().size());
  Edited(false);
}

void TCustomEdit::ClearSelection() { Edited(FBuffer->DeleteSelection()); }

void TCustomEdit::CopyToClipboard() {
  if (FBuffer->SelLength() > 0) Clipboard()->SetAsText(GetSelText());
}

void TCustomEdit::CutToClipboard() {
  // Leaving early on an empty selection keeps what the clipboard already holds.
  if (FReadOnly || FBuffer->SelLength() == 0) return;
  // The copy must come first, since ClearSelection removes the text it reads.
  CopyToClipboard();
  ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
  if (FReadOnly) return;
  // A single line: a pasted line break ends what is taken.
  std::u32string text = detail::DecodeUtf8(Clipboard()->GetAsText());
  // Without a line break find_first_of gives npos and substr keeps the whole text; "ab\r\ncd"
  // becomes "ab".
  text = text.substr(0, text.find_first_of(U"\r\n"));
  Edited(FBuffer->Insert(text, static_cast<std::size_t>(FMaxLength)));
}

void TCustomEdit::Change() {
  // The local copy keeps the running handler intact if it assigns a new OnChange.
  if (auto handler = FOnChange) handler(this);
}

// Caret and selection moves pass false, so they scroll and repaint without firing OnChange.
void TCustomEdit::Edited(bool changed) {
  if (changed) {
    // Without the flag, CMTextChanged would take the edit for outside text and reload the buffer,
    // sending the caret to the start after each typed character.
    FEditing = true;
    SetText(detail::EncodeUtf8(FBuffer->Text()));  // CM_TEXTCHANGED fires OnChange
    FEditing = false;
  }
  ScrollToCaret();
  Invalidate();
}

// A client area of 121 by 21 gives a text area from (4, 2) to (117, 19): four pixels off each
// side, two off top and bottom.
TRect TCustomEdit::TextArea() {
  TRect r = GetClientRect();
  InflateRect(&r, -(kBorder + kMargin), -kBorder);
  return r;
}

// The x of the boundary before `position`, in client coordinates. With the area starting at 4, a
// prefix 30 pixels wide and FScroll 10, it is 24; scrolled-out text gives values left of the area.
Integer TCustomEdit::TextX(std::size_t position) {
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(FFont);
  const String prefix = detail::EncodeUtf8(std::u32string_view(FBuffer->Text()).substr(0, position));
  return TextArea().Left + canvas->TextWidth(prefix) - FScroll;
}

Integer TCustomEdit::GetCaretX() { return TextX(FBuffer->Caret()); }

std::size_t TCustomEdit::PositionAt(Integer x) {
  // The boundary nearest to x; text is short, so measuring each one is cheap enough.
  std::size_t best = 0;
  // -1 marks that nothing has been measured yet, so boundary 0 is always accepted first.
  Integer bestDistance = -1;
  // The loop includes size() itself, the boundary after the last character, so a click past the
  // text lands at its end.
  for (std::size_t i = 0; i <= FBuffer->Text().size(); ++i) {
    const Integer distance = std::abs(TextX(i) - x);
    // The strict comparison keeps the earlier boundary on a tie: between boundaries at 10 and 20,
    // x = 15 picks the one at 10.
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TCustomEdit::ScrollToCaret() {
  if (!HandleAllocated()) return;
  const TRect area = TextArea();
  const Integer caret = TextX(FBuffer->Caret());
  if (caret < area.Left) {
    FScroll -= area.Left - caret;
  } else if (caret + kCaretRoom > area.Right) {
    // With the area's right edge at 117 and the caret at 117, FScroll grows by 1 and the caret
    // moves to 116, the last visible column.
    FScroll += caret + kCaretRoom - area.Right;
  }
  FScroll = std::max(FScroll, 0);
}

void TCustomEdit::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect client = GetClientRect();
  canvas->GetBrush()->SetColor(FColor);
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->FillRect(client);
  TRect edge = client;
  DrawEdge(canvas->GetHandle(), &edge, EDGE_SUNKEN, BF_RECT);

  canvas->SetFont(FFont);
  const TRect area = TextArea();
  const Integer lineHeight = canvas->TextHeight("Ag");
  const Integer top = area.Top + (area.Height() - lineHeight) / 2;
  const bool focused = Focused();
  const std::u32string& text = FBuffer->Text();
  // Without focus both ends are 0, so the first two segments are empty and the last draws the
  // whole text in the ordinary colour.
  const std::size_t selStart = focused ? FBuffer->SelStart() : 0;
  const std::size_t selEnd = focused ? selStart + FBuffer->SelLength() : 0;

  auto segment = [&](std::size_t from, std::size_t to, TColor color) {
    if (from >= to) return;
    const Integer x = TextX(from);  // measures with the control's font, so before the colour is set
    // A clear brush leaves the highlight painted beforehand visible behind the selected text.
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->GetFont()->SetColor(color);
    canvas->TextRect(area, x, top, detail::EncodeUtf8(std::u32string_view(text).substr(from, to - from)));
  };
  const TColor textColor = GetEnabled() ? FFont->GetColor() : clGrayText;
  segment(0, selStart, textColor);
  if (selEnd > selStart) {
    TRect sel = Rect(TextX(selStart), top, TextX(selEnd), top + lineHeight);
    // A selection may reach beyond the visible text; clipping keeps the highlight off the margin
    // and the sunken edge.
    IntersectRect(&sel, &sel, &area);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clHighlight);
    canvas->FillRect(sel);
    segment(selStart, selEnd, clHighlightText);
  }
  segment(selEnd, text.size(), textColor);
  // The segments changed the canvas font's colour, so the control's own colour is put back.
  canvas->GetFont()->SetColor(FFont->GetColor());

  if (!focused) return;
  const Integer caret = TextX(FBuffer->Caret());
  if (caret >= area.Left && caret < area.Right) {
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clWindowText);
    canvas->FillRect(Rect(caret, top, caret + 1, top + lineHeight));
  }
  detail::DrawFocusFrame(canvas, Rect(client.Left + kBorder, client.Top + kBorder, client.Right - kBorder,
                                      client.Bottom - kBorder));
}

// Both focus messages go to WMFocusRepaint because the selection, caret and dotted frame are drawn
// only with focus. Messages not in the table go to the base class.
void TCustomEdit::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomEdit> kMessages[] = {
      {WM_GETDLGCODE, &TCustomEdit::WMGetDlgCode},
      {CM_TEXTCHANGED, &TCustomEdit::CMTextChanged},
      {WM_SETFOCUS, &TCustomEdit::WMFocusRepaint},
      {WM_KILLFOCUS, &TCustomEdit::WMFocusRepaint},
  };
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

// Asks the dialog keyboard handling to leave arrows and characters to the edit, so arrows move the
// caret instead of the focus.
void TCustomEdit::WMGetDlgCode(TMessage& message) { message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TCustomEdit::CMTextChanged(TMessage& message) {
  inherited::Dispatch(message);
  // Text set from outside: the caret goes to the start, as for a new text.
  if (!FEditing) {
    FBuffer->SetText(detail::DecodeUtf8(FText));
    FScroll = 0;
  }
  Invalidate();
  // Comes last so that an OnChange handler reads a buffer already in step with the text.
  Change();
}

void TCustomEdit::KeyDown(Word& key, TShiftState shift) {
  // The key is passed by reference, so if the inherited call sets it to 0, no case below applies.
  inherited::KeyDown(key, shift);
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl);
  switch (key) {
    case VK_LEFT:
      if (ctrl) {
        FBuffer->WordLeft(extend);
      } else {
        FBuffer->Left(extend);
      }
      Edited(false);
      break;
    case VK_RIGHT:
      if (ctrl) {
        FBuffer->WordRight(extend);
      } else {
        FBuffer->Right(extend);
      }
      Edited(false);
      break;
    case VK_HOME:
      FBuffer->Home(extend);
      Edited(false);
      break;
    case VK_END:
      FBuffer->End(extend);
      Edited(false);
      break;
    case VK_DELETE:
      // Shift+Delete cuts, and CutToClipboard checks FReadOnly itself; plain deletion has to check
      // it here.
      if (extend) {
        CutToClipboard();
      } else if (!FReadOnly) {
        Edited(FBuffer->Delete());
      }
      break;
    case VK_INSERT:
      if (ctrl) CopyToClipboard();
      if (extend) PasteFromClipboard();
      break;
    case 'A':
      if (ctrl) SelectAll();
      break;
    case 'C':
      if (ctrl) CopyToClipboard();
      break;
    case 'X':
      if (ctrl) CutToClipboard();
      break;
    case 'V':
      if (ctrl) PasteFromClipboard();
      break;
    default:
      break;
  }
}

void TCustomEdit::KeyPress(TKeyChar& key) {
  inherited::KeyPress(key);
  if (key == 0 || FReadOnly) return;
  if (key == U'\b') {
    Edited(FBuffer->Backspace());
  } else if (key >= 0x20 && key != 0x7F) {
    const char32_t typed = key;
    Edited(FBuffer->Insert(std::u32string_view(&typed, 1), static_cast<std::size_t>(FMaxLength)));
  }
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft) {
    if (!Focused() && CanFocus()) SetFocus();
    // With Shift held the click extends the selection; otherwise it drops it and places the caret.
    FBuffer->MoveTo(PositionAt(x), shift.Contains(ssShift));
    Edited(false);
  }
  inherited::MouseDown(button, shift, x, y);
}

void TCustomEdit::MouseMove(TShiftState shift, Integer x, Integer y) {
  if (FControlState.Contains(csLButtonDown)) {
    // Passing true extends the selection to the pointer while the left button is down.
    FBuffer->MoveTo(PositionAt(x), true);
    Edited(false);
  }
  inherited::MouseMove(shift, x, y);
}

}  // namespace vcl
