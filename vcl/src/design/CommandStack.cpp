// The undo history of a designed form, and the commands that hold others.
#include "vcl/DesignCommands.h"

namespace vcl {

void TCommandStack::Run(std::unique_ptr<TDesignCommand> command) {
  command->Do();  // a refusal records nothing
  if (command->ChangedNothing()) return;
  FCommands.resize(FDone);
  // The saved state could only have been reached again by redoing what is dropped now.
  if (FSavedAt && *FSavedAt > FDone) FSavedAt.reset();
  FCommands.push_back(std::move(command));
  ++FDone;
  Changed();
}

bool TCommandStack::Undo() {
  if (!CanUndo()) return false;
  FCommands[FDone - 1]->Undo();
  --FDone;
  Changed();
  return true;
}

bool TCommandStack::Redo() {
  if (!CanRedo()) return false;
  FCommands[FDone]->Do();
  ++FDone;
  Changed();
  return true;
}

String TCommandStack::UndoDescription() const {
  return CanUndo() ? FCommands[FDone - 1]->Describe() : String();
}

String TCommandStack::RedoDescription() const { return CanRedo() ? FCommands[FDone]->Describe() : String(); }

void TCommandStack::MarkSaved() {
  FSavedAt = FDone;
  Changed();
}

void TCommandStack::Clear() {
  // Newest first: a later command may hold what an earlier one made.
  while (!FCommands.empty()) FCommands.pop_back();
  FDone = 0;
  FSavedAt = 0;
  Changed();
}

void TCommandStack::Changed() {
  if (OnChange) OnChange();
}

namespace {

class TCompoundCommand final : public TDesignCommand {
 public:
  TCompoundCommand(String description, std::vector<std::unique_ptr<TDesignCommand>> steps)
      : FDescription(std::move(description)), FSteps(std::move(steps)) {}
  ~TCompoundCommand() override {
    while (!FSteps.empty()) FSteps.pop_back();
  }

  void Do() override {
    size_t done = 0;
    try {
      for (; done < FSteps.size(); ++done) FSteps[done]->Do();
    } catch (...) {
      while (done > 0) FSteps[--done]->Undo();
      throw;
    }
  }
  void Undo() override {
    for (size_t i = FSteps.size(); i > 0; --i) FSteps[i - 1]->Undo();
  }
  String Describe() const override { return FDescription; }

 private:
  String FDescription;
  std::vector<std::unique_ptr<TDesignCommand>> FSteps;
};

}  // namespace

std::unique_ptr<TDesignCommand> CompoundCommand(String description,
                                                std::vector<std::unique_ptr<TDesignCommand>> steps) {
  return std::make_unique<TCompoundCommand>(std::move(description), std::move(steps));
}

}  // namespace vcl
