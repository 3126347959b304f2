/*
 * Executes the front command once per update and moves it to the undo stack when done.
 */
#include "framework/utils/CommandStack.h"

namespace brivane {

void CommandStack::ManualUpdate() {
    if (commandQueue_.empty())
        return;
    currentCommand = commandQueue_.front();
    currentCommand->Execute();
    // `Execute` may clear the queue; the command is then not found here and isn't kept for
    // undoing.
    if (currentCommand->IsDone && std::erase(commandQueue_, currentCommand) > 0)
        oldCommandStack_.push_back(currentCommand);
}

void CommandStack::UndoLastCommand() {
    if (oldCommandStack_.empty())
        return;
    // Removed before `Undo` runs, so a nested undo reaches the command before it.
    const auto command = std::move(oldCommandStack_.back());
    oldCommandStack_.pop_back();
    command->Undo();
}

void CommandStack::Clear() {
    commandQueue_.clear();
    oldCommandStack_.clear();
}

} // namespace brivane
