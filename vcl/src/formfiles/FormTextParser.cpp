// The text form, read into the form tree. Positions are lines and columns of the text.
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "formfiles/FormSink.h"
#include "text/TextEncoding.h"

namespace vcl::formfiles {

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Needs a character that passed IsHex. Setting bit 0x20 turns a capital into its small letter: 'B'
// becomes 'b', which gives 11.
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

// A recursive descent parser with one token of lookahead: FTok and its companions describe the
// current token, and FPos already stands behind it. Each grammar method starts on its first token
// and returns with the token after its last one loaded. The text is held by reference and must
// outlive the parser.
class TextParser {
 public:
  // With a sink, the objects' pieces go to it and the tree stays empty.
  TextParser(const std::string& text, FormSink* sink) : FText(text), FSink(sink) {
    if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0) Advance(3);
    // The root's span starts after the byte order mark, which therefore stays outside the tree.
    FCursor = FPos;
    FUtf8 = IsValidUtf8();
    NextToken();
  }

  FormObject Parse() {
    FormObject root;
    Object(1, root);
    return root;
  }
  // Only blanks may follow the root's "end".
  void ExpectEnd() const {
    // Blanks here are all bytes up to the space character, since NextToken skips those before it
    // reports the end.
    if (FTok != Tok::End) Fail("Data after the end of the form: a form file holds one root object", FTokPos);
  }
  size_t Cursor() const { return FCursor; }

 private:
  [[noreturn]] void Fail(const String& message, FilePos at) const {
    throw EParserError(message + " (at " + at.Describe() + ")");
  }
  [[noreturn]] void Expected(const String& what) const {
    Fail(what + " expected but " + Describe() + " found", FTokPos);
  }
  String Describe() const {
    if (FTok == Tok::Symbol) return String("'") + FSym + "'";
    if (FTok == Tok::Ident) return "'" + FWord + "'";
    return TokName(FTok);
  }

  bool IsValidUtf8() const {
    if (std::all_of(FText.begin(), FText.end(), [](char c) { return (c & 0x80) == 0; })) return true;
    // DecodeText falls back to Windows-1251 for bytes that are not UTF-8; detect by re-encoding.
    std::u32string decoded = text::DecodeText(FText.data(), FText.size());
    size_t expected = 0;
    // Adds up the bytes each character would take in UTF-8. A lone Windows-1251 byte 0xCF decodes
    // to U+041F, which needs two bytes, so 2 against a size of 1 shows that the text was not
    // UTF-8.
    for (char32_t cp : decoded) expected += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    return expected == FText.size();
  }

  // ---- Tokens ------------------------------------------------------------------------------

  char At(size_t i) const { return i < FText.size() ? FText[i] : '\0'; }
  // The only place that moves FPos, which keeps line and column in step with it. Columns count
  // bytes, and the move stops at the end of the text.
  void Advance(size_t count) {
    for (size_t k = 0; k < count && FPos < FText.size(); ++k) {
      if (FText[FPos] == '\n') {
        ++FLine;
        FColumn = 1;
      } else {
        ++FColumn;
      }
      ++FPos;
    }
  }
  FilePos Here() const { return FilePos{FLine, FColumn}; }

  // Ends the element whose last token was just taken: its span takes the blanks after it up to
  // and including the line break, when the line has nothing else on it.
  size_t ElementEnd() {
    // NextToken has already run past the element, so its end is taken from FTokenEnd, not FPos. In
    // "Left = 8", CR, LF the 8 ends at offset 8 and the cursor becomes 10, so the next element's
    // span begins with its own indentation. With something else on the line the span ends right at
    // 8. Either way neighbouring spans touch, and copying them in turn loses no byte.
    size_t end = FTokenEnd;
    while (end < FText.size() && (FText[end] == ' ' || FText[end] == '\t' || FText[end] == '\r')) ++end;
    FCursor = end < FText.size() && FText[end] == '\n' ? end + 1 : FTokenEnd;
    return FCursor;
  }

  void NextToken() {
    // Recorded before the blanks are skipped: this is the end of the previous token, which
    // ElementEnd needs.
    FTokenEnd = FPos;
    while (FPos < FText.size() && static_cast<unsigned char>(FText[FPos]) <= ' ') Advance(1);
    FTokPos = Here();
    FWord.clear();
    FPieces.clear();
    if (FPos >= FText.size()) {
      FTok = Tok::End;
      return;
    }
    const char c = FText[FPos];
    if (IsIdentStart(c)) {
      size_t end = FPos;
      while (IsIdentStart(At(end)) || IsDigit(At(end))) ++end;
      FWord = FText.substr(FPos, end - FPos);
      Advance(end - FPos);
      FTok = Tok::Ident;
    } else if (c == '\'' || c == '#') {
      StringToken();
    } else if (c == '$') {
      HexToken();
    } else if (IsDigit(c) || (c == '-' && IsDigit(At(FPos + 1)))) {
      // A minus belongs to the number only when a digit follows directly; otherwise it becomes a
      // symbol.
      NumberToken();
    } else {
      // Any other byte becomes a symbol of its own, and the grammar decides whether it fits.
      FSym = c;
      Advance(1);
      FTok = Tok::Symbol;
    }
  }

  // Quoted parts and codes that touch form one token: 'It''s'#13#10'x' gives the pieces It's, 13,
  // 10 and x. A blank ends the token, and a further string must then be joined with a plus sign.
  void StringToken() {
    FTok = Tok::String;
    for (;;) {
      if (At(FPos) == '\'') {
        const FilePos start = Here();
        Advance(1);
        std::string raw;
        for (;;) {
          if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r') {
            Fail("Unterminated string", start);
          }
          if (FText[FPos] == '\'') {
            // A quote not followed by another one closes the part. Of a doubled quote the first is
            // stepped over and the second is stored below.
            if (At(FPos + 1) != '\'') break;
            Advance(1);
          }
          raw.push_back(FText[FPos]);
          Advance(1);
        }
        Advance(1);
        FPieces.push_back({false, std::move(raw), 0});
      } else if (At(FPos) == '#') {
        const FilePos start = Here();
        Advance(1);
        Int64 code = 0;
        if (At(FPos) == '$') {
          Advance(1);
          if (!IsHex(At(FPos))) Fail("Invalid character code", start);
          while (IsHex(At(FPos))) {
            code = code * 16 + HexValue(At(FPos));
            // Tested after each digit, so the number stays small however many digits follow and
            // cannot overflow.
            if (code > 0x10FFFF) Fail("Invalid character code", start);
            Advance(1);
          }
        } else {
          if (!IsDigit(At(FPos))) Fail("Invalid character code", start);
          while (IsDigit(At(FPos))) {
            code = code * 10 + (At(FPos) - '0');
            if (code > 0x10FFFF) Fail("Invalid character code", start);
            Advance(1);
          }
        }
        FPieces.push_back({true, {}, static_cast<char32_t>(code)});
      } else {
        return;
      }
    }
  }

  void HexToken() {
    Advance(1);
    if (!IsHex(At(FPos))) Fail("Invalid integer number: $", FTokPos);
    std::uint64_t value = 0;
    while (IsHex(At(FPos))) {
      // The top four bits must be clear before the next digit shifts in. Fifteen F digits equal
      // the limit exactly and pass, so $FFFFFFFFFFFFFFFF is accepted and becomes -1; one more
      // digit fails.
      if (value > (UINT64_MAX >> 4)) Fail("Invalid integer number: hexadecimal value too large", FTokPos);
      value = value * 16 + static_cast<std::uint64_t>(HexValue(At(FPos)));
      Advance(1);
    }
    FTok = Tok::Integer;
    FInt = static_cast<Int64>(value);  // 64-bit pattern, as the writers read it
  }

  void NumberToken() {
    size_t end = FPos;
    if (At(end) == '-') ++end;
    while (IsDigit(At(end))) ++end;
    bool isFloat = false;
    if (At(end) == '.') {
      isFloat = true;
      ++end;
      while (IsDigit(At(end))) ++end;
    }
    // An exponent counts only with a digit after the letter or its sign. Thus "1e5" is a float,
    // while "1end" is the integer 1 followed by the word `end`.
    if ((At(end) == 'e' || At(end) == 'E') &&
        (IsDigit(At(end + 1)) || ((At(end + 1) == '+' || At(end + 1) == '-') && IsDigit(At(end + 2))))) {
      isFloat = true;
      // Steps over the letter and the sign or first digit; the loop takes the rest.
      end += 2;
      while (IsDigit(At(end))) ++end;
    }
    const std::string number = FText.substr(FPos, end - FPos);
    Advance(end - FPos);
    // The conversion functions set errno on failure but do not clear it on success, so an old
    // value would look like a range error.
    errno = 0;
    char* stop = nullptr;
    if (isFloat) {
      FTok = Tok::Float;
      FFloat = std::strtold(number.c_str(), &stop);
    } else {
      FTok = Tok::Integer;
      FInt = std::strtoll(number.c_str(), &stop, 10);
    }
    // The conversion must use up the whole token; stopping early is an error rather than a
    // shortened number. Decimal integers must fit a signed 64-bit value, so 9223372036854775808 is
    // refused.
    if (errno == ERANGE || stop != number.c_str() + number.size()) {
      Fail("Invalid " + String(isFloat ? "floating point" : "integer") + " number: " + number, FTokPos);
    }
  }

  bool IsSymbol(char c) const { return FTok == Tok::Symbol && FSym == c; }
  // Keywords are ordinary identifiers compared without regard to case; their meaning depends on
  // where the grammar asks for them.
  bool IsWord(const char* w) const { return FTok == Tok::Ident && SameText(FWord, w); }
  void ExpectSymbol(char c) {
    if (!IsSymbol(c)) Expected(String("'") + c + "'");
    NextToken();
  }
  std::string ExpectIdent() {
    if (FTok != Tok::Ident) Expected("Identifier");
    // Copied first, because NextToken clears FWord.
    std::string w = FWord;
    if (w.size() > 255) Fail("Identifier longer than 255 characters", FTokPos);
    NextToken();
    return w;
  }
  // Objects, lists and collections share one depth, as each level is a further recursive call. The
  // check comes before descending, so a deeply nested file ends in an error instead of exhausting
  // the stack.
  void Nest(int depth) const {
    if (depth > kMaxNesting) Fail("Nesting deeper than " + IntToStr(kMaxNesting) + " levels", FTokPos);
  }

  // ---- Grammar -----------------------------------------------------------------------------

  // Objects and properties are parsed in place, into the element their parent's vector has
  // just made for them: a form's tree is large, and moving each element into place costs as
  // much as building it. A failure abandons the whole tree, so a half-read element never shows.
  void Object(int depth, FormObject& object) {
    Nest(depth);
    object.Pos = FTokPos;
    // Pos is where the first word stands, for messages; Begin is the end of the previous element
    // and so includes the indentation.
    object.Begin = FCursor;
    if (IsWord("inherited")) {
      object.Flags |= ffInherited;
    } else if (IsWord("inline")) {
      object.Flags |= ffInline;
    } else if (!IsWord("object")) {
      Expected("'object', 'inherited' or 'inline'");
    }
    NextToken();
    // The first identifier is the name only if a colon follows: `object Button1: TButton` has
    // both, `object TDeckPage` is an unnamed object of that class.
    std::string first = ExpectIdent();
    if (IsSymbol(':')) {
      NextToken();
      object.Name = std::move(first);
      object.ClassName = ExpectIdent();
      if (IsSymbol('[')) {
        NextToken();
        if (FTok != Tok::Integer) Expected("Integer");
        // The flag records that a position was given, so [0] differs from none at all.
        object.Flags |= ffChildPos;
        object.ChildPos = FInt;
        NextToken();
        ExpectSymbol(']');
      }
    } else {
      object.ClassName = std::move(first);
    }
    object.HeaderEnd = ElementEnd();
    if (FSink) FSink->Header(object, depth);
    // Properties come before children. The four words end the list, so none of them can begin a
    // property name. At the end of the file the loop goes on into Property, which fails on the
    // missing identifier.
    while (!IsWord("end") && !IsWord("object") && !IsWord("inherited") && !IsWord("inline")) {
      // With a sink one property object serves the whole parse; Property sets its name, value,
      // position and span anew each time.
      FormProperty& prop = FSink ? FProperty : object.Properties.emplace_back();
      Property(depth, prop);
      if (FSink) FSink->Property(prop, depth);
    }
    object.PropsEnd = FCursor;
    if (FSink) FSink->PropertiesEnd(depth);
    // Once a child has been read only further children or `end` may follow; a property here fails
    // in Object.
    while (!IsWord("end")) {
      if (!FSink) {
        Object(depth + 1, object.Children.emplace_back());
        continue;
      }
      // Only a temporary: its pieces have gone to the sink by the time it is dropped.
      FormObject child;
      Object(depth + 1, child);
    }
    // Taken before NextToken passes `end`, so that this last span covers the word, its indentation
    // and its line break.
    object.EndBegin = FCursor;
    NextToken();
    object.End = ElementEnd();
    if (FSink) FSink->End(depth);
  }

  void Property(int depth, FormProperty& prop) {
    prop.Pos = FTokPos;
    prop.Begin = FCursor;
    prop.Name = ExpectIdent();
    // Font.Name is kept as one dotted name. Blanks around the dot are dropped from it, and the
    // length limit below applies to the joined name.
    while (IsSymbol('.')) {
      NextToken();
      prop.Name += "." + ExpectIdent();
    }
    if (prop.Name.size() > 255) Fail("Property name longer than 255 characters", prop.Pos);
    ExpectSymbol('=');
    prop.Value = Value(depth);
    // Works because Value has already loaded the token after the value. For a property inside a
    // collection item this moves the cursor too, but the enclosing property has stored its Begin
    // by then and sets its own End later.
    prop.End = ElementEnd();
  }

  // Used recursively for list items, and through Item and Property for collections. An unclosed
  // list or collection fails at the end of the file, when the next element is missing.
  FormValue Value(int depth) {
    FormValue v;
    v.Pos = FTokPos;
    switch (FTok) {
      case Tok::Integer:
        v = MakeInt(FInt);
        // MakeInt replaced the whole value, so the position has to be set again.
        v.Pos = FTokPos;
        NextToken();
        return v;
      case Tok::Float:
        v.Type = vaExtended;
        v.Float = FFloat;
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
        // These three words are values of their own in any case; other identifiers, dotted ones
        // included, keep their spelling.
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
      // An empty set is allowed, but after a comma another name must follow.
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
      // Items stand side by side without separators, as in (1 2 'a'); a comma would be an invalid
      // value.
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
      // Called with `{` still the current token. Calling NextToken first would read the hex digits
      // as numbers and words.
      v.Bytes = BinaryData();
    } else {
      Fail("Invalid property value", FTokPos);
    }
    return v;
  }

  FormCollectionItem Item(int depth) {
    FormCollectionItem item;
    if (!IsWord("item")) Expected("'item'");
    NextToken();
    if (IsSymbol('[')) {
      NextToken();
      if (FTok != Tok::Integer) Expected("Integer");
      // Kept apart from the index itself, so an item without brackets differs from item [0].
      item.HasIndex = true;
      item.Index = MakeInt(FInt);
      NextToken();
      ExpectSymbol(']');
    }
    while (!IsWord("end")) Property(depth, item.Properties.emplace_back());
    NextToken();
    return item;
  }

  // Reads the hex digits straight from the text: `{` has just been taken as a symbol.
  std::string BinaryData() {
    std::string bytes;
    for (;;) {
      while (FPos < FText.size() && static_cast<unsigned char>(FText[FPos]) <= ' ') Advance(1);
      if (At(FPos) == '}') break;
      const FilePos at = Here();
      // Blanks may separate pairs but not split one: "0A 1F" gives the bytes 10 and 31. Past the
      // end At returns a zero character, which is no hex digit, so data without its closing brace
      // fails here too.
      if (!IsHex(At(FPos)) || !IsHex(At(FPos + 1))) Fail("Invalid binary data: hex digit pair expected", at);
      bytes.push_back(static_cast<char>(HexValue(At(FPos)) * 16 + HexValue(At(FPos + 1))));
      Advance(2);
    }
    Advance(1);
    // Loads the token after the brace, which also sets FTokenEnd just behind it for the property's
    // span.
    NextToken();
    return bytes;
  }

  FormValue StringValue() {
    FormValue v;
    v.Pos = FTokPos;
    // Taken over before NextToken clears FPieces. The pieces of strings joined by a plus sign are
    // added to the same list.
    std::vector<StringPiece> pieces = std::move(FPieces);
    NextToken();
    while (IsSymbol('+')) {
      NextToken();
      if (FTok != Tok::String) Expected("String");
      for (StringPiece& p : FPieces) pieces.push_back(std::move(p));
      NextToken();
    }
    bool wide = false;
    for (const StringPiece& p : pieces) wide = wide || (p.IsCode && p.Code > 127);
    // Without a code above 127 the string stays a byte string: quoted bytes go in just as the file
    // has them, whatever its encoding.
    if (!wide) {
      for (const StringPiece& p : pieces) {
        if (p.IsCode)
          v.Bytes.push_back(static_cast<char>(p.Code));
        else
          v.Bytes += p.Raw;
      }
      // 255 bytes still make a vaString, 256 a vaLString.
      v.Type = v.Bytes.size() <= 255 ? vaString : vaLString;
      return v;
    }
    v.Type = vaWString;
    for (const StringPiece& p : pieces) {
      if (!p.IsCode) {
        // Raw bytes: UTF-8 in a UTF-8 file, Windows-1251 in an old ANSI file.
        v.Wide += FUtf8 ? Utf8ToUtf16(p.Raw) : Cp1251ToUtf16(p.Raw);
      } else if (p.Code >= 0x10000) {
        // Beyond 16 bits a code becomes a surrogate pair: 0x1F600 leaves 0xF600, whose upper part
        // 0x3D gives 0xD83D and lower part 0x200 gives 0xDE00.
        const char32_t cp = p.Code - 0x10000;
        v.Wide.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        v.Wide.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        // Codes that already are surrogates pass through singly, so #55357#56832 yields the same
        // two units as #$1F600.
        v.Wide.push_back(static_cast<char16_t>(p.Code));
      }
    }
    return v;
  }

  static std::u16string Cp1251ToUtf16(const std::string& raw) {
    std::u16string out;
    for (char c : raw) {
      // DecodeText of one byte above 127 is never valid UTF-8, so it decodes as Windows-1251.
      const std::u32string cp = text::DecodeText(&c, 1);
      out.push_back(cp.empty() ? u'\uFFFD' : static_cast<char16_t>(cp[0]));
    }
    return out;
  }

  const std::string& FText;
  size_t FPos = 0;
  size_t FTokenEnd = 0;  // where the token taken last ends
  size_t FCursor = 0;    // where the next element's span begins
  Int64 FLine = 1;
  Int64 FColumn = 1;
  bool FUtf8 = true;

  Tok FTok = Tok::End;
  FilePos FTokPos;
  char FSym = 0;
  std::string FWord;
  Int64 FInt = 0;
  long double FFloat = 0;
  std::vector<StringPiece> FPieces;

  FormSink* FSink = nullptr;
  FormProperty FProperty;  // with a sink: the property being read, its buffers kept for the next
};

}  // namespace

FormObject ParseText(const std::string& text) {
  size_t end = 0;
  return ParseTextAt(text, end);
}

FormObject ParseTextAt(const std::string& text, size_t& end) {
  TextParser parser(text, nullptr);
  FormObject root = parser.Parse();
  parser.ExpectEnd();
  // Set only when the whole text was accepted; it is the offset behind the root's `end` and its
  // line break.
  end = parser.Cursor();
  return root;
}

void ParseTextInto(const std::string& text, FormSink& sink) {
  TextParser parser(text, &sink);
  // The returned root holds only its header, as everything has gone to the sink. Data after the
  // root is detected below, when the sink has already received the last End.
  parser.Parse();
  parser.ExpectEnd();
}

}  // namespace vcl::formfiles
