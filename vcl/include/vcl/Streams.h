// Streams and the two form-file formats: the binary form ("TPF0") and its text form.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "vcl/SysUtils.h"
#include "vcl/System.h"

namespace vcl {

class TComponent;
class TReader;

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
// Raised by RegisterClass for a second class of an already registered name, and by the form
// formats for malformed input.
class EFilerError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EReadError : public EFilerError {
 public:
  using EFilerError::EFilerError;
};
class EWriteError : public EFilerError {
 public:
  using EFilerError::EFilerError;
};
// Malformed text form; the message ends with the line and column.
class EParserError : public Exception {
 public:
  using Exception::Exception;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  // Read and Write transfer what they can and return the count.
  virtual Int64 Read(void* buffer, Int64 count) = 0;
  virtual Int64 Write(const void* buffer, Int64 count) = 0;
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

  // Raise EReadError "Stream read error" / EWriteError "Stream write error" on a short transfer.
  void ReadBuffer(void* buffer, Int64 count);
  void WriteBuffer(const void* buffer, Int64 count);
  Int64 GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(Int64 position) { Seek(position, soBeginning); }
  virtual Int64 GetSize();
  // Copies `count` bytes from the source's position; 0 copies the whole source from its start.
  Int64 CopyFrom(TStream& source, Int64 count);
  // Everything from the position to the end.
  std::string ReadRest();

  // Binary form of `instance` and its children at the position.
  void WriteComponent(TComponent* instance);
  // Reads a binary form into `instance`, or into a new root made from the file's class name
  // when it is null. On failure every component the read created is freed.
  TComponent* ReadComponent(TComponent* instance);
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override { return static_cast<Int64>(FData.size()); }
  void SetSize(Int64 size);
  void Clear();
  const std::string& Data() const { return FData; }
  const void* Memory() const { return FData.data(); }

 protected:
  std::string FData;
  Int64 FPosition = 0;
};

// A memory stream that starts with the given bytes and hands them back as a string.
class TStringStream : public TMemoryStream {
 public:
  explicit TStringStream(std::string data = {});
  const std::string& DataString() const { return FData; }
};

enum TFileMode { fmOpenRead, fmOpenWrite, fmOpenReadWrite, fmCreate };

class TFileStream : public TStream {
 public:
  // Raises EFOpenError "Cannot open file \"x\"" (fmCreate: "Cannot create file \"x\"").
  TFileStream(const String& path, TFileMode mode);
  ~TFileStream() override;
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  // Flushes and reports whether every write reached the file.
  bool Flush();

 private:
  std::FILE* FFile = nullptr;
  bool FFailed = false;
};

// Binary form value tags.
enum TValueType : Byte {
  vaNull = 0x00,
  vaList = 0x01,
  vaInt8 = 0x02,
  vaInt16 = 0x03,
  vaInt32 = 0x04,
  vaExtended = 0x05,
  vaString = 0x06,
  vaIdent = 0x07,
  vaFalse = 0x08,
  vaTrue = 0x09,
  vaBinary = 0x0A,
  vaSet = 0x0B,
  vaLString = 0x0C,
  vaNil = 0x0D,
  vaCollection = 0x0E,
  vaSingle = 0x0F,
  vaCurrency = 0x10,
  vaDate = 0x11,
  vaWString = 0x12,
  vaInt64 = 0x13,
  vaUTF8String = 0x14,
  vaDouble = 0x15,
};

// Text form to binary form and back. Malformed text raises EParserError with line and column,
// malformed binary EReadError with the byte offset; `out` is written only on success.
void ObjectTextToBinary(TStream& in, TStream& out);
void ObjectBinaryToText(TStream& in, TStream& out);

// Reads a form held in memory, text or binary (told by the "TPF0" signature); errors in text
// name the line and column. `reader` (optional) carries the reader's options.
TComponent* ReadFormData(const std::string& data, TComponent* instance, TReader* reader = nullptr);
// The class name of the root of a form held in memory, text or binary.
String FormClassName(const std::string& data);
// Whether form data is binary: "TPF0", or the resource header some IDEs write before it.
bool IsBinaryFormData(const std::string& data);
// Reads a form file, text or binary (told by the "TPF0" signature), like TStream::ReadComponent.
TComponent* ReadComponentFile(const String& path, TComponent* instance);
// Writes to a temporary file beside `path` and renames it into place, so a failed write leaves
// the old file as it was. A form read losslessly is saved keeping its file: what still writes
// as it did when read is given back byte for byte, in the file's own line endings.
void WriteComponentFile(const String& path, TComponent* instance, bool asText = true);
// The bytes WriteComponentFile writes.
std::string FormFileBytes(TComponent* instance, bool asText);
// The form written whole by the writer, in its own layout, whatever file it was read from (what a
// file read losslessly kept is written too): for checking published tables against real files.
std::string FormFileRewritten(TComponent* instance, bool asText);

// ---- Forms under version control ------------------------------------------------------------

// One difference between two versions of a form, its component named by its path in the form
// (Form1.Deck1.<page 2>; unnamed pages by their place).
enum TFormChangeKind { fcAdded, fcRemoved, fcMoved, fcPropertyChanged, fcPropertyAdded, fcPropertyRemoved };
struct TFormChange {
  TFormChangeKind Kind;
  String Path;    // the component, or the component and property (Form1.Deck1.Caption)
  String Before;  // a value as the text form writes it; a parent's path for a move
  String After;
  String Describe() const;  // one line, as formtool diff prints it
};
// The differences from `before` to `after` (either format, any mix); empty when they are the
// same form. Raises the readers' errors.
std::vector<TFormChange> DiffForms(const std::string& before, const std::string& after);

// A three-way merge of a form: what `theirs` changed since `base` applied to `ours`, component by
// component and property by property. What neither side changed is written as `ours` has it, byte
// for byte, in ours' format. A conflict (one property changed to two values; a component changed
// on one side and removed on the other; one added on both sides differently) keeps ours.
struct TFormConflict {
  String Path;
  String Ours;
  String Theirs;
};
struct TFormMerge {
  std::string Bytes;
  std::vector<TFormConflict> Conflicts;
};
TFormMerge MergeForms(const std::string& base, const std::string& ours, const std::string& theirs);

}  // namespace vcl
