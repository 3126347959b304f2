#pragma once

#include "engine/Saturate.h"

#include <QString>

#include <array>

namespace brivane {

/// One row of a leaderboard.
struct UserRankData {
    /// The place, counted from 1.
    int GetRank() const { return SaturatingAdd(Rank, 1); }

    QString UserId;
    QString RealName;
    QString Country;
    int Score = 0;
    int GameLevel = 0;
    /// Counted from 0, but from 1 in the hall of fame.
    int Rank = 0;
    int AvatarId = 0;
    int BorderId = 0;
    int ClanLogo = 0;
    int ClanId = 0;
    QString ClanName;
    int IsBattlePass = 0;
    int IsCollectionTitle = 0;
    int SeasonId = 0;
};

/// The running season of the players' tournament.
struct TournamentInfo {
    /// Milestones are rewards 1 to 3; this is the one for a place in the previous season.
    static constexpr int kTopRewardId = 4;

    int seasonId = -1;
    double secondsRemaining = 0;
    std::array<int, 3> milestoneScores{};
    int groupId = 0;
    int raceScore = 0;
    /// 1 for each reward that has been claimed.
    std::array<int, 4> rewardStatus{};
};

/// The payload of the test message.
struct PlayerDataTest {
    QString Name;
    int Level = 0;
    float Health = 0;
};

} // namespace brivane
