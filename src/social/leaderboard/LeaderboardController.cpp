/*
 * Fetches the rankings on a schedule and handles the tournament's rewards. Each list has a due
 * flag: timers set up by `Start` raise it, a scheduled request needs it raised and the player
 * logged in, and the answer lowers it. Server signals also update the tournament, the player's
 * score and the old season, whose top reward is then requested. A granted reward goes to the
 * player's resources before the tournament panel is told.
 */
#include "social/leaderboard/LeaderboardController.h"

#include "engine/Saturate.h"
#include "framework/config/ConfigNode.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

namespace {

constexpr double kRankingPeriod = 300;
constexpr double kHour = 3600;
constexpr auto kWorldBoard = "All";

} // namespace

// `screen` is declared before the private members, so it is built while `page_`, `user_` and the
// flags are not yet initialised. Its constructor may keep the reference to this controller but
// must not call back through it.
LeaderboardController::LeaderboardController(const ViewServices& view, const LeaderboardPanel::Uses& page,
                                             UserController& user, GameResourceManager& resources)
    : rewards(TournamentRewardConfigSO::FromConfig(ConfigNode::Load("config/tournament_rewards.json"))),
      screen(view, page, *this),
      page_(page),
      user_(user),
      resources_(resources),
      scope_(view.scheduler) {
    ListenToServer();
}

void LeaderboardController::Start() {
    screen.Start();
    scope_.Every(kRankingPeriod, [this] {
        isRequestTournament_ = isRequestLeaderBoardWorld_ = isRequestLeaderBoardLocation_ = true;
    });
    scope_.Every(kHour, [this] { isRequestHistoryTournament_ = true; });
    scope_.Every(GameGlobalConfig::TIME_REQUEST_CLAN_LEADERBOARD, [this] { isRequestClanTop_ = true; });
}

void LeaderboardController::ConnectScoreWorldLeaderBoard() {
    if (BeginRequest(isRequestLeaderBoardWorld_))
        page_.packets.RequestGetRankScore(kWorldBoard);
}

void LeaderboardController::ConnectScoreLocationLeaderBoard() {
    const QString country = user_.CountryCode();
    // A player without a country code gets the world board here, still tracked by the location
    // flag.
    if (BeginRequest(isRequestLeaderBoardLocation_))
        page_.packets.RequestGetRankScore(country.isEmpty() ? kWorldBoard : country);
}

void LeaderboardController::RequestGetRankTournament(bool isNow) {
    // A forced request goes around the flag and shows no loading mark. It is used after a score is
    // added, when the ranking held is already out of date.
    if (isNow || BeginRequest(isRequestTournament_))
        page_.packets.RequestGetRankTournament();
}

void LeaderboardController::RequestGetHistoryTournament() {
    if (BeginRequest(isRequestHistoryTournament_))
        page_.packets.RequestGetHistoryTournament();
}

void LeaderboardController::RequestClanLeaderBoard() {
    if (BeginRequest(isRequestClanTop_))
        page_.packets.RequestClanLeaderBoard();
}

void LeaderboardController::RequestGetMileRewardTournament(int rewardId) {
    if (user_.IsLogined)
        page_.packets.RequestGetRewardTournament(rewardId, tournament_.seasonId);
}

void LeaderboardController::RequestGetRewardTopOldSeason() {
    // Season ids count from 0 and ranks from 1, so -1 in either means that there is nothing to
    // claim.
    if (!user_.IsLogined || oldSeasonCoolDown_.IsRunning() || mySeasonOldId_ < 0 || myOldRank_ <= 0)
        return;
    // The task does nothing; its handle serves as a clock that keeps a second request back for an
    // hour.
    oldSeasonCoolDown_ = scope_.After(kHour, [] {});
    page_.packets.RequestGetRewardTournament(TournamentInfo::kTopRewardId, mySeasonOldId_);
}

void LeaderboardController::AddScoreInTournament(int score) {
    page_.packets.RequestUpdateScoreTournament(score);
}

void LeaderboardController::ListenToServer() {
    LeaderboardSignals& server = page_.packets.leaderboard;
    // `isDue` refers to the member flag itself, so the handler can lower it long after this
    // function has returned.
    const auto onAnswer = [this](Signal<>& answered, bool& isDue) {
        scope_.Listen(answered, [this, &isDue] {
            screen.ToggleLoading(false);
            isDue = false;
        });
    };
    onAnswer(server.RankingAnswered, isRequestTournament_);
    onAnswer(server.HistoryAnswered, isRequestHistoryTournament_);
    onAnswer(server.ClanBoardAnswered, isRequestClanTop_);
    // These two lower only their flags; the loading mark waits for `BoardAnswered`.
    scope_.Listen(server.WorldBoardReceived, [this](const auto&) { isRequestLeaderBoardWorld_ = false; });
    scope_.Listen(server.CountryBoardReceived,
                  [this](const auto&) { isRequestLeaderBoardLocation_ = false; });
    scope_.Listen(server.BoardAnswered, [this] { screen.ToggleLoading(false); });

    scope_.Listen(server.TournamentInfoReceived,
                  std::bind_front(&LeaderboardController::SetTournamentInfo, this));
    scope_.Listen(server.OwnRankReceived, [this](const UserRankData& row) { myScore_ = row.Score; });
    scope_.Listen(server.ScoreAdded, [this] { RequestGetRankTournament(true); });
    scope_.Listen(server.OldSeasonReceived, [this](int seasonId, int rank) {
        // A negative id leaves the stored season as it was, and its reward may still be asked for.
        if (seasonId >= 0) {
            mySeasonOldId_ = seasonId;
            myOldRank_ = rank;
        }
        RequestGetRewardTopOldSeason();
    });
    scope_.Listen(server.RewardGranted,
                  std::bind_front(&LeaderboardController::ReceiveTournamentReward, this));
}

// The flag comes by value and is not lowered here: if an answer is lost, the list stays due and
// the next call asks again.
bool LeaderboardController::BeginRequest(bool isDue) {
    if (isDue)
        screen.ToggleLoading(true);
    return isDue && user_.IsLogined;
}

void LeaderboardController::SetTournamentInfo(const TournamentInfo& info) {
    // Worked out before the old record is overwritten. With 500 seconds stored, an info with 0
    // keeps 500, while one with 300 replaces it.
    const double secondsRemaining =
        info.secondsRemaining > 0 ? info.secondsRemaining : tournament_.secondsRemaining;
    tournament_ = info;
    tournament_.secondsRemaining = secondsRemaining;
    screen.panelTournament.UpdateSeason();
}

void LeaderboardController::ReceiveTournamentReward(int rewardId, int rank) {
    RewardData won = rewards.GetRewardMileData(rewardId);
    if (rewardId == TournamentInfo::kTopRewardId) {
        // Forgetting the old season makes later calls to `RequestGetRewardTopOldSeason` return
        // early.
        mySeasonOldId_ = myOldRank_ = -1;
        if (rank == 1)
            user_.SetCountTop1Tournament(SaturatingAdd(user_.CountTop1Tournament(), 1));
        qDebug("season ended. reward rank %d", rank);
        // The top reward depends on the rank, so it replaces the milestone lookup made above.
        won = rewards.GetRewardTopTournament(rank);
    }
    if (won.Count() > 0)
        resources_.ReceiveResourceReward(won, true, false);
    screen.panelTournament.ShowMilestoneClaimed(rewardId);
}

} // namespace brivane
