/*
 * Sends the score, leaderboard and tournament requests and turns their answers into `leaderboard`
 * signals. The two ranking handlers read their list inside `Guarded` and raise their `…Answered`
 * signal after it, so that signal comes even when the list is unreadable. The history handler gets
 * the same effect by raising its own before it reads. The other handlers leave failures to
 * `OnReceive`.
 */
#include "framework/user/UserController.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"
#include "net/records/FieldByField.h"
#include "net/records/MessagePack.h"

namespace brivane {

void CPacketHandler::RequestGetRankScore(const QString& country) {
    qCInfo(netLog, "Request Leaderboard - country: %s", qUtf8Printable(country));
    // Unlike `WriteText`, this writer is given a length, `COUNTRY_LENGTH`, which has to match what
    // the server reads.
    socket_.Send(CPacket(MT_GET_RANK_SCORE).WriteString(country, CCommon::COUNTRY_LENGTH));
}

void CPacketHandler::RequestUpdateScore(int score, int level) {
    qCInfo(netLog, "Request Update Score For LeaderBoard: %d -- %d", score, level);
    socket_.Send(CPacket(MT_UPDATE_SCORE).WriteInt(score).WriteInt(level));
}

void CPacketHandler::RequestUpdateScoreTournament(int score) {
    qCInfo(netLog, "Request Update Score For Tournament: %d", score);
    socket_.Send(CPacket(MT_UPDATE_SCORE_TOURNAMENT).WriteInt(score));
}

void CPacketHandler::RequestGetRewardTournament(int rewardId, int seasonId) {
    qCInfo(netLog, "==> Request Get Reward %d", rewardId);
    socket_.Send(CPacket(MT_GET_REWARD_IN_TOURNAMENT).WriteInt(rewardId).WriteInt(seasonId));
}

void CPacketHandler::RequestGetRankTournament() {
    qCInfo(netLog, "Request Get Rank Tournament");
    socket_.Send(CPacket(MT_GET_RANK_TOURNAMENT));
}

void CPacketHandler::RequestGetHistoryTournament() {
    qCInfo(netLog, "Request Get History Tournament");
    socket_.Send(CPacket(MT_HISTORY_TOURNAMENT2));
}

void CPacketHandler::ProcessGetRankScore(CPacket& packet) {
    Guarded(packet, [&] {
        // Board 1 is the world board; any other number is taken as the country board.
        const int board = packet.ReadInt();
        const auto rows = MessagePack::ReadList<UserRankData>(packet);
        (board == 1 ? leaderboard.WorldBoardReceived : leaderboard.CountryBoardReceived)(rows);
        qCInfo(netLog, "count: %zu world: %d listCount: %zu", rows.size(), board, rows.size());
    });
    leaderboard.BoardAnswered();
}

void CPacketHandler::ProcessUpdateScore(CPacket& packet) {
    // The result is only logged: no signal tells listeners whether the leaderboard score was
    // accepted.
    if (packet.ReadInt() == ResultCode::kAccepted)
        qCInfo(netLog, "Update Score LeaderBoard thành công");
}

void CPacketHandler::ProcessGetTournamentInfo(CPacket& packet) {
    const auto info = FieldByField::Read<TournamentInfo>(packet);
    qCInfo(netLog, "SeasonId = %d -- TimeRemaining = %.15g -- %d - %d - %d", info.seasonId,
           info.secondsRemaining, info.milestoneScores[0], info.milestoneScores[1], info.milestoneScores[2]);
    // A negative season means that there is no tournament to show, and nothing is raised. This is
    // tested before the time, so the time remaining in such an answer is never judged.
    if (info.seasonId < 0)
        return;
    // Written so that NaN fails too. Such a value would overflow when it is turned into a span.
    if (!(std::abs(info.secondsRemaining) <= std::chrono::duration<double>(kMaxDate - kMinDate).count()))
        throw MalformedPacket("the time remaining is out of range");
    // Reached only with a season of 0 or more and a time within the range. An exception from the
    // check above ends in `OnReceive`, which logs and drops the message.
    leaderboard.TournamentInfoReceived(info);
}

void CPacketHandler::ProcessUpdateScoreTournament(CPacket& packet) {
    const bool isAdded = packet.ReadInt() == ResultCode::kAccepted;
    qCInfo(netLog, "%s", isAdded ? "Update Score successfully!" : "Update Score failed!");
    if (isAdded)
        leaderboard.ScoreAdded();
}

void CPacketHandler::ProcessGetRewardTournament(CPacket& packet) {
    // Zero means no reward, and the fields after it are then not read.
    if (packet.ReadInt() == 0) {
        qCInfo(netLog, "Reward khong duoc nhan");
        return;
    }
    const int rewardId = packet.ReadInt();
    // Not used, but it has to be read to reach the place behind it. An answer of 1, 5, 12, 3
    // raises `RewardGranted(5, 3)`.
    [[maybe_unused]] const int seasonId = packet.ReadInt();
    qCInfo(netLog, "=> Reward duoc nhan %d", rewardId);
    leaderboard.RewardGranted(rewardId, packet.ReadInt());
}

void CPacketHandler::ProcessGetRankTournament(CPacket& packet) {
    Guarded(packet, [&] {
        const auto rows = MessagePack::ReadList<UserRankData>(packet);
        // The player's own row is looked up by user id and raised before the full ranking. A
        // player who is not in the list gets no `OwnRankReceived`, but the ranking still follows.
        if (const auto own = std::ranges::find(rows, uses_.user.UserId(), &UserRankData::UserId);
            own != rows.end())
            leaderboard.OwnRankReceived(*own);
        leaderboard.RankingReceived(rows);
        qCInfo(netLog, "Tournament - listCount: %zu", rows.size());
    });
    // Stands outside the guard so that a failed read cannot skip it.
    leaderboard.RankingAnswered();
}

void CPacketHandler::ProcessGetOldSeasonInfo(CPacket& packet) {
    const int seasonId = packet.ReadInt();
    const int rank = packet.ReadInt();
    qCInfo(netLog, "Season Old Id = %d Rank %d", seasonId, rank);
    leaderboard.OldSeasonReceived(seasonId, rank);
}

void CPacketHandler::ProcessGetHistoryTournament2(CPacket& packet) {
    // Must stay ahead of the read, which may throw and leave the handler.
    leaderboard.HistoryAnswered();
    auto rows = MessagePack::ReadList<UserRankData>(packet);
    // `std::greater` puts the highest season id first: 3, 7, 5 becomes 7, 5, 3. The sort is not
    // stable, so rows of the same season may change places.
    std::ranges::sort(rows, std::greater(), &UserRankData::SeasonId);
    leaderboard.HistoryReceived(rows);
}

} // namespace brivane
