// Saving a form that was read from a file: each component's entry is given back as the file
// had it where the component still writes what it wrote right after reading; what changed is
// written in the writer's layout at its place, new components where the writer puts them.
// Inherited entries write only what differs from the ancestor.
#include <unordered_map>

#include "formfiles/FormStreamed.h"
#include "vcl/Classes.h"

namespace vcl::formfiles {

namespace {

class Composer {
 public:
  Composer(const FormDocument* doc, bool text) : FDoc(doc), FText(text) {}

  // Returns false when the object writes nothing (an ancestor's component nobody changed).
  bool Object(const FormObject& node, int indent, std::string& out) {
    const StreamedRecord* record = node.Component != nullptr ? node.Component->GetStreamed() : nullptr;
    if (node.Component == nullptr) {
      RawObject(node, indent, out);
      return true;
    }
    if (record != nullptr && record->FromAncestor && record->Doc.get() != RootDoc()) {
      return AncestorObject(node, *record, indent, out);
    }
    const FormObject* source = record != nullptr && record->HasSnapshot ? record->Node : nullptr;
    const bool same = source != nullptr && record->Doc.get() == FDoc && FDoc != nullptr;
    // The header as read when the component still has the name it had after the read (a Name
    // property in the file may have renamed it then).
    const bool sameHeader = source != nullptr && node.ClassName == source->ClassName &&
                            node.Name == record->SnapshotName && node.Flags == source->Flags &&
                            (!(node.Flags & ffChildPos) || node.ChildPos == source->ChildPos);
    if (same && sameHeader && SameProperties(record->Snapshot, node.PublishedProperties())) {
      out.append(FDoc->Bytes, source->Begin, source->PropsEnd - source->Begin);
    } else {
      if (same && sameHeader) {
        out.append(FDoc->Bytes, source->Begin, source->HeaderEnd - source->Begin);
      } else {
        Header(node, indent, out);
      }
      if (source != nullptr) {
        MergedProperties(node, *record, *source, same, indent + 2, out);
      } else {
        for (const FormProperty& prop : node.Properties) Property(prop, indent + 2, out);
      }
      if (!FText) out.push_back('\0');
    }
    for (const FormObject& child : node.Children) {
      if (child.Component == nullptr && same) {
        out.append(FDoc->Bytes, child.Begin, child.End - child.Begin);  // kept whole, as read
      } else {
        Object(child, indent + 2, out);
      }
    }
    if (same) {
      out.append(FDoc->Bytes, source->EndBegin, source->End - source->EndBegin);
    } else {
      End(indent, out);
    }
    return true;
  }

  void SetRootDoc(const FormDocument* doc) { FRootDoc = doc; }

 private:
  const FormDocument* RootDoc() const { return FRootDoc; }

  // A component of the ancestor that this file does not mention: written only for what changed
  // in it or below it since the read.
  bool AncestorObject(const FormObject& node, const StreamedRecord& record, int indent, std::string& out) {
    std::string body;
    std::unordered_map<std::string, const FormValue*> before;
    for (const FormProperty& prop : record.Snapshot) before[prop.Name] = &prop.Value;
    bool any = false;
    for (const FormProperty& prop : node.PublishedProperties()) {
      auto it = before.find(prop.Name);
      if (it != before.end() && SameValue(*it->second, prop.Value)) continue;
      Property(prop, indent + 2, body);
      any = true;
    }
    if (!FText) body.push_back('\0');
    for (const FormObject& child : node.Children) any = Object(child, indent + 2, body) || any;
    if (!any) return false;
    FormObject header = node;
    header.Flags |= ffInherited;
    Header(header, indent, out);
    out += body;
    End(indent, out);
    return true;
  }

  // The file's properties in the file's order: each one the component still writes as it did
  // is given back (as read, when from this file), one whose value changed is written anew in
  // its place, one no longer written is left out; properties written now that were not
  // written before follow the one the writer puts before them.
  void MergedProperties(const FormObject& node, const StreamedRecord& record, const FormObject& source,
                        bool same, int indent, std::string& out) {
    std::unordered_map<std::string, const FormValue*> before, now;
    for (const FormProperty& prop : record.Snapshot) before[UpperCase(prop.Name)] = &prop.Value;
    for (const FormProperty& prop : node.PublishedProperties()) now[UpperCase(prop.Name)] = &prop.Value;
    auto unchanged = [&](const std::string& key) {
      auto b = before.find(key), n = now.find(key);
      if (b == before.end() || n == now.end()) return b == before.end() && n == now.end();
      return SameValue(*b->second, *n->second);
    };
    struct Piece {
      std::string key;
      const FormProperty* file = nullptr;     // given back as read
      const FormProperty* written = nullptr;  // written in the writer's layout
    };
    std::vector<Piece> pieces;
    std::unordered_map<std::string, const FormProperty*> published;
    for (const FormProperty& prop : node.PublishedProperties()) published[UpperCase(prop.Name)] = &prop;
    std::unordered_map<std::string, bool> inFile;
    for (const FormProperty& prop : source.Properties) {
      const std::string key = UpperCase(prop.Name);
      inFile[key] = true;
      if (unchanged(key)) {
        pieces.push_back({key, &prop, nullptr});
      } else if (auto it = published.find(key); it != published.end()) {
        pieces.push_back({key, nullptr, it->second});
      }
      // else: the property went back to its default, and leaves the file
    }
    // The new ones go after the nearest property before them (in the writer's order) that is
    // in the file.
    size_t anchor = 0;  // where the next new one goes
    for (const FormProperty& prop : node.PublishedProperties()) {
      const std::string key = UpperCase(prop.Name);
      if (inFile.count(key) != 0) {
        for (size_t i = 0; i < pieces.size(); ++i) {
          if (pieces[i].key == key) anchor = i + 1;
        }
      } else if (!unchanged(key)) {
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(anchor), Piece{key, nullptr, &prop});
        ++anchor;
      }
    }
    for (const Piece& piece : pieces) {
      if (piece.file != nullptr && same) {
        out.append(FDoc->Bytes, piece.file->Begin, piece.file->End - piece.file->Begin);
      } else {
        Property(piece.file != nullptr ? *piece.file : *piece.written, indent, out);
      }
    }
  }

  void RawObject(const FormObject& node, int indent, std::string& out) {
    if (FText) {
      Text(out, [&](std::string& s) { WriteTextObject(node, indent, s); });
    } else {
      WriteBinaryObject(node, out);
    }
  }
  void Header(const FormObject& node, int indent, std::string& out) {
    if (FText) {
      Text(out, [&](std::string& s) { WriteTextHeader(node, indent, s); });
    } else {
      WriteBinaryHeader(node, out);
    }
  }
  void Property(const FormProperty& prop, int indent, std::string& out) {
    if (FText) {
      Text(out, [&](std::string& s) { WriteTextProperty(prop, indent, s); });
    } else {
      WriteBinaryProperty(prop, out);
    }
  }
  void End(int indent, std::string& out) {
    if (FText) {
      Text(out, [&](std::string& s) { WriteTextEnd(indent, s); });
    } else {
      out.push_back('\0');
    }
  }

  // Writes a text piece, in the file's line endings.
  template <class F>
  void Text(std::string& out, F write) {
    if (FDoc == nullptr || !FDoc->Crlf) {
      write(out);
      return;
    }
    std::string piece;
    write(piece);
    AppendInLineEndings(out, piece, true);
  }

  const FormDocument* FDoc;  // the file the form was read from, when the save is in its format
  const FormDocument* FRootDoc = nullptr;
  bool FText;
};

}  // namespace

void AppendInLineEndings(std::string& out, const std::string& piece, bool crlf) {
  if (!crlf) {
    out += piece;
    return;
  }
  for (char c : piece) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
}

void FollowResourceSize(const FormDocument& doc, std::string& out) {
  if (doc.ResourceSizeAt == std::string::npos || doc.ResourceSizeAt + 4 > out.size()) return;
  // The resource header counts the bytes after it: it grows and shrinks with them.
  std::uint32_t size = 0;
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<Byte>(out[doc.ResourceSizeAt + i]);
  size += static_cast<std::uint32_t>(out.size() - doc.Bytes.size());
  for (int i = 0; i < 4; ++i) out[doc.ResourceSizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
}

std::string ComposeForm(const FormObject& tree, const FormDocument* source, bool text) {
  const FormDocument* same = source != nullptr && source->Binary != text ? source : nullptr;
  Composer composer(same, text);
  composer.SetRootDoc(source);
  std::string out;
  if (same != nullptr) {
    out.append(same->Bytes, 0, same->Root.Begin);
  } else if (!text) {
    out += "TPF0";
  }
  composer.Object(tree, 0, out);
  if (same != nullptr) {
    out.append(same->Bytes, same->Root.End, std::string::npos);
    FollowResourceSize(*same, out);
  }
  return out;
}

}  // namespace vcl::formfiles
