// Malformed form files: each kind of fault is refused with a message that names it and its
// place (text: line and column; binary: byte offset).
#include <gtest/gtest.h>

#include "ClassesFixture.h"
#include "vcl/Classes.h"

namespace vcl::test {
namespace {

// Runs the text converter in memory and returns the message of the EParserError it raises. The
// output stream is there only because the converter needs one; what was written before the fault
// is not looked at.
String TextError(const std::string& text) {
  return MessageOf<EParserError>([&] {
    TStringStream in(text);
    TMemoryStream out;
    ObjectTextToBinary(in, out);
  });
}

// The counterpart for binary input, where faults are raised as EReadError and not as EParserError.
String BinaryError(const std::string& binary) {
  return MessageOf<EReadError>([&] {
    TStringStream in(binary);
    TMemoryStream out;
    ObjectBinaryToText(in, out);
  });
}

// Taking int lets the cases write values such as 0xFF without a narrowing error, and appending one
// by one keeps zero bytes that a C string would end at.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// A name as the binary format stores it: one length byte, then the characters, so "Left" takes 5
// bytes. The length must stay within 255.
std::string Short(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// Offsets count from 0, so whatever a case appends starts at byte 16. After Short("Left") the
// value type is at byte 21 and its data at byte 22.
const std::string kHead = "TPF0" + Short("TForm") + Short("Form1");  // 16 bytes

// The column is that of the token at fault, counted from 1. An unterminated string is reported at
// its opening quote, and input that stops after a newline at column 1 of the next line.
TEST(FormErrors, TextFaultsNameTheirPlace) {
  const std::pair<std::string, const char*> cases[] = {
      {"object Form1: TForm\n  Left = 8\n",
       "Identifier expected but end of file found (at line 3, column 1)"},
      {"object Form1: TForm\n  Caption = 'abc\nend\n", "Unterminated string (at line 2, column 13)"},
      {"object Form1: TForm\n  Left 8\nend\n", "'=' expected but integer found (at line 2, column 8)"},
      {"object Form1: TForm\n  Left = $\nend\n", "Invalid integer number: $ (at line 2, column 10)"},
      {"object Form1: TForm\n  Left = = 1\nend\n", "Invalid property value (at line 2, column 10)"},
      {"object Form1: TForm\n  Left = .5\nend\n", "Invalid property value (at line 2, column 10)"},
      {"object Form1: TForm\n  Left = -$10\nend\n", "Invalid property value (at line 2, column 10)"},
      {"object Form1: TForm\n  Left = +5\nend\n", "Invalid property value (at line 2, column 10)"},
      {"object Form1: TForm\n  Left = 99999999999999999999\nend\n",
       "Invalid integer number: 99999999999999999999 (at line 2, column 10)"},
      {"object Form1: TForm\n  Caption = #99999999\nend\n", "Invalid character code (at line 2, column 13)"},
      {"object Form1: TForm\n  Data = {0G}\nend\n",
       "Invalid binary data: hex digit pair expected (at line 2, column 11)"},
      {"object Form1: TForm\n  Anchors = [akLeft,]\nend\n",
       "Identifier expected but ']' found (at line 2, column 21)"},
      {"object TButton [2]\nend\n", "Identifier expected but '[' found (at line 1, column 16)"},
      {"form Form1: TForm\nend\n",
       "'object', 'inherited' or 'inline' expected but 'form' found (at line 1, column 1)"},
      {"", "'object', 'inherited' or 'inline' expected but end of file found (at line 1, column 1)"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TextError(text), message);
  }
}

TEST(FormErrors, NestingBeyondTheLimitIsRefusedNotRecursedInto) {
  std::string objects;
  // One "object TPanel " is 14 characters, so 200 levels fill columns 1 to 2800 and the object
  // that goes too deep starts at 2801. The count of 100000 is far past the limit, so a parser
  // recursing without one would risk running out of stack.
  for (int i = 0; i < 100000; ++i) objects += "object TPanel ";
  EXPECT_EQ(TextError(objects), "Nesting deeper than 200 levels (at line 1, column 2801)");
  // Values share the limit with objects. The form is level 1 and the first parenthesis is at
  // column 25, so 199 parentheses fit and the 200th, at column 224, is refused.
  EXPECT_EQ(TextError("object Form1: TForm X = " + std::string(100000, '(')),
            "Nesting deeper than 200 levels (at line 1, column 224)");

  std::string binary = "TPF0";
  // Each object takes 9 bytes: 7 for the class name, an empty name and the end of its properties.
  // After the 4-byte signature, the 201st therefore starts at 4 + 200 * 9 = 1804.
  for (int i = 0; i < 100000; ++i) binary += Short("TPanel") + Bytes({0, 0});
  EXPECT_EQ(BinaryError(binary), "Nesting deeper than 200 levels (at byte 1804)");
  // Each 0x01 opens another list. The lists start at byte 18, and with the form as level 1 the
  // 200th, at byte 217, is one too many.
  EXPECT_EQ(BinaryError(kHead + Short("X") + std::string(100000, '\x01')),
            "Nesting deeper than 200 levels (at byte 217)");
}

TEST(FormErrors, BinaryFaultsNameTheirOffset) {
  // Data that stops short is reported at the byte where more was needed, but a length too large
  // for the rest is reported at the length field itself. Lengths are little-endian and the binary
  // one is unsigned: 00 00 00 80 gives 2147483648, not a negative number. A wide string's length
  // counts characters, so 3 needs 6 bytes and only 4 follow.
  const std::pair<std::string, const char*> cases[] = {
      {"TPF1" + Short("TForm") + Short("Form1") + Bytes({0, 0}),
       "Illegal stream image: no TPF0 signature (at byte 0)"},
      {"TP", "Illegal stream image: no TPF0 signature (at byte 0)"},
      {kHead + Short("Left") + Bytes({0x02}), "Stream read error: the data ends early (at byte 22)"},
      {kHead + Short("Left"), "Stream read error: the data ends early (at byte 21)"},
      {kHead + Bytes({0x00}), "Stream read error: the data ends early (at byte 17)"},
      {kHead + Short("Left") + Bytes({0x17, 0x00}), "Unknown value type $17 (at byte 21)"},
      {kHead + Short("Left") + Bytes({0x00}), "Unknown value type $00 (at byte 21)"},
      {kHead + Short("Caption") + Bytes({0x06, 0x10, 'a', 'b'}),
       "Stream read error: the data ends early (at byte 28)"},
      {kHead + Short("Caption") + Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
       "String length 2147483647 runs past the end of the data (at byte 25)"},
      {kHead + Short("Caption") + Bytes({0x12, 0x03, 0, 0, 0, 'a', 0, 'b', 0}),
       "Wide string length 3 runs past the end of the data (at byte 25)"},
      {kHead + Short("Data") + Bytes({0x0A, 0x00, 0x00, 0x00, 0x80}),
       "Binary data length 2147483648 runs past the end of the data (at byte 22)"},
      {kHead + Short("Items") + Bytes({0x0E, 0x05}), "Collection item expected (at byte 23)"},
      {"TPF0" + Bytes({0x00, 0x00}), "Empty class name (at byte 4)"},
  };
  for (const auto& [binary, message] : cases) {
    // The message labels the case, since the binary input would be unreadable in a test log.
    SCOPED_TRACE(message);
    EXPECT_EQ(BinaryError(binary), message);
  }
}

// The converter writes text while it reads, but a fault of the file is still the error it
// reports, wherever it lies: a value the text form cannot hold (a NaN) before it does not hide it.
TEST(FormErrors, AFaultOfTheFileWinsOverAValueTextCannotHold) {
  // The property takes 17 bytes: 6 for the name, 1 for the type and 10 for the value. What follows
  // it starts at byte 33.
  const std::string nan = Short("Ratio") + Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F});
  const String notFinite = "A floating point value that is not finite has no text form";
  // With the two closing zeros the file is well formed, so the value is the only thing left to
  // report, and its message carries no offset.
  EXPECT_EQ(BinaryError(kHead + nan + Bytes({0, 0})), notFinite);
  EXPECT_EQ(BinaryError(kHead + nan + Short("Left") + Bytes({0x02})),
            "Stream read error: the data ends early (at byte 39)");
  // The zero at byte 33 ends the form's properties. Of the last four zeros, two close the button
  // and the third closes the form, so the fourth, at byte 47, is the surplus.
  EXPECT_EQ(BinaryError(kHead + nan + Bytes({0}) + Short("TButton") + Short("B") + Bytes({0, 0, 0, 0})),
            "Data after the end of the form: a form file holds one root object (at byte 47)");
}

TEST(FormErrors, ShortStreamReadsRaise) {
  TStringStream stream("abc");
  char buffer[8];
  EXPECT_EQ(MessageOf<EReadError>([&] { stream.ReadBuffer(buffer, 4); }), "Stream read error");
  // The position is set explicitly, so the second read does not depend on where the failed one
  // left the stream. Asking for exactly the 3 bytes present must succeed.
  stream.SetPosition(0);
  stream.ReadBuffer(buffer, 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");
}

}  // namespace
}  // namespace vcl::test
