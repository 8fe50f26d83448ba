// The binary form's writer: "TPF0", then one object record, values tagged with one byte; and
// the converter from text that writes each piece as the text parser hands it over.
#include <cmath>
#include <cstring>

#include "formfiles/FormSink.h"

namespace vcl::formfiles {

namespace {

// Packs a number into the 10 bytes DecodeExtended reads: a 64-bit mantissa with an explicit top
// bit, then the sign and a 15-bit exponent. For 1.0 frexp gives 0.5 and exponent 1, so the biased
// exponent is 16383 and the mantissa 0.5 * 2^64 = 2^63.
std::string EncodeExtended(long double value) {
  std::uint64_t mantissa = 0;
  // signbit also sees the sign of a negative zero, which a comparison with 0 would lose.
  std::uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
  const long double magnitude = std::fabs(value);
  if (std::isnan(value)) {
    signExponent |= 0x7FFF;
    mantissa = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    signExponent |= 0x7FFF;
    mantissa = 0x8000000000000000ULL;
  } else if (magnitude != 0) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1)
    const int biased = exponent - 1 + 16383;
    // Too small for a normal exponent: the exponent field stays 0 and the mantissa takes the fixed
    // scale 2^16445, which the decoder undoes.
    if (biased <= 0) {
      mantissa = static_cast<std::uint64_t>(std::ldexp(magnitude, 16445));
    } else if (biased >= 0x7FFF) {
      signExponent |= 0x7FFF;
      mantissa = 0x8000000000000000ULL;
    } else {
      signExponent |= static_cast<std::uint16_t>(biased);
      mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    }
  }
  std::string out(10, '\0');
  std::memcpy(out.data(), &mantissa, 8);
  std::memcpy(out.data() + 8, &signExponent, 2);
  return out;
}

// Appends records in the order BinaryParser expects: optional flags and position, class, name,
// properties, vaNull, children, vaNull. Nothing is rolled back on an exception, so FOut then keeps
// a partial record.
class BinaryWriter {
 public:
  explicit BinaryWriter(std::string& out) : FOut(out) {}

  void Object(const FormObject& object) {
    Header(object);
    Properties(object.Properties);
    for (const FormObject& child : object.Children) Object(child);
    Byte(vaNull);
  }

  void Header(const FormObject& object) {
    if (object.Flags != 0) {
      Byte(static_cast<vcl::Byte>(0xF0 | object.Flags));
      if (object.Flags & ffChildPos) Value(MakeInt(object.ChildPos));
    }
    ShortString(object.ClassName);
    ShortString(object.Name);
  }

  void Property(const FormProperty& prop) {
    ShortString(prop.Name);
    Value(prop.Value);
  }

 private:
  // Inside this class the name Byte means this method, which is why the type is spelled vcl::Byte.
  void Byte(vcl::Byte b) { FOut.push_back(static_cast<char>(b)); }
  template <class T>
  void Fixed(T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    FOut.append(raw, sizeof(T));
  }
  void ShortString(const std::string& s) {
    // The length has to fit in one byte. vaString and vaIdent values pass through here as well as
    // names.
    if (s.size() > 255) throw EWriteError("Name longer than 255 bytes: " + s.substr(0, 32) + "...");
    Byte(static_cast<vcl::Byte>(s.size()));
    FOut += s;
  }
  void Long(const std::string& s) {
    if (s.size() > UINT32_MAX) throw EWriteError("Value longer than 4 GiB");
    Fixed(static_cast<std::uint32_t>(s.size()));
    FOut += s;
  }
  void Properties(const std::vector<FormProperty>& props) {
    for (const FormProperty& prop : props) Property(prop);
    Byte(vaNull);
  }
  void Value(const FormValue& v) {
    Byte(v.Type);
    switch (v.Type) {
      case vaList:
        for (const FormValue& item : v.Items) Value(item);
        Byte(vaNull);
        break;
      case vaInt8:
        // The tag alone picks the width, so Int must already fit it: 300 under vaInt8 would come
        // out as 44.
        Fixed(static_cast<std::int8_t>(v.Int));
        break;
      case vaInt16:
        Fixed(static_cast<std::int16_t>(v.Int));
        break;
      case vaInt32:
        Fixed(static_cast<std::int32_t>(v.Int));
        break;
      case vaInt64:
      case vaCurrency:
        Fixed(static_cast<std::int64_t>(v.Int));
        break;
      // A float read from a binary form keeps its exact bytes.
      case vaExtended:
        // Bytes of the right size win over Float, so code that changes Float has to clear Bytes
        // too, or the old number is written.
        FOut += v.Bytes.size() == 10 ? v.Bytes : EncodeExtended(v.Float);
        break;
      case vaSingle:
        if (v.Bytes.size() == 4)
          FOut += v.Bytes;
        else
          Fixed(static_cast<float>(v.Float));
        break;
      case vaDouble:
      case vaDate:
        if (v.Bytes.size() == 8)
          FOut += v.Bytes;
        else
          Fixed(static_cast<double>(v.Float));
        break;
      case vaString:
      case vaIdent:
        ShortString(v.Bytes);
        break;
      case vaLString:
      case vaUTF8String:
      case vaBinary:
        Long(v.Bytes);
        break;
      case vaWString:
        // Counts 16-bit units, not bytes.
        Fixed(static_cast<std::uint32_t>(v.Wide.size()));
        for (char16_t unit : v.Wide) Fixed(static_cast<std::uint16_t>(unit));
        break;
      case vaSet:
        for (const std::string& name : v.Names) ShortString(name);
        // A zero length byte ends the set, so no element name may be empty.
        Byte(0);
        break;
      case vaCollection:
        for (const FormCollectionItem& item : v.Collection) {
          if (item.HasIndex) Value(item.Index);
          Byte(vaList);
          Properties(item.Properties);
        }
        // Each item has already ended with its own vaNull from Properties; this one closes the
        // collection. An empty collection is just the tag and this vaNull.
        Byte(vaNull);
        break;
      case vaNull:
      case vaFalse:
      case vaTrue:
      case vaNil:
        break;
    }
  }

  std::string& FOut;
};

// Writes each piece as it comes: the root's header after the signature, a vaNull after each
// object's properties and one closing it.
class BinarySink final : public FormSink {
 public:
  explicit BinarySink(std::string& out) : FWriter(out), FOut(out) {}
  void Header(const FormObject& header, int) override {
    FFailure.Run([&] { FWriter.Header(header); });
  }
  void Property(const FormProperty& prop, int) override {
    FFailure.Run([&] { FWriter.Property(prop); });
  }
  void PropertiesEnd(int) override { FOut.push_back(static_cast<char>(vaNull)); }
  void End(int) override { FOut.push_back(static_cast<char>(vaNull)); }
  void Finish() const { FFailure.Rethrow(); }

 private:
  BinaryWriter FWriter;
  std::string& FOut;
  HeldFailure FFailure;
};

}  // namespace

void TextToBinary(const std::string& text, std::string& out) {
  out += "TPF0";
  BinarySink sink(out);
  ParseTextInto(text, sink);
  // Reached only when the parse returns: an exception out of ParseTextInto leaves first, with the
  // pieces written so far still in out.
  sink.Finish();
}

void WriteBinary(const FormObject& root, std::string& out) {
  out += "TPF0";
  BinaryWriter(out).Object(root);
}

// These three append fragments without the signature. The header and property writers add no
// terminator either, so their caller supplies each vaNull, while the object writer produces a
// complete record.
void WriteBinaryHeader(const FormObject& object, std::string& out) { BinaryWriter(out).Header(object); }
void WriteBinaryProperty(const FormProperty& prop, std::string& out) { BinaryWriter(out).Property(prop); }
void WriteBinaryObject(const FormObject& object, std::string& out) { BinaryWriter(out).Object(object); }

}  // namespace vcl::formfiles
