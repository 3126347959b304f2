#pragma once

#include "level/tools/ToolSlot.h"

namespace brivane {

class BoardController;
class BuyToolBoosterPopup;
class ToolController;
class TutorialManager;
class UIUseBooster;

/// One button of the level's tool bar.
class UIBoosterItem final : public ToolSlot {
    Q_OBJECT

public:
    /// What a button of the bar shows its tool with and spends it on.
    struct Uses {
        GameResourceManager& resources;
        const UserController& user;
        /// Sells more of a tool that has run out.
        BuyToolBoosterPopup& buyToolBoosterPopup;
        BoardController& board;
        ToolController& tools;
        UIUseBooster& toolPicker;
        TutorialManager& tutorial;
    };

    UIBoosterItem(const ViewServices& view, const Uses& uses, ResourceType type);

    /// At the start of a level: also queues the tool's lesson when that is due.
    void Setup();
    void OnClick() override;
    int UnlockLevel() const override;

    /// The tool has nothing to work on, for the display to say so.
    Signal<> Unavailable;

private:
    void OnClickBooster();
    void UseShuffle();

    const Uses uses_;
};

} // namespace brivane
