// The text, caret and selection of an edit box, without any drawing: positions count Unicode
// code points, the anchor is the fixed end of the selection and the caret the moving one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vcl/System.h"

namespace vcl::detail {

std::u32string DecodeUtf8(const String& text);  // bytes that are not UTF-8 read as Windows-1251
String EncodeUtf8(std::u32string_view text);

class TEditBuffer {
 public:
  const std::u32string& Text() const { return FText; }
  void SetText(std::u32string text);  // caret at the start, nothing selected
  std::size_t Caret() const { return FCaret; }
  std::size_t SelStart() const { return FCaret < FAnchor ? FCaret : FAnchor; }
  std::size_t SelLength() const { return FCaret < FAnchor ? FAnchor - FCaret : FCaret - FAnchor; }
  std::u32string Selected() const { return FText.substr(SelStart(), SelLength()); }

  // Selects `length` code points from `start` (both clamped to the text), caret at the end.
  void Select(std::size_t start, std::size_t length);
  // Moves the caret; `extend` keeps the anchor (Shift held), else the selection collapses.
  void MoveTo(std::size_t pos, bool extend);
  // Left and Right without `extend` first collapse a selection to its near end.
  void Left(bool extend);
  void Right(bool extend);
  // To the start of the next word, or of this word (the previous one at its start); words are
  // runs of characters other than spaces.
  void WordRight(bool extend);
  void WordLeft(bool extend);
  void Home(bool extend) { MoveTo(0, extend); }
  void End(bool extend) { MoveTo(FText.size(), extend); }

  // Editing; each returns whether the text changed. Insert replaces the selection and, with
  // `maxLength` > 0, keeps only as much of `s` as fits.
  bool Insert(std::u32string_view s, std::size_t maxLength = 0);
  bool Backspace();  // the selection, else the code point before the caret
  bool Delete();     // the selection, else the code point after the caret
  bool DeleteSelection();

 private:
  std::u32string FText;
  std::size_t FCaret = 0;
  std::size_t FAnchor = 0;
};

}  // namespace vcl::detail
