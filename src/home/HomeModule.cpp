/*
 * Builds the features of the home screen and wires them to the services and to the modules
 * beneath. The constructor holds nearly all of this wiring, handing each feature the references it
 * works with. Features that others take by reference come first: the test panel takes the star
 * chest, and the hub, built last, takes almost everything else. Start is the second step, for the
 * features that need one after construction, and it ends with the hub.
 */
#include "home/HomeModule.h"

#include "events/EventsModule.h"
#include "framework/Services.h"
#include "level/LevelModule.h"
#include "net/NetModule.h"
#include "social/SocialModule.h"
#include "store/StoreModule.h"

namespace brivane {

// Members are initialised in the order in which the struct declares them, whatever the order
// written here. A feature that takes another by reference, as the hub takes `building`,
// `dailyReward` and `starChest`, must therefore be declared after it; destruction runs the other
// way, so the hub goes first. The level module's `game`, `tutorial` and booster popups are
// dereferenced here and must be set before this constructor runs. Outside the development
// configuration `testPanel` is null, and the hub is handed that null.
HomeModule::HomeModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level,
                       EventsModule& events, SocialModule& social)
    : settings(services, services.bus, services.playerData, store.purchases),
      popupRate(services, services.playerData, store.rating),
      profile(services, {.user = services.user,
                         .playerData = services.playerData,
                         .bus = services.bus,
                         .message = services.message,
                         .home = services.home,
                         .packets = net.packets}),
      building(services,
               {.bus = services.bus,
                .playerData = services.playerData,
                .resources = services.resources,
                .rewards = services.rewards,
                .toasts = services.toasts,
                .decorationRandom = services.decorationRandom,
                .home = services.home},
               services.user, services.vfx),
      dailyReward(services, services,
                  {.bus = services.bus,
                   .playerData = services.playerData,
                   .resources = services.resources,
                   .bootstrap = services.bootstrap,
                   .ads = store.ads,
                   .analytics = store.analytics},
                  services.scenes, services.home, services.toasts),
      starChest(services, services, services, services.message, services.random),
      testPanel(services.isDev ? std::make_unique<HomeTestController>(
                                     services, HomeTestController::Uses{.home = services.home,
                                                                        .message = services.message,
                                                                        .user = services.user,
                                                                        .resources = services.resources,
                                                                        .bootstrap = services.bootstrap,
                                                                        .piggyBank = services.piggyBank,
                                                                        .random = services.random,
                                                                        .ads = store.ads,
                                                                        .starChest = starChest,
                                                                        .live = events.live,
                                                                        .progressions = events.progressions,
                                                                        .leaderboard = social.leaderboard,
                                                                        .wins = net.wins})
                               : nullptr),
      hub(services, {.screen = {.home = services.home,
                                .menu = services.homeMenu,
                                .user = services.user,
                                .save = services.save,
                                .playerData = services.playerData,
                                .bus = services.bus,
                                .resources = services.resources,
                                .shop = services.shop,
                                .pages = {.shop = store.shop,
                                          .leaderboard = social.LeaderboardPage(),
                                          .clan = social.ClanPage(),
                                          .building = building.screen},
                                .building = building,
                                .dailyReward = dailyReward,
                                .starChest = starChest,
                                .profile = profile,
                                .settings = settings,
                                .testPanel = testPanel.get(),
                                .ads = store.ads,
                                .game = *level.game,
                                .tutorial = *level.tutorial},
                     .scenes = services.scenes,
                     .selectBooster = *level.selectBoosterPopup,
                     .unlockBoosterIngame = *level.unlockBoosterIngamePopup,
                     .unlockBoosterStartgame = *level.unlockBoosterStartgamePopup,
                     .popupRate = popupRate,
                     .mail = social.mail}) {}

// Needs the whole module constructed, as the features reach one another through references stored
// by the constructor.
void HomeModule::Start() {
    // Picks the dessert under construction from the saved progress. Until this has run, the
    // building controller points at the first dessert and has not initialised it, so the hub,
    // which holds `building` and its screen, starts later.
    building.Start();
    dailyReward.Start();
    // Last, so that the hub starts over features that already have their state.
    hub.Start();
}

} // namespace brivane
