// The edit box's text model: caret and selection movement and the editing operations.
#include "controls/EditBuffer.h"

#include <algorithm>

#include "text/TextEncoding.h"

namespace vcl::detail {

// Converts between UTF-8 and code points, and edits text held as one array element per code point.
// The movement methods work out a target index and hand it to MoveTo, which clamps it to the text
// and, unless extending, pulls the anchor along. The editing methods try DeleteSelection first,
// which leaves caret and anchor on the same index, and only then change text at the caret. Both
// indexes stay within 0 to FText.size(), which the erase and insert calls rely on.
std::u32string DecodeUtf8(const String& text) { return text::DecodeText(text.data(), text.size()); }

String EncodeUtf8(std::u32string_view text) {
  String out;
  for (char32_t cp : text) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;  // not a character
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

void TEditBuffer::SetText(std::u32string text) {
  FText = std::move(text);
  FCaret = FAnchor = 0;
}

void TEditBuffer::Select(std::size_t start, std::size_t length) {
  FAnchor = std::min(start, FText.size());
  FCaret = FAnchor + std::min(length, FText.size() - FAnchor);
}

void TEditBuffer::MoveTo(std::size_t pos, bool extend) {
  FCaret = std::min(pos, FText.size());
  if (!extend) FAnchor = FCaret;
}

void TEditBuffer::Left(bool extend) {
  if (!extend && SelLength() > 0) {
    MoveTo(SelStart(), false);
  } else {
    MoveTo(FCaret > 0 ? FCaret - 1 : 0, extend);
  }
}

void TEditBuffer::Right(bool extend) {
  if (!extend && SelLength() > 0) {
    MoveTo(SelStart() + SelLength(), false);
  } else {
    // At the end of the text MoveTo clamps the extra step. Left has to test for zero itself,
    // because the unsigned index would wrap round.
    MoveTo(FCaret + 1, extend);
  }
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }

}  // namespace

void TEditBuffer::WordRight(bool extend) {
  std::size_t pos = FCaret;
  while (pos < FText.size() && !IsSpace(FText[pos])) ++pos;
  while (pos < FText.size() && IsSpace(FText[pos])) ++pos;
  MoveTo(pos, extend);
}

void TEditBuffer::WordLeft(bool extend) {
  // Both loops look at the character before pos. In "ab cd" the caret goes from 5 to 3, and from 3
  // over the space to 0.
  std::size_t pos = FCaret;
  while (pos > 0 && IsSpace(FText[pos - 1])) --pos;
  while (pos > 0 && !IsSpace(FText[pos - 1])) --pos;
  MoveTo(pos, extend);
}

bool TEditBuffer::DeleteSelection() {
  if (SelLength() == 0) return false;
  const std::size_t start = SelStart();
  FText.erase(start, SelLength());
  FCaret = FAnchor = start;
  return true;
}

bool TEditBuffer::Insert(std::u32string_view s, std::size_t maxLength) {
  // The limit applies to the text left once the selection is gone: with 10 characters, 3 selected
  // and a limit of 8, kept is 7 and one character fits.
  const std::size_t kept = FText.size() - SelLength();
  if (maxLength > 0) {
    const std::size_t room = maxLength > kept ? maxLength - kept : 0;
    s = s.substr(0, room);
  }
  // Even when nothing fits, the selection is removed, and the result tells whether that changed
  // the text.
  if (s.empty()) return DeleteSelection();
  DeleteSelection();
  FText.insert(FCaret, s);
  FCaret += s.size();
  FAnchor = FCaret;
  return true;
}

bool TEditBuffer::Backspace() {
  if (DeleteSelection()) return true;
  if (FCaret == 0) return false;
  FText.erase(--FCaret, 1);
  FAnchor = FCaret;
  return true;
}

bool TEditBuffer::Delete() {
  if (DeleteSelection()) return true;
  if (FCaret >= FText.size()) return false;
  FText.erase(FCaret, 1);
  return true;
}

}  // namespace vcl::detail
