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
  ByteReader(const Byte* data, std::size_t size, const char* what) : data_(data), size_(size), what_(what) {}

  std::uint8_t U8(const char* field) {
    Need(1, field);
    return data_[pos_++];
  }
  std::uint16_t U16(const char* field) {
    Need(2, field);
    const auto v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  std::uint32_t U32(const char* field) {
    const std::uint32_t low = U16(field);
    const std::uint32_t high = U16(field);
    return low | (high << 16);
  }
  String Text(std::size_t length, const char* field) {
    Need(length, field);
    String s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
  }
  String ShortText(const char* field) { return Text(U8(field), field); }

  // The record must end exactly here: trailing bytes mean a record of another layout.
  void ExpectEnd() const {
    if (pos_ != size_)
      throw EPackageError(String(what_) + ": unexpected bytes at the end (" + std::to_string(size_ - pos_) +
                          ")");
  }
  [[noreturn]] void Fail(const String& message) const { throw EPackageError(String(what_) + ": " + message); }
  std::size_t Position() const { return pos_; }

 private:
  void Need(std::size_t n, const char* field) const {
    if (n > size_ - pos_)
      throw EPackageError(String(what_) + ": truncated at byte " + std::to_string(pos_) + " (" + field + ")");
  }
  const Byte* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  const char* what_;
};

}  // namespace vcl::packages
