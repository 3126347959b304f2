#pragma once

#include "engine/Signal.h"
#include "framework/profile/TargetUserInfo.h"
#include "net/records/ClanRecords.h"
#include "net/records/MailCls.h"
#include "net/records/PlayerRecords.h"

namespace brivane {

// What the server's messages tell the modules above. A message is decoded whole before anything is raised.

struct AccountSignals {
    /// Raised only while the connection still stands.
    Signal<> LoggedIn;
    Signal<> LoginRefused;
    /// Each accepted login answer, before `LoggedIn`: whether its server counts each won level once, by its
    /// identity, however often it is told.
    Signal<bool> WinCountingTold;
    /// An answer to a won level's report, with the identity that it names: 0 for none.
    Signal<std::int64_t> LevelReported;
    /// Another player's, as asked for.
    Signal<const TargetUserInfo&> ProfileReceived;
};

struct ClanSignals {
    // Membership.
    Signal<> NoClanFound;
    /// Id, name, logo.
    Signal<int, const QString&, int> MyClanReceived;
    Signal<> Joined;
    /// The clan was full, or the player could not join it.
    Signal<> JoinRefused;
    Signal<> Left;
    Signal<> Kicked;
    Signal<const QString&> MemberKicked;
    Signal<> LeaderChanged;
    Signal<const QString&> DescriptionChanged;
    Signal<> DescriptionRefused;

    // Browsing.
    Signal<const std::vector<ClanBasicInfoData>&> ClanListReceived;
    Signal<const std::vector<ClanBasicInfoData>&> SearchResultReceived;
    Signal<const GetClanByIdResponseData&> ClanInfoReceived;

    // Chat. A history that cannot be read arrives empty, so that the screen still stops waiting for it.
    Signal<const std::vector<ClanChat>&> ChatHistoryReceived;
    Signal<const ClanChat&> ChatReceived;
    Signal<const ClanChat&> ChatUpdated;
    Signal<int> ChatRemoved;

    // Help.
    /// When the player's own call was accepted, in the device's time.
    Signal<DateTime> HelpCalled;
    Signal<> HelpSent;
    Signal<const std::vector<ClanUserHelp>&> HelpListReceived;
    Signal<const ClanUserHelp&> HelpReceived;
    /// The entry with this id is used up, whether or not it gave a heart.
    Signal<int> HelpTaken;

    // The weekly event and the tournament.
    Signal<> LevelCounted;
    Signal<const ClanTournamentInfo&> TournamentInfoReceived;
    Signal<const ClanInternalData&> InternalDataReceived;
    Signal<const std::vector<ClanInfo>&> TournamentClansReceived;
    /// The claim states of the clan's rank reward, the member's rank reward and each milestone.
    Signal<int, int, const std::vector<int>&> ClaimStatusReceived;
    /// Season, and the milestones' indices.
    Signal<int, const std::vector<int>&> MilestonesGranted;
    /// Season, the member's place in the clan, the clan's place in the tournament; 0 for none.
    Signal<int, int, int> TopRewardGranted;
};

/// An `…Answered` signal is raised even when the list could not be read.
struct LeaderboardSignals {
    using Rows = const std::vector<UserRankData>&;

    Signal<Rows> WorldBoardReceived;
    Signal<Rows> CountryBoardReceived;
    Signal<> BoardAnswered;
    Signal<const std::vector<ClanInfo>&> ClanBoardReceived;
    Signal<> ClanBoardAnswered;

    Signal<const TournamentInfo&> TournamentInfoReceived;
    Signal<const UserRankData&> OwnRankReceived;
    Signal<Rows> RankingReceived;
    Signal<> RankingAnswered;
    Signal<> HistoryAnswered;
    /// Newest season first.
    Signal<Rows> HistoryReceived;
    Signal<> ScoreAdded;
    /// Season, which is negative when there was none, and the player's place in it.
    Signal<int, int> OldSeasonReceived;
    /// Reward id and place.
    Signal<int, int> RewardGranted;
};

struct MailSignals {
    Signal<const std::vector<MailCls>&> MailsReceived;
    /// Mail id and its new `claimedReward`.
    Signal<int, int> MailClaimed;
};

} // namespace brivane
