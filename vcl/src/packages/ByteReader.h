// A bounded little-endian cursor over resource bytes: every read checks the remaining length
// and raises EPackageError naming what was being read, so no parser indexes past its data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vcl/Packages.h"

namespace vcl::packages {

class ByteReader {
 public:
  // `what` names the record in error messages ("PACKAGEINFO").
  ByteReader(const Byte* data, std::size_t size, const char* what) : FData(data), FSize(size), FWhat(what) {}

  std::uint8_t U8(const char* field) {
    Need(1, field);
    return FData[FPos++];
  }
  std::uint16_t U16(const char* field) {
    Need(2, field);
    const auto v = static_cast<std::uint16_t>(FData[FPos] | (FData[FPos + 1] << 8));
    FPos += 2;
    return v;
  }
  std::uint32_t U32(const char* field) {
    const std::uint32_t low = U16(field);
    const std::uint32_t high = U16(field);
    return low | (high << 16);
  }
  String Text(std::size_t length, const char* field) {
    Need(length, field);
    String s(reinterpret_cast<const char*>(FData + FPos), length);
    FPos += length;
    return s;
  }
  String ShortText(const char* field) { return Text(U8(field), field); }

  // The record must end exactly here: trailing bytes mean a record of another layout.
  void ExpectEnd() const {
    if (FPos != FSize)
      throw EPackageError(String(FWhat) + ": unexpected bytes at the end (" + std::to_string(FSize - FPos) +
                          ")");
  }
  [[noreturn]] void Fail(const String& message) const { throw EPackageError(String(FWhat) + ": " + message); }
  std::size_t Position() const { return FPos; }

 private:
  void Need(std::size_t n, const char* field) const {
    if (n > FSize - FPos)
      throw EPackageError(String(FWhat) + ": truncated at byte " + std::to_string(FPos) + " (" + field + ")");
  }
  const Byte* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
  const char* FWhat;
};

}  // namespace vcl::packages
