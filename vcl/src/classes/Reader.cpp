// TReader: the form tree to live components. Nothing of the file is trusted: each property is
// checked against the class's published table and its type before its setter runs, and a read
// that fails frees every component it created and puts the root's properties back. The engine
// that reads is in ReadEngine.h and its parts.
#include "classes/Placeholder.h"
#include "classes/ReadEngine.h"
#include "vcl/Classes.h"

namespace vcl {

// Turns a parsed form tree into live components, creating the root or filling the one passed in.
// ReadRootComponent hands the root to ReadEngine::Read, which makes a node current and calls the
// instance's ReadState; ReadData then applies that node, properties first and children after, and
// each child goes through Read in turn. ReaderState carries the current node and the lists that
// completion or undoing needs. References between components wait until the whole tree is built,
// and Loaded is called last. A failure on the way undoes the read and is thrown on.
VCL_DEFINE_CLASS(TReader, TObject, nullptr, nullptr)

TReader::TReader() : FState(std::make_unique<formfiles::ReaderState>()) {}
TReader::TReader(TStream& stream) : TReader() { FStream = &stream; }
TReader::~TReader() = default;

void TReader::ReadData(TComponent* instance) {
  const formfiles::FormObject* node = FState->current;
  if (node == nullptr || instance == nullptr) return;
  formfiles::ReadEngine engine(*this, *FState);
  engine.Properties(instance, *node);
  engine.Children(instance, *node);
}

TComponent* TReader::ReadRootComponent(TComponent* root) {
  if (FStream == nullptr) throw EReadError("The reader has no stream");
  if (FLossless) return ReadRootDocument(formfiles::ParseDocument(FStream->ReadRest()), root);
  const formfiles::FormObject form = formfiles::ParseBinary(FStream->ReadRest());
  return ReadRootComponent(form, root);
}

const std::vector<TFormNote>& TReader::GetNotes() const { return FState->notes; }

String TFormNote::Position() const { return formfiles::FilePos{Line, Column}.Describe(); }

TComponent* TReader::ReadRootDocument(std::shared_ptr<const formfiles::FormDocument> document,
                                      TComponent* root) {
  FDocument = std::move(document);
  FState->document = FDocument;
  try {
    root = ReadRootComponent(FDocument->Root, root);
  } catch (...) {
    FState->document = nullptr;
    throw;
  }
  FState->document = nullptr;
  return root;
}

namespace formfiles {

// What the writer writes for each component right after the read: a later save compares with
// it to tell what the user changed.
void TakeSnapshots(TComponent* root) {
  FormObject tree;
  TWriter().WriteRootComponent(root, tree);
  std::vector<FormObject*> pending{&tree};
  while (!pending.empty()) {
    FormObject* node = pending.back();
    pending.pop_back();
    if (node->Component != nullptr) {
      if (StreamedRecord* record = node->Component->GetStreamed()) {
        // The tree is thrown away: its properties move into the record.
        record->Snapshot = std::move(node->MergedKept ? node->Published : node->Properties);
        record->SnapshotName = node->Name;
        record->HasSnapshot = true;
      }
    }
    for (FormObject& child : node->Children) pending.push_back(&child);
  }
}

}  // namespace formfiles

void SnapshotFormFile(TComponent* root) {
  if (root != nullptr && root->GetStreamed() != nullptr) formfiles::TakeSnapshots(root);
}

TComponent* TReader::ReadRootComponent(const formfiles::FormObject& form, TComponent* root) {
  formfiles::ReaderState& state = *FState;
  const bool createRoot = root == nullptr;
  if (createRoot && FLossless && GetClass(form.ClassName) == nullptr) {
    root = new TPlaceholderComponent(nullptr, form.ClassName);
    root->Streamed().Placeholder = true;
    state.created.Add(root);
  } else if (createRoot) {
    TClass cls = GetClass(form.ClassName);
    if (cls == nullptr)
      throw EClassNotFound("Class " + form.ClassName + " not found (at " + form.Pos.Describe() + ")");
    if (cls->Create == nullptr) {
      throw EReadError("Class " + form.ClassName + " cannot be created from a form file (at " +
                       form.Pos.Describe() + ")");
    }
    root = cls->Create(nullptr);
    state.created.Add(root);
  }
  const String oldName = root->GetName();
  std::vector<formfiles::SavedValue> saved;
  if (!createRoot) formfiles::SaveProperties(root, saved);

  FRoot = root;
  FOwner = root;
  FParent = nullptr;
  formfiles::ReadEngine engine(*this, state);
  try {
    try {
      root->SetName(form.Name);
    } catch (const Exception& e) {
      throw EReadError(e.Message() + " (at " + form.Pos.Describe() + ")");
    }
    if (FLossless && (form.Flags & formfiles::ffInherited)) engine.ReadInheritance(root, form, FFileName, 0);
    if (FLossless) engine.Remember(root, form, nullptr);
    engine.Read(root, form);
    engine.ResolveReferences();
  } catch (...) {
    // Nothing half-attached: the fields point at nothing, what was created is freed, and the
    // root that was being filled gets its properties back.
    for (auto& [field, component] : state.boundFields) field->Set(root, nullptr);
    state.boundFields.clear();
    state.loaded.clear();
    state.loadedSet.clear();
    state.containers.clear();
    state.entries.clear();
    state.references.clear();
    state.created.FreeAll();
    if (!createRoot && FLossless) {
      formfiles::StreamedRecord& record = root->Streamed();
      record.Kept.clear();
      record.Node = nullptr;
      record.Doc = nullptr;
    }
    if (!createRoot) {
      formfiles::RestoreProperties(saved);
      try {
        root->SetName(oldName);
      } catch (const Exception&) {
      }
      root->SetLoading(false);
    }
    FRoot = FOwner = FParent = nullptr;
    throw;
  }
  state.created.Forget();
  state.boundFields.clear();
  // Loaded once the whole form is there, in reading order: a component before its children.
  std::vector<TComponent*> loaded;
  loaded.swap(state.loaded);
  state.loadedSet.clear();
  state.entries.clear();
  for (TComponent* c : loaded) c->Loaded();
  if (FLossless) {
    formfiles::ReadEngine(*this, state).NestUnlisted();
    formfiles::TakeSnapshots(root);
  }
  return root;
}

}  // namespace vcl
