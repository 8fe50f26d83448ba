// The two form formats: text to binary byte for byte, binary to text in the writers' layout,
// and the round trips between them.
#include <gtest/gtest.h>

#include "common/FormFormats.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"

namespace vcl::test {
namespace {

using form_formats::ToBinary;
using form_formats::ToText;

// Writes two uppercase hex digits per byte with a single space between pairs, so byte 0xFB becomes
// "FB" and a failed comparison shows exactly which byte differs. Looping with unsigned char
// matters: where char is signed, a byte from 0x80 up would be negative and index outside digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// A name or short string as the binary form stores it: one length byte, then the characters, so
// "TForm" gives 05 54 46 6F 72 6D. The length must stay at or below 255, because 256 would wrap to
// 0.
std::string Short(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// The binary of a root object `Form1: TForm` holding one property, as raw bytes.
std::string FormWith(const std::string& property) {
  // The two closing zeros end the property list and then the list of children. They are built with
  // an explicit count because a plain literal would stop at its first NUL. The header before the
  // property takes 4 + 6 + 6 = 16 bytes, an offset the tests below rely on.
  return "TPF0" + Short("TForm") + Short("Form1") + property + std::string(2, '\0');
}

TEST(FormFormats, WorkedExampleByteForByte) {
  const std::string binary = ToBinary("object Form1: TForm\n  Left = 8\nend\n");
  EXPECT_EQ(Hex(binary), "54 50 46 30 05 54 46 6F 72 6D 05 46 6F 72 6D 31 04 4C 65 66 74 02 08 00 00");
  EXPECT_EQ(ToText(binary), "object Form1: TForm\n  Left = 8\nend\n");
}

struct ValueCase {
  const char* text;     // the value as written after "X = "
  std::string payload;  // tag and payload in the binary form
  const char* printed;  // what the text writer prints for it (null: the same text)
};

// Takes ints so that values such as 0xFB can be listed without a narrowing error, and appends byte
// by byte so that zeros are kept.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// Integers take the smallest tag that holds them: 127 fits the one-byte 02, 128 needs the two-byte
// 03, and -32769 is one below the 16-bit range and so takes the four-byte 04. $FFFFFFFF is read as
// positive 4294967295, beyond a signed 32-bit value, and therefore needs the eight-byte 13.
TEST(FormFormats, ValuesInBothDirections) {
  // Strings use tag 06 with a byte count until a code above 127 appears; then the whole string
  // becomes tag 12 with a four-byte count of UTF-16 units, so #1055 is stored as 1F 04. Floats are
  // 10-byte extended values, low byte first: 12 is 1.5 x 2^3, giving the exponent 16383 + 3 =
  // 0x4002 and a mantissa starting at C0.
  const ValueCase cases[] = {
      {"-5", Bytes({0x02, 0xFB}), nullptr},
      {"127", Bytes({0x02, 0x7F}), nullptr},
      {"128", Bytes({0x03, 0x80, 0x00}), nullptr},
      {"-32769", Bytes({0x04, 0xFF, 0x7F, 0xFF, 0xFF}), nullptr},
      {"$FFFFFFFF", Bytes({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}), "4294967295"},
      {"$10", Bytes({0x02, 0x10}), "16"},
      {"True", Bytes({0x09}), nullptr},
      {"false", Bytes({0x08}), "False"},
      {"NIL", Bytes({0x0D}), "nil"},
      {"clGray", Bytes({0x07}) + Short("clGray"), nullptr},
      {"Font.Style", Bytes({0x07}) + Short("Font.Style"), nullptr},
      {"[akLeft, akTop]", Bytes({0x0B}) + Short("akLeft") + Short("akTop") + Bytes({0}), nullptr},
      {"[]", Bytes({0x0B, 0x00}), nullptr},
      {"'It''s'", Bytes({0x06}) + Short("It's"), nullptr},
      {"''", Bytes({0x06, 0x00}), nullptr},
      {"'a'#13#10'b'", Bytes({0x06, 0x04, 'a', 13, 10, 'b'}), nullptr},
      {"'a' + 'b'", Bytes({0x06, 0x02, 'a', 'b'}), "'ab'"},
      {"#1055#1088", Bytes({0x12, 0x02, 0, 0, 0, 0x1F, 0x04, 0x40, 0x04}), nullptr},
      {"'x'#233", Bytes({0x12, 0x02, 0, 0, 0, 'x', 0, 0xE9, 0}), nullptr},
      {"(\n    1\n    'a')", Bytes({0x01, 0x02, 0x01, 0x06, 0x01, 'a', 0x00}), nullptr},
      {"()", Bytes({0x01, 0x00}), nullptr},
      {"<>", Bytes({0x0E, 0x00}), nullptr},
      {"<\n    item\n      Width = 3\n    end>",
       Bytes({0x0E, 0x01}) + Short("Width") + Bytes({0x02, 0x03, 0x00, 0x00}), nullptr},
      {"{0102FF}", Bytes({0x0A, 0x03, 0, 0, 0, 0x01, 0x02, 0xFF}), "{\n    0102FF}"},
      {"1.5", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}), "1.500000000000000000"},
      {"-0.25", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFD, 0xBF}), "-0.250000000000000000"},
      {"12.", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0x02, 0x40}), "12.000000000000000000"},
      {"1.5e3", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0x80, 0xBB, 0x09, 0x40}), "1500.000000000000000000"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = std::string("object Form1: TForm\n  X = ") + c.text + "\nend\n";
    const std::string binary = FormWith(Short("X") + c.payload);
    EXPECT_EQ(Hex(ToBinary(text)), Hex(binary));
    // A null printed means the text is already in the writer's own layout, so it must come back
    // unchanged.
    const std::string printed =
        std::string("object Form1: TForm\n  X = ") + (c.printed ? c.printed : c.text) + "\nend\n";
    EXPECT_EQ(ToText(binary), printed);
  }
}

TEST(FormFormats, ObjectHeadersFlagsAndNesting) {
  const std::string text =
      "inherited Form1: TForm1\n"
      "  object TButton\n"
      "  end\n"
      "  object Panel1: TPanel [3]\n"
      "    inline Frame1: TFrame1\n"
      "    end\n"
      "  end\n"
      "end\n";
  // A header with flags starts with a byte of 0xF0 plus its bits: 1 for inherited, 2 for a
  // position, 4 for inline. With bit 2 the position follows as an ordinary integer value, so [3]
  // is 02 03. A plain object has no such byte and starts directly with its class name.
  const std::string binary =
      "TPF0" + Bytes({0xF1}) + Short("TForm1") + Short("Form1") + Bytes({0}) + Short("TButton") +
      Bytes({0, 0, 0}) +  // unnamed child: no properties, no children
      Bytes({0xF2, 0x02, 0x03}) + Short("TPanel") + Short("Panel1") + Bytes({0}) + Bytes({0xF4}) +
      Short("TFrame1") + Short("Frame1") + Bytes({0, 0}) + Bytes({0}) + Bytes({0});
  EXPECT_EQ(Hex(ToBinary(text)), Hex(binary));
  EXPECT_EQ(ToText(binary), text);
}

TEST(FormFormats, LongStringsAndBinaryAreCutIntoLines) {
  // 100 characters are cut into a line of 64 and a line of 36, joined by a plus sign.
  const std::string longText(100, 'a');
  const std::string text = "object Form1: TForm\n  Hint = \n    '" + std::string(64, 'a') + "' +\n    '" +
                           std::string(36, 'a') + "'\nend\n";
  EXPECT_EQ(ToText(ToBinary("object Form1: TForm Hint = '" + longText + "' end")), text);
  const std::string binary = ToBinary(text);
  // 4 + 6 + 6 + 5 skips the signature, both names and "Hint", landing on the value's tag. The
  // joined pieces must form one string, and 100 characters still fit a one-byte length.
  EXPECT_EQ(static_cast<unsigned char>(binary[4 + 6 + 6 + 5]), vaString);

  std::string data;
  // 80 digits stand for 40 bytes; a line holds 64 digits, or 32 bytes, so 16 digits are left for
  // the second.
  for (int i = 0; i < 40; ++i) data += "AB";
  const std::string hex =
      "object Form1: TForm\n  Data = {\n    " + data.substr(0, 64) + "\n    " + data.substr(64) + "}\nend\n";
  EXPECT_EQ(ToText(ToBinary(hex)), hex);
}

TEST(FormFormats, LongByteStringsBecomeLStrings) {
  const std::string binary = ToBinary("object Form1: TForm X = '" + std::string(300, 'z') + "' end");
  // The extra 2 skips the property name "X" with its length byte.
  const std::string payload = binary.substr(4 + 6 + 6 + 2);
  ASSERT_GE(payload.size(), 5u);
  EXPECT_EQ(static_cast<unsigned char>(payload[0]), vaLString);
  // 300 is 0x012C, too long for a one-byte length, so four bytes hold it, low byte first.
  EXPECT_EQ(Hex(payload.substr(1, 4)), "2C 01 00 00");
}

// Raw bytes between quotes are kept; an old ANSI file's bytes are Windows-1251, a UTF-8 file's
// are UTF-8, and either prints as #n codes.
TEST(FormFormats, RawBytesOfAnsiAndUtf8Files) {
  const std::string ansi = ToBinary("object Form1: TForm\n  X = '\xCF\xF0'\nend\n");
  EXPECT_EQ(Hex(ansi.substr(ansi.size() - 6)), "06 02 CF F0 00 00");
  // CF F0 is not valid UTF-8, since F0 cannot continue a sequence, so the bytes are read as
  // Windows-1251.
  EXPECT_EQ(ToText(ansi), "object Form1: TForm\n  X = #1055#1088\nend\n");
  const std::string utf8 =
      ToBinary("object Form1: TForm\n  X = '\xD0\x9F'#1088\nend\n");  // one code > 127: wide
  // The last 11 bytes are the tag, four bytes of count, two units of two bytes, and the two
  // closing zeros.
  EXPECT_EQ(Hex(utf8.substr(utf8.size() - 11)), "12 02 00 00 00 1F 04 40 04 00 00");
}

TEST(FormFormats, ByteOrderMarkAndTrailingBlanksAreSkipped) {
  EXPECT_EQ(ToBinary("\xEF\xBB\xBFobject Form1: TForm\n  Left = 8\nend\n\n  \r\n"),
            ToBinary("object Form1: TForm\n  Left = 8\nend\n"));
}

// A form file holds one root: what follows it would be lost by every save, so it is an error
// with its place, in both formats.
TEST(FormFormats, DataAfterTheRootIsAnError) {
  const std::string form = "object Form1: TForm\n  Left = 8\nend\n";
  const std::string binary = ToBinary(form);
  const std::pair<std::string, std::string> cases[] = {
      {form + "whatever follows", "(at line 4, column 1)"},
      {form + "object Form2: TForm\nend\n", "(at line 4, column 1)"},
      {binary + "junk", "(at byte " + std::to_string(binary.size()) + ")"},
      {binary + binary, "(at byte " + std::to_string(binary.size()) + ")"},
  };
  for (const auto& [data, place] : cases) {
    TForm form1(nullptr);
    try {
      ReadFormData(data, &form1);
      ADD_FAILURE() << "read: " << data;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Data after the end of the form: a form file holds one root object " + place);
    }
  }
}

// Names from a binary file become text: only identifiers get through, so no name can carry a
// line break (and with it more objects), a NUL or bytes the text form cannot hold.
TEST(FormFormats, BinaryNamesMustBeIdentifiers) {
  auto shortString = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; };
  auto form = [&](const std::string& cls, const std::string& name, const std::string& prop,
                  const std::string& ident) {
    // Assembled by hand, with 07 as the identifier tag, so that names the text form could not
    // express still reach the converter.
    return "TPF0" + shortString(cls) + shortString(name) + shortString(prop) + "\x07" + shortString(ident) +
           std::string("\0\0", 2);
  };
  // The place is the length byte of a bad name, or the tag of a bad value. The class name starts
  // at 4, after the signature; a five-letter class puts the component name at 10, and a
  // five-letter name puts the property at 16. "OnClick" takes 8 bytes more, so its value is at 24.
  const struct {
    std::string data;
    std::string error;
  } cases[] = {
      {form("TForm", "Form1", "OnClick", "Go\nend\nobject Injected: TButton"),
       "Identifier value is not an identifier (at byte 24)"},
      {form("TForm", std::string("De\0\0\0", 5), "Tag", "x"),
       "Component name is not an identifier (at byte 10)"},
      {form(std::string("TFo\0m", 5), "Form1", "Tag", "x"), "Class name is not an identifier (at byte 4)"},
      {form("TForm", "Form1", "Le ft", "x"), "Property name is not an identifier (at byte 16)"},
      {form("TForm", "F\xC3\xA9", "Tag", "x"), "Component name is not an identifier (at byte 10)"},
  };
  for (const auto& c : cases) {
    TStringStream in(c.data);
    TMemoryStream out;
    try {
      ObjectBinaryToText(in, out);
      ADD_FAILURE() << "converted: " << out.Data();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.error);
    }
  }
}

// Checked from binary to text only, because the way back may pick another tag: the eight-byte 5
// here would return as 02 05.
TEST(FormFormats, ReaderAcceptsEveryTag) {
  const std::string single = Bytes({0x0F, 0x00, 0x00, 0xC0, 0x3F});          // 1.5f
  const std::string dbl = Bytes({0x15, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F});       // 1.5
  const std::string currency = Bytes({0x10, 0x98, 0x3A, 0, 0, 0, 0, 0, 0});  // 1.5 x 10000
  const std::string utf8 = Bytes({0x14, 0x02, 0, 0, 0, 0xC3, 0xA9});         // é
  const std::string lstring = Bytes({0x0C, 0x02, 0, 0, 0, 'o', 'k'});
  const std::string int64 = Bytes({0x13, 0x05, 0, 0, 0, 0, 0, 0, 0});
  const std::pair<std::string, const char*> cases[] = {
      {single, "1.500000000000000000"},
      {dbl, "1.500000000000000000"},
      {currency, "1.500000000000000000"},
      {utf8, "#233"},
      {lstring, "'ok'"},
      {int64, "5"},
  };
  for (const auto& [payload, printed] : cases) {
    SCOPED_TRACE(printed);
    EXPECT_EQ(ToText(FormWith(Short("X") + payload)),
              std::string("object Form1: TForm\n  X = ") + printed + "\nend\n");
  }
}

}  // namespace
}  // namespace vcl::test
