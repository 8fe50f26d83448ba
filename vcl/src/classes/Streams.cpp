// Streams: memory, string and file streams, and the format converters built on the form tree.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "formfiles/FormSink.h"

namespace vcl {

// Implements the stream classes and the conversion between text and binary forms. Descendants
// supply Read, Write and Seek, which may transfer less than asked; ReadBuffer and WriteBuffer turn
// a short transfer into an exception, and the copying helpers are built on them. The converters
// read the rest of the input, pass it through the form tree and write the result.
void TStream::ReadBuffer(void* buffer, Int64 count) {
  if (count < 0 || Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
  if (count < 0 || Write(buffer, count) != count) throw EWriteError("Stream write error");
}

// Measures by seeking to the end and back, so the stream must be seekable; the position is
// restored.
Int64 TStream::GetSize() {
  const Int64 position = Seek(0, soCurrent);
  const Int64 size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

Int64 TStream::CopyFrom(TStream& source, Int64 count) {
  // Zero means the whole source, from its start; any other count is taken from the current
  // position.
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  char buffer[64 * 1024];
  Int64 left = count;
  while (left > 0) {
    const Int64 chunk = std::min<Int64>(left, sizeof buffer);
    source.ReadBuffer(buffer, chunk);
    WriteBuffer(buffer, chunk);
    left -= chunk;
  }
  return count;
}

std::string TStream::ReadRest() {
  // A position beyond the end gives an empty string, not a negative length.
  const Int64 left = std::max<Int64>(0, GetSize() - GetPosition());
  std::string out(static_cast<size_t>(left), '\0');
  ReadBuffer(out.data(), left);
  return out;
}

// ---- Memory -----------------------------------------------------------------------------------

Int64 TMemoryStream::Read(void* buffer, Int64 count) {
  const Int64 size = GetSize();
  // With size 10, position 8 and count 5 this gives 2; at position 12 the difference is -2 and
  // nothing is read.
  const Int64 n = std::clamp<Int64>(std::min(count, size - FPosition), 0, size);
  if (n > 0) std::memcpy(buffer, FData.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
  if (count <= 0) return 0;
  const auto end = static_cast<size_t>(FPosition + count);
  // Writing after a seek past the end fills the gap with zero bytes.
  if (end > FData.size()) FData.resize(end);
  std::memcpy(FData.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition += count;
  return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  const Int64 base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : GetSize();
  // Stops at 0 but may lie past the end; the data grows only on a write.
  FPosition = std::max<Int64>(0, base + offset);
  return FPosition;
}

void TMemoryStream::SetSize(Int64 size) {
  FData.resize(static_cast<size_t>(std::max<Int64>(0, size)));
  FPosition = std::min<Int64>(FPosition, GetSize());
}

void TMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

TStringStream::TStringStream(std::string data) { FData = std::move(data); }

// ---- Files ------------------------------------------------------------------------------------

TFileStream::TFileStream(const String& path, TFileMode mode) {
  const String what =
      String(mode == fmCreate ? "Cannot create file \"" : "Cannot open file \"") + path + "\"";
  // Only regular files: a directory reads as garbage sizes, and a FIFO or device blocks or never ends.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) throw EFOpenError(what + ": it is a directory");
    if (!S_ISREG(info.st_mode)) throw EFOpenError(what + ": it is not a regular file");
  }
  const char* modes[] = {"rb", "r+b", "r+b", "w+b"};
  FFile = std::fopen(path.c_str(), modes[mode]);
  if (FFile == nullptr) throw EFOpenError(what + ": " + std::strerror(errno));
}

// The constructor throws when the open fails, so FFile is not null here.
TFileStream::~TFileStream() { std::fclose(FFile); }

Int64 TFileStream::Read(void* buffer, Int64 count) {
  if (count <= 0) return 0;
  return static_cast<Int64>(std::fread(buffer, 1, static_cast<size_t>(count), FFile));
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
  if (count <= 0) return 0;
  const auto written = static_cast<Int64>(std::fwrite(buffer, 1, static_cast<size_t>(count), FFile));
  // One short write marks the stream for good, and each later Flush returns false.
  FFailed = FFailed || written != count;
  return written;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  if (std::fseek(FFile, static_cast<long>(offset), whence) != 0) return -1;
  return static_cast<Int64>(std::ftell(FFile));
}

bool TFileStream::Flush() { return std::fflush(FFile) == 0 && !FFailed && !std::ferror(FFile); }

// ---- Format conversion ------------------------------------------------------------------------

namespace {

// The outputs are reserved at about their usual share of the input (binary takes about half the
// bytes of the text, text about twice the binary), so they seldom grow as they are written; at
// most 64 MiB, so that a large input refused at its first bytes costs no large allocation.
size_t OutputReserve(size_t inputSize, double share) {
  return std::min(static_cast<size_t>(static_cast<double>(inputSize) * share) + 64, size_t{64} << 20);
}

}  // namespace

// Written as they are read, without building the form's tree.
void ObjectTextToBinary(TStream& in, TStream& out) {
  const std::string text = in.ReadRest();
  std::string binary;
  binary.reserve(OutputReserve(text.size(), 0.5));
  formfiles::TextToBinary(text, binary);
  out.WriteBuffer(binary.data(), static_cast<Int64>(binary.size()));
}

void ObjectBinaryToText(TStream& in, TStream& out) {
  // Binary forms with a resource header before "TPF0" read as well; anything else is refused as
  // a binary form ("Illegal stream image").
  const std::string data = in.ReadRest();
  std::string text;
  text.reserve(OutputReserve(data.size(), 2));
  formfiles::BinaryToText(data, formfiles::BinaryFormStart(data), text);
  out.WriteBuffer(text.data(), static_cast<Int64>(text.size()));
}

}  // namespace vcl
