// A form's pieces handed over in file order as they are parsed, for work that needs no tree:
// the converters write each piece as soon as it is read. A form of 10,000 pages is a tree of
// tens of megabytes, and building and freeing it cost the converters more than parsing and
// writing together. Parsing into a sink makes every check, and fails with every message and
// position, that parsing into the tree does.
#pragma once

#include <exception>

#include "formfiles/FormTree.h"

namespace vcl::formfiles {

class FormSink {
 public:
  virtual ~FormSink() = default;
  // `depth` is 1 for the root. The header's Properties and Children are empty; a property is
  // valid during the call only.
  virtual void Header(const FormObject& header, int depth) = 0;
  virtual void Property(const FormProperty& prop, int depth) = 0;  // of the object at `depth`
  virtual void PropertiesEnd(int depth) = 0;
  virtual void End(int depth) = 0;
};

// As ParseText and ParseBinaryAt (whose `end` must be the data's end), into `sink`.
void ParseTextInto(const std::string& text, FormSink& sink);
void ParseBinaryInto(const std::string& data, size_t start, FormSink& sink);

// What a writer throws is held until the parse is over, so that a fault of the file met later
// (which parsing the whole tree first would report) still wins; after the first failure
// nothing more is written.
class HeldFailure {
 public:
  template <class Write>
  void Run(Write write) {
    if (FFailure) return;
    try {
      write();
    } catch (...) {
      FFailure = std::current_exception();
    }
  }
  void Rethrow() const {
    if (FFailure) std::rethrow_exception(FFailure);
  }

 private:
  std::exception_ptr FFailure;
};

// The converters: the output of writing the tree the input parses into, without the tree.
// TextToBinary's output starts with "TPF0"; BinaryToText reads the object at `start`.
void TextToBinary(const std::string& text, std::string& out);
void BinaryToText(const std::string& data, size_t start, std::string& out);

}  // namespace vcl::formfiles
