#pragma once

#include "net/records/ClanRecords.h"
#include "server/world/Database.h"
#include "server/world/Week.h"

namespace brivane {

struct NewPlayer {
    QString name;
    QString country;
    int level = 1;
    int avatar = 0;
    int border = 0;
    /// Empty for an invented player, whom nobody can log in as.
    QString passwordHash;
};

struct NewClan {
    QString name;
    QString description;
    int logo = 0;
    int requiredLevel = 1;
};

struct NewMail {
    QString title;
    QString content;
    /// In the form of the wire: "0-100-0|200-30-0".
    QString rewards;
};

/// Everything that the server remembers, with the operations that several kinds of request share.
/// Players and clans are known by number, and 0 is nobody.
class World {
public:
    /// Creates the file when it is missing. Throws `StorageError`.
    World(const QString& path, const WallClock& clock);

    UtcTime Now() const { return clock_.UtcNow(); }
    Week ThisWeek() const { return Week::At(Now(), firstWeekStart_); }

    int AddPlayer(const NewPlayer& player);
    /// A newly registered player, until `MarkPlayed`.
    void CountAsUnplayed(int player);
    /// Once a player does more than register, log in and keep its profile, its account is kept for good.
    void MarkPlayed(int player);
    /// An unplayed account is online now.
    void SeeUnplayed(int player);
    /// The unplayed accounts last seen before `time`, the longest unseen first.
    std::vector<int> UnplayedSince(UtcTime time, int most);
    /// Those unplayed and unseen since `time` past the latest `kept` of them, the longest unseen first.
    std::vector<int> UnplayedBeyond(int kept, UtcTime time, int most);
    /// Everything an unplayed account has: its row, its mails and its place in the tournaments.
    void ForgetPlayer(int player);
    void SendMail(int player, const NewMail& mail);

    int AddClan(int leader, const NewClan& clan);
    void JoinClan(int player, int clan);
    /// A leader's place goes to another member, and the last one out closes the clan.
    void LeaveClan(int player);
    int ClanOf(int player);
    int LeaderOf(int clan);
    std::optional<ClanInfo> FindClan(int clan);
    /// Most stars first.
    std::vector<ClanInfo> Clans();
    /// Most points of this week first.
    std::vector<ClanUserInfo> Members(int clan);

    /// Enters the player into the week's tournament, even with 0 points.
    void AddTournamentPoints(int player, int points, int week);
    void AddClanPoints(int player, int points);
    /// Marks one of a week's rewards as paid. False when it already was.
    bool Claim(int player, int week, int reward);
    bool HasClaimed(int player, int week, int reward);

    Database db;

private:
    /// Clan 0 stands for all of them.
    std::vector<ClanInfo> SelectClans(int clan);

    const WallClock& clock_;
    UtcTime firstWeekStart_;
};

} // namespace brivane
