#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace brivane {

class ICommand {
public:
    virtual ~ICommand() = default;

    /// Called again and again until it sets `IsDone`.
    virtual void Execute() = 0;
    virtual void Undo() = 0;

    bool IsDone = false;
};

/// Runs commands one after another, and keeps the finished ones for undoing.
class CommandStack {
public:
    void PushCommand(std::shared_ptr<ICommand> command) { commandQueue_.push_back(std::move(command)); }
    void ManualUpdate();
    /// Does nothing when no command has finished.
    void UndoLastCommand();
    void Clear();

    int CommandCount() const { return static_cast<int>(commandQueue_.size()); }
    int OldCommandCount() const { return static_cast<int>(oldCommandStack_.size()); }

    std::shared_ptr<ICommand> currentCommand;

private:
    std::deque<std::shared_ptr<ICommand>> commandQueue_;
    std::vector<std::shared_ptr<ICommand>> oldCommandStack_;
};

} // namespace brivane
