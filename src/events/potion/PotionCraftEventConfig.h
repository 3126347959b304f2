#pragma once

#include "events/scheduler/EventConfig.h"
#include "framework/resources/RewardData.h"

#include <QColor>

namespace brivane {

inline constexpr int kOpeningPotionPoints = 5;
/// As many as fit on the shelf.
inline constexpr int kMostPotionColors = 7;
inline constexpr int kEmptySlot = -1;

struct PotionColorAsset {
    QColor color;
    QString icon;
};

struct PotionCraftStage {
    /// Also the number of slots, since each colour is used once.
    int numOfColors = 0;
    ResourceReward stageReward;
};

struct PotionCraftEventConfig : EventConfig {
    explicit PotionCraftEventConfig(const ConfigNode& node);

    int StageCount() const { return static_cast<int>(stages.size()); }

    int pointsPerWin;
    std::vector<PotionColorAsset> potionColorAssets;
    std::vector<PotionCraftStage> stages;
    RewardData finalReward;
};

} // namespace brivane
