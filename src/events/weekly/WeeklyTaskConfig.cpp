/*
 * Reads the week's tasks and chests from config and checks them against each other, so that the
 * last chest can be reached with the stars on offer.
 */
#include "events/weekly/WeeklyTaskConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

WeeklyTaskInfo ReadTask(const ConfigNode& node) {
    return {node["description"].String(), node["targetNumber"].Int(1), node["starReward"].Int(1, 1000),
            node["iconSprite"].String(), node["goal"].Enum<WeeklyGoal>()};
}

WeeklyTaskReward ReadChest(const ConfigNode& node) {
    return {RewardData::FromConfig(node["rewards"]), node["starRequired"].Int(1)};
}

} // namespace

WeeklyTaskConfig WeeklyTaskConfig::FromConfig(const ConfigNode& node) {
    const ConfigNode chests = node["weeklyRewards"];
    WeeklyTaskConfig config{node["taskInfos"].List(ReadTask, 1), chests.List(ReadChest, 1)};

    int stars = 0;
    for (const WeeklyTaskInfo& task : config.taskInfos)
        stars += task.starReward;
    chests.Require(std::ranges::is_sorted(config.weeklyRewards, {}, &WeeklyTaskReward::starRequired),
                   "must be in order of stars");
    // The list is sorted by now, so checking the last chest covers the others. Tasks paying 1, 2
    // and 3 stars allow a last chest at 6, not at 7.
    chests.Require(config.weeklyRewards.back().starRequired <= stars, "needs more stars than the tasks pay");
    return config;
}

} // namespace brivane
