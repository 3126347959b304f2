#pragma once

#include "net/records/PlayerRecords.h"
#include "social/leaderboard/LeaderboardUI.h"
#include "social/leaderboard/TournamentRewardConfigSO.h"

namespace brivane {

class GameResourceManager;

/// Decides when each ranking may be fetched, keeps the player's tournament, and grants its rewards.
class LeaderboardController {
public:
    /// `page` builds the screen, and its packets fetch the rankings; a tournament's reward goes to
    /// `resources`, and its wins are counted on `user`.
    LeaderboardController(const ViewServices& view, const LeaderboardPanel::Uses& page, UserController& user,
                          GameResourceManager& resources);

    void Start();

    // An answer is reused until the next tick of its fixed schedule.
    void ConnectScoreWorldLeaderBoard();
    void ConnectScoreLocationLeaderBoard();
    void RequestGetRankTournament(bool isNow);
    void RequestGetHistoryTournament();
    void RequestClanLeaderBoard();

    void RequestGetMileRewardTournament(int rewardId);
    void RequestGetRewardTopOldSeason();
    void AddScoreInTournament(int score);

    /// As last received: the time is not counted down, and a claim shows only in the next.
    const TournamentInfo& Tournament() const { return tournament_; }
    int MyScoreTournament() const { return myScore_; }

    const TournamentRewardConfigSO rewards;
    LeaderboardUI screen;

private:
    void ListenToServer();
    /// Shows the loading mark when a list is due, and returns whether it can be asked for.
    bool BeginRequest(bool isDue);
    void SetTournamentInfo(const TournamentInfo& info);
    void ReceiveTournamentReward(int rewardId, int rank);

    const LeaderboardPanel::Uses page_;
    UserController& user_;
    GameResourceManager& resources_;
    TournamentInfo tournament_;
    int myScore_ = 0;
    int mySeasonOldId_ = -1;
    int myOldRank_ = -1;

    bool isRequestLeaderBoardWorld_ = true;
    bool isRequestLeaderBoardLocation_ = true;
    bool isRequestTournament_ = true;
    bool isRequestHistoryTournament_ = true;
    bool isRequestClanTop_ = true;
    TaskHandle oldSeasonCoolDown_;
    Scope scope_;
};

} // namespace brivane
