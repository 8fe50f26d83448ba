// The form tree printed as text with the ecosystem's layout: two spaces per level, printable
// ASCII in quotes and everything else as #n, long strings in pieces of 64 characters, binary
// data as lines of 64 hex digits.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "formfiles/FormSink.h"

namespace vcl::formfiles {

namespace {

constexpr size_t kPieceLength = 64;
constexpr size_t kHexPerLine = 64;

class TextWriter {
 public:
  explicit TextWriter(std::string& out) : FOut(out) {}

  void Object(const FormObject& object, int indent) {
    Header(object, indent);
    for (const FormProperty& prop : object.Properties) Property(prop, indent + 2);
    for (const FormObject& child : object.Children) Object(child, indent + 2);
    End(indent);
  }

  void Header(const FormObject& object, int indent) {
    Indent(indent);
    FOut += (object.Flags & ffInherited) ? "inherited " : (object.Flags & ffInline) ? "inline " : "object ";
    if (!object.Name.empty()) {
      FOut += object.Name;
      FOut += ": ";
    }
    FOut += object.ClassName;
    if (object.Flags & ffChildPos) FOut += " [" + IntToStr(object.ChildPos) + "]";
    FOut += '\n';
  }

  void End(int indent) {
    Indent(indent);
    FOut += "end\n";
  }

  void Property(const FormProperty& prop, int indent) {
    Indent(indent);
    FOut += prop.Name;
    FOut += " = ";
    Value(prop.Value, indent);
    FOut += '\n';
  }

 private:
  void Indent(int n) { FOut.append(static_cast<size_t>(n), ' '); }

  // Writes the value after "Name = " (or at the start of a list item line); `indent` is the
  // indentation of that line.
  void Value(const FormValue& v, int indent) {
    switch (v.Type) {
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        FOut += IntToStr(v.Int);
        break;
      case vaCurrency:
        Float(static_cast<long double>(v.Int) / 10000);
        break;
      case vaExtended:
      case vaSingle:
      case vaDouble:
      case vaDate:
        Float(v.Float);
        break;
      case vaIdent:
        FOut += v.Bytes;
        break;
      case vaFalse:
        FOut += "False";
        break;
      case vaTrue:
        FOut += "True";
        break;
      case vaNil:
        FOut += "nil";
        break;
      case vaString:
      case vaLString:
      case vaUTF8String:
        // ASCII bytes are their own UTF-16 units: most strings of a form need no conversion.
        if (IsAscii(v.Bytes))
          String16(std::string_view(v.Bytes), indent);
        else
          String16(std::u16string_view(Utf8ToUtf16(StringValueUtf8(v))), indent);
        break;
      case vaWString:
        String16(std::u16string_view(v.Wide), indent);
        break;
      case vaSet:
        FOut += '[';
        for (size_t i = 0; i < v.Names.size(); ++i) {
          if (i > 0) FOut += ", ";
          FOut += v.Names[i];
        }
        FOut += ']';
        break;
      case vaList:
        FOut += '(';
        for (const FormValue& item : v.Items) {
          FOut += '\n';
          Indent(indent + 2);
          Value(item, indent + 2);
        }
        FOut += ')';
        break;
      case vaCollection:
        FOut += '<';
        for (const FormCollectionItem& item : v.Collection) {
          FOut += '\n';
          Indent(indent + 2);
          FOut += "item";
          if (item.HasIndex) FOut += " [" + IntToStr(item.Index.Int) + "]";
          FOut += '\n';
          for (const FormProperty& prop : item.Properties) Property(prop, indent + 4);
          Indent(indent + 2);
          FOut += "end";
        }
        FOut += '>';
        break;
      case vaBinary:
        Binary(v.Bytes, indent);
        break;
      case vaNull:
        break;
    }
  }

  void Float(long double value) {
    if (!std::isfinite(value)) throw EReadError("A floating point value that is not finite has no text form");
    char buffer[96];
    // Fixed with 18 decimals, as the ecosystem's writers print; exponent form when that would
    // not read back as the same value.
    std::snprintf(buffer, sizeof buffer, "%.18Lf", value);
    if (std::fabs(value) >= 1e15L || std::strtold(buffer, nullptr) != value) {
      std::snprintf(buffer, sizeof buffer, "%.20LE", value);
    }
    FOut += buffer;
  }

  static bool Printable(char16_t unit) { return unit >= 32 && unit <= 126; }
  static bool IsAscii(const std::string& bytes) {
    for (char c : bytes)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  }

  // `s` holds UTF-16 units: char16_t, or char for ASCII.
  template <class Unit>
  void Piece(std::basic_string_view<Unit> s, size_t begin, size_t end) {
    bool quoted = false;
    for (size_t i = begin; i < end; ++i) {
      const auto unit = static_cast<char16_t>(s[i]);
      if (Printable(unit)) {
        if (!quoted) FOut += '\'';
        quoted = true;
        if (unit == '\'') FOut += '\'';
        FOut += static_cast<char>(unit);
      } else {
        if (quoted) FOut += '\'';
        quoted = false;
        FOut += '#';
        FOut += IntToStr(unit);
      }
    }
    if (quoted) FOut += '\'';
  }

  template <class Unit>
  void String16(std::basic_string_view<Unit> s, int indent) {
    if (s.empty()) {
      FOut += "''";
      return;
    }
    if (s.size() <= kPieceLength) {
      Piece(s, 0, s.size());
      return;
    }
    for (size_t begin = 0; begin < s.size(); begin += kPieceLength) {
      if (begin > 0) FOut += " +";
      FOut += '\n';
      Indent(indent + 2);
      Piece(s, begin, std::min(s.size(), begin + kPieceLength));
    }
  }

  void Binary(const std::string& bytes, int indent) {
    static const char* digits = "0123456789ABCDEF";
    FOut += '{';
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (i % (kHexPerLine / 2) == 0) {
        FOut += '\n';
        Indent(indent + 2);
      }
      const auto b = static_cast<unsigned char>(bytes[i]);
      FOut += digits[b >> 4];
      FOut += digits[b & 15];
    }
    FOut += '}';
  }

  std::string& FOut;
};

// Writes each piece as it comes, indented two spaces per level.
class TextSink final : public FormSink {
 public:
  explicit TextSink(std::string& out) : FWriter(out) {}
  void Header(const FormObject& header, int depth) override {
    FFailure.Run([&] { FWriter.Header(header, Indent(depth)); });
  }
  void Property(const FormProperty& prop, int depth) override {
    FFailure.Run([&] { FWriter.Property(prop, Indent(depth) + 2); });
  }
  void PropertiesEnd(int) override {}
  void End(int depth) override {
    FFailure.Run([&] { FWriter.End(Indent(depth)); });
  }
  void Finish() const { FFailure.Rethrow(); }

 private:
  static int Indent(int depth) { return 2 * (depth - 1); }
  TextWriter FWriter;
  HeldFailure FFailure;
};

}  // namespace

void BinaryToText(const std::string& data, size_t start, std::string& out) {
  TextSink sink(out);
  ParseBinaryInto(data, start, sink);
  sink.Finish();
}

void WriteText(const FormObject& root, std::string& out) { TextWriter(out).Object(root, 0); }
void WriteTextHeader(const FormObject& object, int indent, std::string& out) {
  TextWriter(out).Header(object, indent);
}
void WriteTextProperty(const FormProperty& prop, int indent, std::string& out) {
  TextWriter(out).Property(prop, indent);
}
void WriteTextObject(const FormObject& object, int indent, std::string& out) {
  TextWriter(out).Object(object, indent);
}
void WriteTextEnd(int indent, std::string& out) { TextWriter(out).End(indent); }

}  // namespace vcl::formfiles
