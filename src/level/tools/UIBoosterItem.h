#pragma once

#include "level/tools/ToolSlot.h"

namespace brivane {

struct LevelModule;

/// One button of the level's tool bar.
class UIBoosterItem final : public ToolSlot {
    Q_OBJECT

public:
    UIBoosterItem(LevelModule& level, ResourceType type);

    /// At the start of a level: also queues the tool's lesson when that is due.
    void Setup();
    void OnClick() override;
    int UnlockLevel() const override;

private:
    void OnClickBooster();
    void UseShuffle();

    LevelModule& level_;
};

} // namespace brivane
