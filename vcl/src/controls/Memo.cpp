// TMemo: several lines of text on a sunken field, edited in place.
#include <algorithm>

#include "controls/ControlsInternal.h"
#include "controls/EditBuffer.h"
#include "controls/PublishedTables.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Holds the text twice, as a list of lines and as the control's Text, and keeps the two alike
// whichever side changes. LinesChanged carries lines into Text and CMTextChanged carries Text into
// lines, with FSyncing stopping one from setting off the other. Keys edit the lines, then
// SetCaretPos brings the caret into range and Edited reports the change. The caret is a line
// number and a byte offset in UTF-8 text, and it has to stand at the start of a character, which
// the movement and painting code relies on.
VCL_DEFINE_CLASS(TCustomMemo, TCustomControl, ComponentFactory<TCustomMemo>, &detail::MemoProps)
VCL_DEFINE_CLASS(TMemo, TCustomMemo, ComponentFactory<TMemo>, &detail::MemoProps)

namespace {

constexpr Integer kBorder = 2;

// In UTF-8 the later bytes of a character have the form 10xxxxxx. For an e with an acute accent,
// C3 A9, the second byte gives 80 under the mask and the first gives C0.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offsets of the characters before and after `at`.
Integer PreviousChar(const String& line, Integer at) {
  // The step back happens inside the condition, before the byte is tested. For an a followed by a
  // two-byte character, 3 goes to 2, a continuation, then to 1, its first byte, and stops.
  while (at > 0 && IsContinuation(line[static_cast<size_t>(--at)])) {
  }
  return at;
}

// The counterpart of PreviousChar: from 1 in the same text it steps to 2 and on to 3. At the end
// it keeps returning the size, so a loop over it needs its own way out.
Integer NextChar(const String& line, Integer at) {
  const auto size = static_cast<Integer>(line.size());
  if (at >= size) return size;
  ++at;
  while (at < size && IsContinuation(line[static_cast<size_t>(at)])) ++at;
  return at;
}

}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomControl(owner), FLines(new TStrings) {
  SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetBounds(FLeft, FTop, 185, 89);
  FColor = clWindow;
  FParentColor = false;
  FTabStop = true;
  FLines->SetOnChange([this] { LinesChanged(); });
}

TCustomMemo::~TCustomMemo() { delete FLines; }

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (FScrollBars == value) return;
  FScrollBars = value;
  Invalidate();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  Invalidate();
}

// Line breaks go between lines and not after the last one, so the lines a and b become a, CR, LF,
// b. FSyncing is set around SetText because the text change comes back through CMTextChanged,
// which would otherwise fill the list again while it is being read.
void TCustomMemo::LinesChanged() {
  if (FSyncing) return;
  FSyncing = true;
  String text;
  for (Integer i = 0; i < FLines->Count(); ++i) text += (i > 0 ? "\r\n" : "") + FLines->Get(i);
  SetText(text);
  FSyncing = false;
  // The change may have removed the caret's line or shortened it, so the old position is passed
  // through the clamping again.
  SetCaretPos(FCaret);
  Invalidate();
}

// The inherited handling runs first, also for changes that began in the lines. Only a change from
// outside goes on to split FText into lines.
void TCustomMemo::CMTextChanged(TMessage& message) {
  inherited::Dispatch(message);
  if (FSyncing) return;
  FSyncing = true;
  FLines->SetText(FText);
  FSyncing = false;
  SetCaretPos(FCaret);
  Invalidate();
}

// Takes any position and makes it valid: first the line, then the offset within that line, then
// back to the first byte of a character. Offset 1 in a line holding one two-byte character becomes
// 0. An empty memo gives (0, 0).
void TCustomMemo::SetCaretPos(TPoint value) {
  const Integer lines = FLines->Count();
  value.Y = std::clamp(value.Y, 0, std::max(0, lines - 1));
  const String line = lines > 0 ? FLines->Get(value.Y) : String();
  value.X = std::clamp(value.X, 0, static_cast<Integer>(line.size()));
  while (value.X > 0 && value.X < static_cast<Integer>(line.size()) &&
         IsContinuation(line[static_cast<size_t>(value.X)]))
    --value.X;
  FCaret = value;
  ScrollToCaret();
  Invalidate();
}

// The room for text inside the edge and beside the bar, with one more pixel free at the left. A
// client area of 185 by 89 without a bar gives 3 to 183 across and 2 to 87 down.
TRect TCustomMemo::TextArea() {
  TRect area = GetClientRect();
  InflateRect(&area, -kBorder, -kBorder);
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) area.Right -= kScrollBarWidth;
  area.Left += 1;
  return area;
}

// Also puts the control's font on the canvas, which Paint and MouseDown count on when they draw or
// measure text afterwards. The lower bound of 1 keeps the divisions by this height valid.
Integer TCustomMemo::LineHeight() {
  GetCanvas()->SetFont(FFont);
  return std::max(1, GetCanvas()->TextHeight("Ag"));
}

Integer TCustomMemo::VisibleLines() { return std::max(1, TextArea().Height() / LineHeight()); }

void TCustomMemo::ScrollToCaret() {
  // Measuring lines needs the window's canvas, so without a window the caret moves and FTopLine
  // stays as it is.
  if (!HandleAllocated()) return;
  if (FCaret.Y < FTopLine) FTopLine = FCaret.Y;
  if (FCaret.Y >= FTopLine + VisibleLines()) FTopLine = FCaret.Y - VisibleLines() + 1;
}

void TCustomMemo::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect client = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(FColor);
  canvas->FillRect(client);
  TRect edge = client;
  DrawEdge(canvas->GetHandle(), &edge, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  const TRect area = TextArea();
  const Integer lineHeight = LineHeight();
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
    DrawVerticalScrollBar(canvas, Rect(area.Right, edge.Top, edge.Right, edge.Bottom), FTopLine,
                          VisibleLines(), FLines->Count());
  }
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->GetFont()->SetColor(GetEnabled() ? FFont->GetColor() : clGrayText);
  for (Integer i = FTopLine; i < FLines->Count(); ++i) {
    const Integer top = area.Top + (i - FTopLine) * lineHeight;
    if (top >= area.Bottom) break;
    canvas->TextRect(Rect(area.Left, top, area.Right, std::min(top + lineHeight, area.Bottom)), area.Left,
                     top, FLines->Get(i));
  }
  canvas->GetFont()->SetColor(FFont->GetColor());
  if (!Focused()) return;
  const String line = FLines->Count() > 0 ? FLines->Get(FCaret.Y) : String();
  // The caret's place is the width of the text before it. The cut never splits a character, since
  // SetCaretPos leaves the offset on a boundary.
  const Integer x = area.Left + canvas->TextWidth(line.substr(0, static_cast<size_t>(FCaret.X)));
  const Integer top = area.Top + (FCaret.Y - FTopLine) * lineHeight;
  if (x < area.Right && top >= area.Top && top < area.Bottom) {
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clWindowText);
    canvas->FillRect(Rect(x, top, x + 1, std::min(top + lineHeight, area.Bottom)));
  }
}

void TCustomMemo::Dispatch(TMessage& message) {
  static const MessageEntry<TCustomMemo> kMessages[] = {
      {WM_GETDLGCODE, &TCustomMemo::WMGetDlgCode},
      {CM_TEXTCHANGED, &TCustomMemo::CMTextChanged},
      {WM_SETFOCUS, &TCustomMemo::WMFocusRepaint},
      {WM_KILLFOCUS, &TCustomMemo::WMFocusRepaint},
  };
  if (message.Msg == CM_ENABLEDCHANGED || message.Msg == CM_FONTCHANGED) Invalidate();
  if (!DispatchByTable(kMessages, *this, message)) inherited::Dispatch(message);
}

void TCustomMemo::WMGetDlgCode(TMessage& message) {
  // Enter makes a line; Tab and Escape stay the form's.
  message.Result = message.WParam == VK_RETURN ? DLGC_WANTALLKEYS : 0;
}

// Each change of the lines has already brought Text along (LinesChanged).
void TCustomMemo::Edited() {
  ScrollToCaret();
  Invalidate();
  FOnChange(this);
}

void TCustomMemo::KeyDown(Word& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  // An empty list has no line for Get to return, so it is given an empty one first.
  if (FLines->Count() == 0) FLines->Add("");
  const String line = FLines->Get(FCaret.Y);
  TPoint caret = FCaret;
  switch (key) {
    case VK_LEFT:
      if (caret.X > 0)
        caret.X = PreviousChar(line, caret.X);
      else if (caret.Y > 0)
        caret = Point(static_cast<Integer>(FLines->Get(caret.Y - 1).size()), caret.Y - 1);
      break;
    case VK_RIGHT:
      if (caret.X < static_cast<Integer>(line.size()))
        caret.X = NextChar(line, caret.X);
      else if (caret.Y + 1 < FLines->Count())
        caret = Point(0, caret.Y + 1);
      break;
    case VK_UP:
      // Up and Down may step past the first or last line here; SetCaretPos brings the line back
      // into range and shortens the offset if the new line is shorter.
      caret.Y -= 1;
      break;
    case VK_DOWN:
      caret.Y += 1;
      break;
    case VK_HOME:
      caret.X = 0;
      break;
    case VK_END:
      caret.X = static_cast<Integer>(line.size());
      break;
    case VK_DELETE:
      if (FReadOnly) return;
      if (caret.X < static_cast<Integer>(line.size())) {
        FLines->Put(caret.Y, line.substr(0, static_cast<size_t>(caret.X)) +
                                 line.substr(static_cast<size_t>(NextChar(line, caret.X))));
      } else if (caret.Y + 1 < FLines->Count()) {
        // At the end of a line Delete pulls up the next one. Its text is read first, because after
        // the removal that index no longer means the same line.
        const String joined = line + FLines->Get(caret.Y + 1);
        FLines->Delete(caret.Y + 1);
        FLines->Put(caret.Y, joined);
      }
      key = 0;
      SetCaretPos(caret);
      Edited();
      return;
    default:
      return;
  }
  key = 0;
  SetCaretPos(caret);
}

void TCustomMemo::KeyPress(TKeyChar& key) {
  inherited::KeyPress(key);
  if (FReadOnly || key == 0 || key == '\t' || key == 27) return;
  if (FLines->Count() == 0) FLines->Add("");
  const String line = FLines->Get(FCaret.Y);
  const auto at = static_cast<size_t>(FCaret.X);
  // Each change to the lines runs LinesChanged, which clamps FCaret against text that may be only
  // half changed. The new position is therefore worked out in a copy and set at the end.
  TPoint caret = FCaret;
  if (key == '\r' || key == '\n') {
    // Enter splits the line at the caret: hello with the caret at 2 becomes he and llo, and the
    // caret goes to the start of the second.
    FLines->Put(caret.Y, line.substr(0, at));
    FLines->Insert(caret.Y + 1, line.substr(at));
    caret = Point(0, caret.Y + 1);
  } else if (key == '\b') {
    if (caret.X > 0) {
      const Integer from = PreviousChar(line, caret.X);
      FLines->Put(caret.Y, line.substr(0, static_cast<size_t>(from)) + line.substr(at));
      caret.X = from;
    } else if (caret.Y > 0) {
      // Backspace at the start of a line appends it to the one before. The caret lands at the
      // joint, which is the old length of that earlier line.
      const String previous = FLines->Get(caret.Y - 1);
      FLines->Delete(caret.Y);
      FLines->Put(caret.Y - 1, previous + line);
      caret = Point(static_cast<Integer>(previous.size()), caret.Y - 1);
    } else {
      return;
    }
  } else if (static_cast<char32_t>(key) >= 32) {
    // The limit is compared with the size of Text in bytes, line breaks included, before the new
    // character goes in.
    if (FMaxLength > 0 && static_cast<Integer>(FText.size()) >= FMaxLength) return;
    // One key can become several bytes, so the caret moves on by the encoded size and not by 1.
    const String typed = detail::EncodeUtf8(std::u32string(1, static_cast<char32_t>(key)));
    FLines->Put(caret.Y, line.substr(0, at) + typed + line.substr(at));
    caret.X += static_cast<Integer>(typed.size());
  } else {
    return;
  }
  key = 0;
  FCaret = caret;
  SetCaretPos(caret);
  Edited();
}

void TCustomMemo::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (button == mbLeft && GetEnabled()) {
    if (!Focused() && CanFocus()) SetFocus();
    const TRect area = TextArea();
    const Integer row = FTopLine + (y - area.Top) / LineHeight();
    const Integer lineIndex = std::clamp(row, 0, std::max(0, FLines->Count() - 1));
    const String line = FLines->Count() > 0 ? FLines->Get(lineIndex) : String();
    // The character boundary nearest to the click.
    Integer best = 0;
    for (Integer at = 0; at <= static_cast<Integer>(line.size()); at = NextChar(line, at)) {
      const Integer px = area.Left + GetCanvas()->TextWidth(line.substr(0, static_cast<size_t>(at)));
      if (px <= x) best = at;
      // NextChar does not go past the size, so the loop's own condition stays true at the end of
      // the line; without this break it would not finish.
      if (at == static_cast<Integer>(line.size())) break;
    }
    SetCaretPos(Point(best, lineIndex));
  }
  inherited::MouseDown(button, shift, x, y);
}

}  // namespace vcl
