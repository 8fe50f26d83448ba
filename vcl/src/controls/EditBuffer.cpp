// The edit box's text model: caret and selection movement and the editing operations.
#include "controls/EditBuffer.h"

#include <algorithm>

#include "win32/gdi_encoding.h"

namespace vcl::detail {

std::u32string DecodeUtf8(const String& text) { return win32::DecodeText(text.data(), text.size()); }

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
  text_ = std::move(text);
  caret_ = anchor_ = 0;
}

void TEditBuffer::Select(std::size_t start, std::size_t length) {
  anchor_ = std::min(start, text_.size());
  caret_ = anchor_ + std::min(length, text_.size() - anchor_);
}

void TEditBuffer::MoveTo(std::size_t pos, bool extend) {
  caret_ = std::min(pos, text_.size());
  if (!extend) anchor_ = caret_;
}

void TEditBuffer::Left(bool extend) {
  if (!extend && SelLength() > 0) {
    MoveTo(SelStart(), false);
  } else {
    MoveTo(caret_ > 0 ? caret_ - 1 : 0, extend);
  }
}

void TEditBuffer::Right(bool extend) {
  if (!extend && SelLength() > 0) {
    MoveTo(SelStart() + SelLength(), false);
  } else {
    MoveTo(caret_ + 1, extend);
  }
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }

}  // namespace

void TEditBuffer::WordRight(bool extend) {
  std::size_t pos = caret_;
  while (pos < text_.size() && !IsSpace(text_[pos])) ++pos;
  while (pos < text_.size() && IsSpace(text_[pos])) ++pos;
  MoveTo(pos, extend);
}

void TEditBuffer::WordLeft(bool extend) {
  std::size_t pos = caret_;
  while (pos > 0 && IsSpace(text_[pos - 1])) --pos;
  while (pos > 0 && !IsSpace(text_[pos - 1])) --pos;
  MoveTo(pos, extend);
}

bool TEditBuffer::DeleteSelection() {
  if (SelLength() == 0) return false;
  const std::size_t start = SelStart();
  text_.erase(start, SelLength());
  caret_ = anchor_ = start;
  return true;
}

bool TEditBuffer::Insert(std::u32string_view s, std::size_t maxLength) {
  const std::size_t kept = text_.size() - SelLength();
  if (maxLength > 0) {
    const std::size_t room = maxLength > kept ? maxLength - kept : 0;
    s = s.substr(0, room);
  }
  if (s.empty()) return DeleteSelection();
  DeleteSelection();
  text_.insert(caret_, s);
  caret_ += s.size();
  anchor_ = caret_;
  return true;
}

bool TEditBuffer::Backspace() {
  if (DeleteSelection()) return true;
  if (caret_ == 0) return false;
  text_.erase(--caret_, 1);
  anchor_ = caret_;
  return true;
}

bool TEditBuffer::Delete() {
  if (DeleteSelection()) return true;
  if (caret_ >= text_.size()) return false;
  text_.erase(caret_, 1);
  return true;
}

}  // namespace vcl::detail
