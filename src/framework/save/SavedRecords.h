/*
 * Plain records that SaveLoadGameData spreads over separate entries, one per field or slot. Their
 * defaults match what absent entries read as.
 */
#pragma once

#include "engine/WallClock.h"

#include <QString>

#include <vector>

namespace brivane {

struct RaceEventBotData {
    int level = 0;
    int lastDisplayLevel = 0;
    int avatarId = 0;
    int frameId = 0;
    QString botName;
    int configId = 0;
    int rank = 0;
    DateTime lastProgressTime = kMinDate;

    friend bool operator==(const RaceEventBotData&, const RaceEventBotData&) = default;
};

struct PotionFailData {
    // One inner vector per failed order, holding one value per slot.
    std::vector<std::vector<int>> failedOrders;
};

struct WeeklyTaskData {
    int currentProgress = 0;
    int lastDisplayProgress = 0;
    bool rewardReceived = false;
};

} // namespace brivane
