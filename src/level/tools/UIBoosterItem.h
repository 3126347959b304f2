#pragma once

#include "level/tools/ToolSlot.h"

namespace brivane {

class BoardController;
class ToolController;
class TutorialManager;
class UIUseBooster;
struct StoreModule;

/// One button of the level's tool bar.
class UIBoosterItem final : public ToolSlot {
    Q_OBJECT

public:
    UIBoosterItem(const ViewServices& view, GameResourceManager& resources, const UserController& user,
                  StoreModule& store, BoardController& board, ToolController& tools, UIUseBooster& toolPicker,
                  TutorialManager& tutorial, ResourceType type);

    /// At the start of a level: also queues the tool's lesson when that is due.
    void Setup();
    void OnClick() override;
    int UnlockLevel() const override;

    /// The tool has nothing to work on, for the display to say so.
    Signal<> Unavailable;

private:
    void OnClickBooster();
    void UseShuffle();

    StoreModule& store_;
    BoardController& board_;
    ToolController& tools_;
    UIUseBooster& toolPicker_;
    TutorialManager& tutorial_;
};

} // namespace brivane
