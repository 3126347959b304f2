/*
 * Builds the social screens from shared services and connects them to the login and the store. A
 * login checks the mail and then lets the clans send a pending check; a logout goes to the clans
 * alone. The store's questions about the clan are answered here from the clans' current state.
 */
#include "social/SocialModule.h"

#include "framework/Services.h"
#include "net/NetModule.h"
#include "social/clan/ClanLink.h"
#include "store/StoreModule.h"

namespace brivane {

// Members are built in the order the header declares them. The leaderboard takes the bubble and
// the clan record that the clans own, so both must come before it.
SocialModule::SocialModule(Services& services, NetModule& net, StoreModule& store)
    : userBubble(services, net.packets, services.app,
                 [&services] { return ReachesServer(services.user, services.message); }),
      clans(services,
            {.progress = services,
             .reward = services,
             .message = services.message,
             .app = services.app,
             .home = services.home},
            net.packets, userBubble),
      leaderboard(services,
                  {{.packets = net.packets,
                    .myClan = clans.MyClan(),
                    .bubble = userBubble,
                    .user = services.user,
                    .bootstrap = services.bootstrap,
                    .message = services.message},
                   services.rewards,
                   services.decorationRandom},
                  services.user, services.resources),
      mail(services, {.packets = net.packets,
                      .menu = services.homeMenu,
                      .user = services.user,
                      .clock = services.clock,
                      .resources = services.resources,
                      .bootstrap = services.bootstrap}),
      scope_(services.scheduler) {
    scope_.Listen(net.login.LoggedIn, [this] {
        mail.CheckMail();
        clans.OnLoggedIn();
    });
    scope_.Listen(net.login.LoggedOut, [this] { clans.OnLoggedOut(); });

    scope_.Answer(store.socialRequests.IsInClan, [this] { return clans.MyClan().Exists(); });
    scope_.Answer(store.socialRequests.CountHelpListCanTake,
                  [this] { return clans.popupClanHelpList.CountHelpListCanTake(); });
    scope_.Listen(store.socialRequests.ShowClanHelpList, [this] { clans.popupClanHelpList.Show(); });
}

void SocialModule::Start() {
    // Restores the saved clan before the leaderboard, which is given a reference to it, starts.
    clans.Start();
    leaderboard.Start();
    mail.Start();
}

} // namespace brivane
