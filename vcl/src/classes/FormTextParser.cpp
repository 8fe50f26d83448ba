// The text form, read into the form tree. Positions are lines and columns of the text.
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "classes/FormTree.h"
#include "win32/gdi_encoding.h"

namespace vcl::forms {

namespace {

// Turns form text into a FormObject tree by recursive descent with one token of lookahead.
// NextToken skips blanks and leaves the next token's kind, start and value in members; the grammar
// methods test that token, copy what they need and move on. Each grammar method starts on its
// first token and ends with the token after its construct already loaded. Errors raise
// EParserError with a line and column, and no partial tree is returned.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Expects a digit that IsHex accepts. Setting bit 0x20 lowers a letter: 'F' is 0x46, becomes 0x66,
// and 0x66 - 'a' + 10 is 15.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

enum class Tok { End, Symbol, Ident, Integer, Float, String };

const char* TokName(Tok kind) {
  switch (kind) {
    case Tok::End:
      return "end of file";
    case Tok::Symbol:
      return "symbol";
    case Tok::Ident:
      return "identifier";
    case Tok::Integer:
      return "integer";
    case Tok::Float:
      return "float";
    case Tok::String:
      return "string";
  }
  return "token";
}

// A string token: raw bytes of the file and #n codes, kept apart until the whole string (all
// its pieces) is known, because one code above 127 makes the whole string wide.
struct StringPiece {
  bool IsCode;
  std::string Raw;
  char32_t Code;
};

class TextParser {
 public:
  explicit TextParser(const std::string& text) : text_(text) {
    if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) Advance(3);
    utf8_ = IsValidUtf8();
    NextToken();
  }

  FormObject Parse() { return Object(1); }

 private:
  [[noreturn]] void Fail(const String& message, FilePos at) const {
    throw EParserError(message + " (at " + at.Describe() + ")");
  }
  [[noreturn]] void Expected(const String& what) const {
    Fail(what + " expected but " + Describe() + " found", tokPos_);
  }
  String Describe() const {
    if (tok_ == Tok::Symbol) return String("'") + sym_ + "'";
    if (tok_ == Tok::Ident) return "'" + word_ + "'";
    return TokName(tok_);
  }

  bool IsValidUtf8() const {
    if (std::all_of(text_.begin(), text_.end(), [](char c) { return (c & 0x80) == 0; })) return true;
    // DecodeText falls back to Windows-1251 for bytes that are not UTF-8; detect by re-encoding.
    std::u32string decoded = win32::DecodeText(text_.data(), text_.size());
    // Counts the bytes the decoded text would take in UTF-8. A lone byte 0xC0 falls back to one
    // letter, U+0410, which needs 2 bytes where the file has 1, so the sizes differ and the text
    // is taken as Windows-1251.
    size_t expected = 0;
    for (char32_t cp : decoded) expected += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    return expected == text_.size();
  }

  // ---- Tokens ------------------------------------------------------------------------------

  char At(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
  // Keeps line_ and column_ in step with pos_; moving pos_ directly would falsify error positions.
  // Columns count bytes, so a two-byte UTF-8 letter takes two.
  void Advance(size_t count) {
    for (size_t k = 0; k < count && pos_ < text_.size(); ++k) {
      if (text_[pos_] == '\n') {
        ++line_;
        column_ = 1;
      } else {
        ++column_;
      }
      ++pos_;
    }
  }
  FilePos Here() const { return FilePos{line_, column_}; }

  void NextToken() {
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') Advance(1);
    tokPos_ = Here();
    // word_ and pieces_ are emptied here, so a caller that still needs them must take them before
    // the next call. int_, float_ and sym_ keep old values and mean something only under the
    // matching tok_.
    word_.clear();
    pieces_.clear();
    if (pos_ >= text_.size()) {
      tok_ = Tok::End;
      return;
    }
    const char c = text_[pos_];
    if (IsIdentStart(c)) {
      size_t end = pos_;
      while (IsIdentStart(At(end)) || IsDigit(At(end))) ++end;
      word_ = text_.substr(pos_, end - pos_);
      Advance(end - pos_);
      tok_ = Tok::Ident;
    } else if (c == '\'' || c == '#') {
      StringToken();
    } else if (c == '$') {
      HexToken();
    } else if (IsDigit(c) || (c == '-' && IsDigit(At(pos_ + 1)))) {
      NumberToken();
    } else {
      sym_ = c;
      Advance(1);
      tok_ = Tok::Symbol;
    }
  }

  // Gathers adjoining pieces with no blank between them: 'It''s'#13#10 becomes the raw piece It's
  // and the codes 13 and 10. The first character that is neither a quote nor # ends the token.
  void StringToken() {
    tok_ = Tok::String;
    for (;;) {
      if (At(pos_) == '\'') {
        const FilePos start = Here();
        Advance(1);
        std::string raw;
        for (;;) {
          if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') {
            Fail("Unterminated string", start);
          }
          // A doubled quote stands for one: the first is skipped here and the second is added
          // below. A single quote closes the piece.
          if (text_[pos_] == '\'') {
            if (At(pos_ + 1) != '\'') break;
            Advance(1);
          }
          raw.push_back(text_[pos_]);
          Advance(1);
        }
        Advance(1);
        pieces_.push_back({false, std::move(raw), 0});
      } else if (At(pos_) == '#') {
        const FilePos start = Here();
        Advance(1);
        Int64 code = 0;
        if (At(pos_) == '$') {
          Advance(1);
          if (!IsHex(At(pos_))) Fail("Invalid character code", start);
          while (IsHex(At(pos_))) {
            code = code * 16 + HexValue(At(pos_));
            // Tested after every digit, so a long run of digits fails long before code could
            // overflow.
            if (code > 0x10FFFF) Fail("Invalid character code", start);
            Advance(1);
          }
        } else {
          if (!IsDigit(At(pos_))) Fail("Invalid character code", start);
          while (IsDigit(At(pos_))) {
            code = code * 10 + (At(pos_) - '0');
            if (code > 0x10FFFF) Fail("Invalid character code", start);
            Advance(1);
          }
        }
        pieces_.push_back({true, {}, static_cast<char32_t>(code)});
      } else {
        return;
      }
    }
  }

  void HexToken() {
    Advance(1);
    if (!IsHex(At(pos_))) Fail("Invalid integer number: $", tokPos_);
    std::uint64_t value = 0;
    while (IsHex(At(pos_))) {
      // Tested before the multiplication, while the top four bits are still free. Sixteen F digits
      // pass and become -1 as Int64; a seventeenth fails. Leading zeros do not count.
      if (value > (UINT64_MAX >> 4)) Fail("Invalid integer number: hexadecimal value too large", tokPos_);
      value = value * 16 + static_cast<std::uint64_t>(HexValue(At(pos_)));
      Advance(1);
    }
    tok_ = Tok::Integer;
    int_ = static_cast<Int64>(value);  // 64-bit pattern, as the writers read it
  }

  void NumberToken() {
    size_t end = pos_;
    if (At(end) == '-') ++end;
    while (IsDigit(At(end))) ++end;
    bool isFloat = false;
    if (At(end) == '.') {
      isFloat = true;
      ++end;
      while (IsDigit(At(end))) ++end;
    }
    // An e counts as an exponent only when a digit follows, with or without a sign: 1e5 is a
    // float, while 1e gives the integer 1 and then the identifier e.
    if ((At(end) == 'e' || At(end) == 'E') &&
        (IsDigit(At(end + 1)) || ((At(end + 1) == '+' || At(end + 1) == '-') && IsDigit(At(end + 2))))) {
      isFloat = true;
      end += 2;
      while (IsDigit(At(end))) ++end;
    }
    const std::string number = text_.substr(pos_, end - pos_);
    Advance(end - pos_);
    errno = 0;
    char* stop = nullptr;
    if (isFloat) {
      tok_ = Tok::Float;
      float_ = std::strtold(number.c_str(), &stop);
    } else {
      tok_ = Tok::Integer;
      int_ = std::strtoll(number.c_str(), &stop, 10);
    }
    // Catches values out of range, such as 9223372036854775808, which strtoll would clamp to the
    // largest Int64.
    if (errno == ERANGE || stop != number.c_str() + number.size()) {
      Fail("Invalid " + String(isFloat ? "floating point" : "integer") + " number: " + number, tokPos_);
    }
  }

  bool IsSymbol(char c) const { return tok_ == Tok::Symbol && sym_ == c; }
  bool IsWord(const char* w) const { return tok_ == Tok::Ident && SameText(word_, w); }
  void ExpectSymbol(char c) {
    if (!IsSymbol(c)) Expected(String("'") + c + "'");
    NextToken();
  }
  std::string ExpectIdent() {
    if (tok_ != Tok::Ident) Expected("Identifier");
    std::string w = word_;
    if (w.size() > 255) Fail("Identifier longer than 255 characters", tokPos_);
    NextToken();
    return w;
  }
  // Objects, lists and collections share one depth count, checked on entry to each, so the
  // recursion is bounded whichever way they are mixed.
  void Nest(int depth) const {
    if (depth > kMaxNesting) Fail("Nesting deeper than " + IntToStr(kMaxNesting) + " levels", tokPos_);
  }

  // ---- Grammar -----------------------------------------------------------------------------

  FormObject Object(int depth) {
    Nest(depth);
    FormObject object;
    object.Pos = tokPos_;
    if (IsWord("inherited")) {
      object.Flags |= ffInherited;
    } else if (IsWord("inline")) {
      object.Flags |= ffInline;
    } else if (!IsWord("object")) {
      Expected("'object', 'inherited' or 'inline'");
    }
    NextToken();
    // With a colon the first identifier is the name and the second the class; without one it is
    // the class, and Name stays empty. In Edit1: TEdit [2] the number goes to ChildPos and
    // ffChildPos is set.
    std::string first = ExpectIdent();
    if (IsSymbol(':')) {
      NextToken();
      object.Name = std::move(first);
      object.ClassName = ExpectIdent();
      if (IsSymbol('[')) {
        NextToken();
        if (tok_ != Tok::Integer) Expected("Integer");
        object.Flags |= ffChildPos;
        object.ChildPos = int_;
        NextToken();
        ExpectSymbol(']');
      }
    } else {
      object.ClassName = std::move(first);
    }
    // Properties come before children: once a child has begun, anything but another object or end
    // is refused. At the end of the text Property and Object raise, so neither loop can run on.
    while (!IsWord("end") && !IsWord("object") && !IsWord("inherited") && !IsWord("inline")) {
      object.Properties.push_back(Property(depth));
    }
    while (!IsWord("end")) object.Children.push_back(Object(depth + 1));
    NextToken();
    return object;
  }

  FormProperty Property(int depth) {
    FormProperty prop;
    prop.Pos = tokPos_;
    prop.Name = ExpectIdent();
    while (IsSymbol('.')) {
      NextToken();
      prop.Name += "." + ExpectIdent();
    }
    // Each part passed its own limit in ExpectIdent; this one covers the joined name, dots
    // included.
    if (prop.Name.size() > 255) Fail("Property name longer than 255 characters", prop.Pos);
    ExpectSymbol('=');
    prop.Value = Value(depth);
    return prop;
  }

  FormValue Value(int depth) {
    FormValue v;
    v.Pos = tokPos_;
    switch (tok_) {
      case Tok::Integer:
        v = MakeInt(int_);
        v.Pos = tokPos_;
        NextToken();
        return v;
      case Tok::Float:
        v.Type = vaExtended;
        v.Float = float_;
        NextToken();
        return v;
      case Tok::String:
        return StringValue();
      case Tok::Ident: {
        std::string name = ExpectIdent();
        while (IsSymbol('.')) {
          NextToken();
          name += "." + ExpectIdent();
        }
        // Compared as a whole name and without regard to case, so these three words never arrive
        // as vaIdent.
        if (SameText(name, "True")) {
          v.Type = vaTrue;
        } else if (SameText(name, "False")) {
          v.Type = vaFalse;
        } else if (SameText(name, "nil")) {
          v.Type = vaNil;
        } else {
          if (name.size() > 255) Fail("Identifier longer than 255 characters", v.Pos);
          v.Type = vaIdent;
          v.Bytes = std::move(name);
        }
        return v;
      }
      case Tok::Symbol:
        break;
      case Tok::End:
        Expected("Property value");
    }
    if (IsSymbol('[')) {
      NextToken();
      v.Type = vaSet;
      if (!IsSymbol(']')) {
        for (;;) {
          v.Names.push_back(ExpectIdent());
          if (!IsSymbol(',')) break;
          NextToken();
        }
      }
      ExpectSymbol(']');
    } else if (IsSymbol('(')) {
      Nest(depth + 1);
      NextToken();
      // Items follow one another without separators, and each is a full value that may be a list
      // again.
      v.Type = vaList;
      while (!IsSymbol(')')) v.Items.push_back(Value(depth + 1));
      NextToken();
    } else if (IsSymbol('<')) {
      Nest(depth + 1);
      NextToken();
      v.Type = vaCollection;
      while (!IsSymbol('>')) v.Collection.push_back(Item(depth + 1));
      NextToken();
    } else if (IsSymbol('{')) {
      v.Type = vaBinary;
      // The { must still be the current token here: BinaryData goes on from pos_, just behind it,
      // and a NextToken call in between would swallow the first digits.
      v.Bytes = BinaryData();
    } else {
      Fail("Invalid property value", tokPos_);
    }
    return v;
  }

  FormCollectionItem Item(int depth) {
    FormCollectionItem item;
    if (!IsWord("item")) Expected("'item'");
    NextToken();
    if (IsSymbol('[')) {
      NextToken();
      if (tok_ != Tok::Integer) Expected("Integer");
      item.HasIndex = true;
      item.Index = MakeInt(int_);
      NextToken();
      ExpectSymbol(']');
    }
    while (!IsWord("end")) item.Properties.push_back(Property(depth));
    NextToken();
    return item;
  }

  // Reads the hex digits straight from the text: `{` has just been taken as a symbol.
  std::string BinaryData() {
    std::string bytes;
    for (;;) {
      while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') Advance(1);
      if (At(pos_) == '}') break;
      const FilePos at = Here();
      // The two digits of a byte must adjoin, while blanks and line breaks may separate bytes: 0A
      // FF gives 10 and 255, 0 A fails. At the end of the text the test fails too, which reports a
      // missing brace.
      if (!IsHex(At(pos_)) || !IsHex(At(pos_ + 1))) Fail("Invalid binary data: hex digit pair expected", at);
      bytes.push_back(static_cast<char>(HexValue(At(pos_)) * 16 + HexValue(At(pos_ + 1))));
      Advance(2);
    }
    Advance(1);
    NextToken();
    return bytes;
  }

  FormValue StringValue() {
    FormValue v;
    v.Pos = tokPos_;
    // Taken before NextToken clears pieces_. A + then joins further strings, which may stand on
    // later lines.
    std::vector<StringPiece> pieces = std::move(pieces_);
    NextToken();
    while (IsSymbol('+')) {
      NextToken();
      if (tok_ != Tok::String) Expected("String");
      for (StringPiece& p : pieces_) pieces.push_back(std::move(p));
      NextToken();
    }
    bool wide = false;
    // 'abc'#9 stays a string of four bytes, while 'abc'#1040 turns into four UTF-16 units. Raw
    // bytes above 127 do not widen a string by themselves.
    for (const StringPiece& p : pieces) wide = wide || (p.IsCode && p.Code > 127);
    if (!wide) {
      for (const StringPiece& p : pieces) {
        if (p.IsCode)
          v.Bytes.push_back(static_cast<char>(p.Code));
        else
          v.Bytes += p.Raw;
      }
      v.Type = v.Bytes.size() <= 255 ? vaString : vaLString;
      return v;
    }
    v.Type = vaWString;
    for (const StringPiece& p : pieces) {
      if (!p.IsCode) {
        // Raw bytes: UTF-8 in a UTF-8 file, Windows-1251 in an old ANSI file.
        v.Wide += utf8_ ? Utf8ToUtf16(p.Raw) : Cp1251ToUtf16(p.Raw);
      } else if (p.Code >= 0x10000) {
        // Splits a code into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving 0xD83D and
        // 0xDE00. Codes below 0x10000 pass unchanged, so a pair written as two codes also joins
        // up.
        const char32_t cp = p.Code - 0x10000;
        v.Wide.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        v.Wide.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        v.Wide.push_back(static_cast<char16_t>(p.Code));
      }
    }
    return v;
  }

  static std::u16string Cp1251ToUtf16(const std::string& raw) {
    std::u16string out;
    for (char c : raw) {
      // DecodeText of one byte above 127 is never valid UTF-8, so it decodes as Windows-1251.
      const std::u32string cp = win32::DecodeText(&c, 1);
      out.push_back(cp.empty() ? u'\uFFFD' : static_cast<char16_t>(cp[0]));
    }
    return out;
  }

  // Only a reference: the text must outlive the parser. The tree holds copies, so it does not
  // depend on the text.
  const std::string& text_;
  size_t pos_ = 0;
  Int64 line_ = 1;
  Int64 column_ = 1;
  bool utf8_ = true;

  Tok tok_ = Tok::End;
  FilePos tokPos_;
  char sym_ = 0;
  std::string word_;
  Int64 int_ = 0;
  long double float_ = 0;
  std::vector<StringPiece> pieces_;
};

}  // namespace

FormObject ParseText(const std::string& text) { return TextParser(text).Parse(); }

}  // namespace vcl::forms
