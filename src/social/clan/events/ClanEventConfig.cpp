/*
 * Builds the clan event settings from a config node, checking the milestone lists as it reads
 * them. Milestone points and milestone rewards are matched by index, so both are read against the
 * same count.
 */
#include "social/clan/events/ClanEventConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

// Equal neighbours fail as well as falling ones: 10, 20, 20 is refused because 20 >= 20. Strict
// rising leaves every milestone a stretch of points of its own.
std::vector<int> ReadMilestones(const ConfigNode& node, int count) {
    const std::vector<int> points = node.Ints(0, 1);
    node.Require(std::ssize(points) == count, QString("must hold %1 milestones").arg(count));
    node.Require(std::ranges::adjacent_find(points, std::greater_equal()) == points.end(),
                 "must rise strictly");
    return points;
}

} // namespace

ClanEventConfig ClanEventConfig::FromConfig(const ConfigNode& node) {
    return {
        .enableClanEvent = node["enableClanEvent"].Bool(),
        .enableClanTournament = node["enableClanTournament"].Bool(),
        .weeklyEventMilestones = ReadMilestones(node["weeklyEventMilestones"], kWeeklyMilestoneCount),
        .weeklyEventMilestoneReward =
            node["weeklyEventMilestoneReward"].List(RewardData::FromConfig, kWeeklyMilestoneCount),
        .weeklyEventTopReward = node["weeklyEventTopReward"].List(ResourceReward::FromConfig),
        .tournamentMilestones = ReadMilestones(node["tournamentMilestones"], kTournamentMilestoneCount),
        .tournamentMilestoneReward =
            node["tournamentMilestoneReward"].List(RewardData::FromConfig, kTournamentMilestoneCount),
        .tournamentTopReward = node["tournamentTopReward"].List(RewardData::FromConfig),
    };
}

} // namespace brivane
