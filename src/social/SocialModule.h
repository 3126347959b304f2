/*
 * Owns the social screens and hands the home screen references to two of them, so the module must
 * outlive their use.
 */
#pragma once

#include "social/clan/ClanManager.h"
#include "social/leaderboard/LeaderboardController.h"
#include "social/mail/MailController.h"
#include "social/widgets/ClickUserBubble.h"

namespace brivane {

struct Services;
struct NetModule;
struct StoreModule;

/// Clans, leaderboards and the mailbox.
struct SocialModule {
    SocialModule(Services& services, NetModule& net, StoreModule& store);

    void Start();

    // The home screen's two pages.
    LeaderboardUI& LeaderboardPage() { return leaderboard.screen; }
    ClanUI& ClanPage() { return clans.clanUI; }

    ClickUserBubble userBubble;
    // Must stay declared after the bubble and before the leaderboard, since the constructor passes
    // each on.
    ClanManager clans;
    LeaderboardController leaderboard;
    MailController mail;

private:
    Scope scope_;
};

} // namespace brivane
