// The binary form's parser: "TPF0", then one object record, values tagged with one byte. Every
// length is checked against the bytes that are left before anything is allocated for it.
#include <cmath>
#include <cstring>

#include "formfiles/FormSink.h"

namespace vcl::formfiles {

namespace {

// Reads one root object by recursive descent: Object takes the header, reads the properties
// through Property and Value, then calls itself for the children. The single cursor FPos only
// moves forward and is checked against the bytes left before each read, so data cut short ends in
// EReadError. The offsets noted on the way (Begin, HeaderEnd, PropsEnd, EndBegin, End) let ranges
// of the source be copied back unchanged.
class BinaryParser {
 public:
  // With a sink, the objects' pieces go to it and the tree stays empty.
  BinaryParser(const std::string& data, size_t start, FormSink* sink)
      : FData(data), FPos(start), FSink(sink) {}

  FormObject Parse() {
    if (FData.size() - FPos < 4 || FData.compare(FPos, 4, "TPF0") != 0)
      Fail("Illegal stream image: no TPF0 signature", FPos);
    FPos += 4;
    FormObject root;
    Object(1, root);
    return root;
  }
  size_t Position() const { return FPos; }

 private:
  [[noreturn]] void Fail(const String& message, size_t at) const {
    throw EReadError(message + " (at " + Here(at).Describe() + ")");
  }
  // A binary form has no lines, so Line carries the byte offset and the second field is 0. That is
  // why Value passes v.Pos.Line to Fail and Nest as an offset.
  static FilePos Here(size_t at) { return FilePos{static_cast<Int64>(at), 0}; }

  void Need(size_t count) const {
    // Compares with what is left instead of adding to FPos, so a huge count cannot wrap around.
    // This relies on FPos never passing FData.size().
    if (FData.size() - FPos < count) Fail("Stream read error: the data ends early", FData.size());
  }
  Byte Peek() const {
    Need(1);
    return static_cast<Byte>(FData[FPos]);
  }
  Byte Next() {
    Byte b = Peek();
    ++FPos;
    return b;
  }
  template <class T>
  T Fixed() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, FData.data() + FPos, sizeof(T));  // little-endian host
    FPos += sizeof(T);
    return value;
  }
  // Makes no check of its own: substr would quietly clip while FPos moved by the full count, so
  // callers run Need or Length first.
  std::string Bytes(size_t count) {
    std::string out = FData.substr(FPos, count);
    FPos += count;
    return out;
  }
  std::string ShortString() {
    const size_t length = Next();
    Need(length);
    return Bytes(length);
  }
  // A 4-byte length of `unit`-byte elements, refused when the data cannot hold them.
  size_t Length(const char* what, size_t unit) {
    const size_t at = FPos;
    const std::uint32_t count = Fixed<std::uint32_t>();
    // Dividing keeps count times unit from overflowing. With 7 bytes left and a unit of 2 the
    // limit is 3, so a count of 4 is refused before any buffer is sized by it.
    if (count > (FData.size() - FPos) / unit) {
      Fail(String(what) + " length " + IntToStr(count) + " runs past the end of the data", at);
    }
    return count;
  }
  // Nested objects, lists and collections share this limit, which bounds the recursion on the call
  // stack. The root has depth 1, and depth kMaxNesting itself is still accepted.
  void Nest(int depth, size_t at) const {
    if (depth > kMaxNesting) Fail("Nesting deeper than " + IntToStr(kMaxNesting) + " levels", at);
  }

  // Objects and properties are parsed in place, into the element their parent's vector has
  // just made for them (moving each into place would cost as much as building it). A failure
  // abandons the whole tree.
  void Object(int depth, FormObject& object) {
    object.Pos = Here(FPos);
    object.Begin = FPos;
    Nest(depth, FPos);
    // The optional prefix stands where the class name's length byte would be and is known by its
    // four high bits: F2 gives Flags 2, while 07 is left unread as the length of a seven-letter
    // name.
    if ((Peek() & 0xF0) == 0xF0) {
      object.Flags = Next() & 0x0F;
      if (object.Flags & ffChildPos) {
        const size_t at = FPos;
        FormValue position = Value(depth);
        if (!IsIntegerType(position.Type)) Fail("Child position must be an integer", at);
        object.ChildPos = position.Int;
      }
    }
    const size_t classAt = FPos;
    object.ClassName = ShortString();
    if (object.ClassName.empty()) Fail("Empty class name", classAt);
    if (!IsIdentifier(object.ClassName, false)) Fail("Class name is not an identifier", classAt);
    const size_t nameAt = FPos;
    object.Name = ShortString();
    if (!object.Name.empty() && !IsIdentifier(object.Name, false))
      Fail("Component name is not an identifier", nameAt);
    object.HeaderEnd = FPos;
    if (FSink) FSink->Header(object, depth);
    while (Peek() != vaNull) {
      // With a sink one reused property is enough: it is handed over before the next is read, and
      // the properties of collection items live in their items' own vectors.
      FormProperty& prop = FSink ? FProperty : object.Properties.emplace_back();
      Property(depth, prop);
      if (FSink) FSink->Property(prop, depth);
    }
    // Steps over the vaNull that ends the properties, so PropsEnd lies after it. A second vaNull
    // ends the children, with EndBegin before it and End after it.
    ++FPos;
    object.PropsEnd = FPos;
    if (FSink) FSink->PropertiesEnd(depth);
    while (Peek() != vaNull) {
      if (!FSink) {
        // The new element's reference stays valid during the call, since deeper objects go into
        // the child's own vector and this one grows only after the return.
        Object(depth + 1, object.Children.emplace_back());
        continue;
      }
      FormObject child;
      Object(depth + 1, child);
    }
    object.EndBegin = FPos;
    ++FPos;
    object.End = FPos;
    if (FSink) FSink->End(depth);
  }

  void Property(int depth, FormProperty& prop) {
    prop.Pos = Here(FPos);
    prop.Begin = FPos;
    prop.Name = ShortString();
    if (!IsIdentifier(prop.Name, true)) Fail("Property name is not an identifier", prop.Begin);
    prop.Value = Value(depth);
    prop.End = FPos;
  }

  FormValue Value(int depth) {
    FormValue v;
    v.Pos = Here(FPos);
    const Byte tag = Next();
    v.Type = static_cast<TValueType>(tag);
    switch (tag) {
      case vaList:
        Nest(depth + 1, v.Pos.Line);
        while (Peek() != vaNull) v.Items.push_back(Value(depth + 1));
        ++FPos;
        break;
      case vaInt8:
        v.Int = Fixed<std::int8_t>();
        break;
      case vaInt16:
        v.Int = Fixed<std::int16_t>();
        break;
      case vaInt32:
        v.Int = Fixed<std::int32_t>();
        break;
      case vaInt64:
        v.Int = Fixed<std::int64_t>();
        break;
      case vaCurrency:
        v.Int = Fixed<std::int64_t>();
        break;
      case vaExtended:
        Need(10);
        v.Bytes = Bytes(10);
        v.Float = DecodeExtended(v.Bytes);
        break;
      case vaSingle: {
        Need(4);
        // Copied before Fixed moves FPos; the writer prefers these raw bytes to Float.
        v.Bytes = FData.substr(FPos, 4);
        v.Float = Fixed<float>();
        break;
      }
      case vaDouble:
      case vaDate: {
        Need(8);
        v.Bytes = FData.substr(FPos, 8);
        v.Float = Fixed<double>();
        break;
      }
      case vaString:
        v.Bytes = ShortString();
        break;
      case vaIdent:
        v.Bytes = ShortString();
        if (!IsIdentifier(v.Bytes, true)) Fail("Identifier value is not an identifier", v.Pos.Line);
        break;
      case vaLString:
      case vaUTF8String:
        v.Bytes = Bytes(Length("String", 1));
        break;
      case vaBinary:
        v.Bytes = Bytes(Length("Binary data", 1));
        break;
      case vaWString: {
        const size_t count = Length("Wide string", 2);
        v.Wide.resize(count);
        std::memcpy(v.Wide.data(), FData.data() + FPos, count * 2);
        FPos += count * 2;
        break;
      }
      case vaSet:
        for (size_t at = FPos;; at = FPos) {
          std::string name = ShortString();
          if (name.empty()) break;
          if (!IsIdentifier(name, false)) Fail("Set element is not an identifier", at);
          v.Names.push_back(std::move(name));
        }
        break;
      case vaCollection:
        Nest(depth + 1, v.Pos.Line);
        while (Peek() != vaNull) v.Collection.push_back(Item(depth + 1));
        ++FPos;
        break;
      case vaFalse:
      case vaTrue:
      case vaNil:
        break;
      default:
        Fail("Unknown value type $" + HexByte(tag), v.Pos.Line);
    }
    return v;
  }

  FormCollectionItem Item(int depth) {
    FormCollectionItem item;
    // An integer tag here is the item's optional index; without one the item starts directly with
    // vaList.
    if (IsIntegerType(static_cast<TValueType>(Peek()))) {
      item.HasIndex = true;
      item.Index = Value(depth);
    }
    const size_t at = FPos;
    if (Next() != vaList) Fail("Collection item expected", at);
    while (Peek() != vaNull) Property(depth, item.Properties.emplace_back());
    ++FPos;
    return item;
  }

  static String HexByte(Byte b) {
    const char* digits = "0123456789ABCDEF";
    return String{digits[b >> 4], digits[b & 15]};
  }

  // The value is mantissa * 2^(exponent - 16383 - 63), because the 64-bit mantissa stores its top
  // bit explicitly. For 1.0 the mantissa is 2^63 and the exponent 16383, giving 2^63 * 2^-63 = 1.
  // Where long double is narrower the result is rounded, but the value's Bytes stay exact.
  static long double DecodeExtended(const std::string& bytes) {
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, bytes.data(), 8);
    std::memcpy(&signExponent, bytes.data() + 8, 2);
    const int exponent = signExponent & 0x7FFF;
    const bool negative = (signExponent & 0x8000) != 0;
    long double value;
    if (exponent == 0x7FFF) {
      // The shift drops the explicit top bit, so only the other 63 bits tell infinity from NaN.
      value = (mantissa << 1) == 0 ? INFINITY : NAN;
    } else if (exponent == 0) {
      // An exponent field of 0 scales like a field of 1: 1 - 16383 - 63 = -16445.
      value = std::ldexp(static_cast<long double>(mantissa), -16445);
    } else {
      value = std::ldexp(static_cast<long double>(mantissa), exponent - 16383 - 63);
    }
    return negative ? -value : value;
  }

  const std::string& FData;
  size_t FPos = 0;
  FormSink* FSink = nullptr;
  FormProperty FProperty;  // with a sink: the property being read, its buffers kept for the next
};

}  // namespace

FormObject ParseBinary(const std::string& data) {
  size_t end = 0;
  return ParseBinaryAt(data, 0, end);
}

namespace {

void ExpectDataEnd(const std::string& data, size_t end) {
  if (end != data.size()) {
    throw EReadError("Data after the end of the form: a form file holds one root object (at byte " +
                     IntToStr(static_cast<Int64>(end)) + ")");
  }
}

}  // namespace

FormObject ParseBinaryAt(const std::string& data, size_t start, size_t& end) {
  BinaryParser parser(data, start, nullptr);
  FormObject root = parser.Parse();
  end = parser.Position();
  ExpectDataEnd(data, end);
  return root;
}

// Trailing bytes are noticed only after the sink has received the whole form, so an exception does
// not mean that nothing was delivered. The object Parse returns holds no properties or children
// here and is dropped.
void ParseBinaryInto(const std::string& data, size_t start, FormSink& sink) {
  BinaryParser parser(data, start, &sink);
  parser.Parse();
  ExpectDataEnd(data, parser.Position());
}

}  // namespace vcl::formfiles
