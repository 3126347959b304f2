#pragma once

#include "framework/AppEvents.h"
#include "framework/Services.h"
#include "framework/bus/EventManager.h"
#include "framework/config/Bootstrap.h"
#include "framework/effects/VFXController.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/requests/HomeRequests.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/requests/ShopRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/save/GameCalendar.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/scenes/AutoSave.h"
#include "framework/scenes/SceneController.h"
#include "framework/scenes/SystemController.h"
#include "framework/sound/SoundController.h"
#include "framework/text/StringTable.h"
#include "framework/ui/BlockUserInteraction.h"
#include "framework/ui/HomeMenu.h"
#include "framework/ui/Landmarks.h"
#include "framework/ui/ScreenStack.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"

namespace brivane {

struct Platform;

/// Owns what `Services` refers to, but for the scheduler, the device's clock, the randomness and the
/// key-value store, which come from outside; the game reads the date from `calendar`, built on the device's
/// clock. `services` comes first and holds only references; the members after it are built in order, each
/// using only those above it.
struct FrameworkModule {
    FrameworkModule(Scheduler& scheduler, const WallClock& clock, Random& random, Random& decorationRandom,
                    Platform& platform, bool isDev);

    Services services;

    AppEvents app;
    HomeRequests home;
    ShopRequests shop;
    PiggyBankRequests piggyBank;
    ScreenStack screens;
    Landmarks landmarks;
    HomeMenu homeMenu;
    Bootstrap bootstrap;
    StringTable strings;
    EventManager bus;
    /// Takes the calendar below, which it reads only once both are built.
    SaveLoadGameData save;
    GameCalendar calendar;
    UserController user;
    PlayerDataManager playerData;
    GameResourceManager resources;
    SoundController sound;
    SceneController scenes;
    SystemController system;
    NotificationPopup message;
    NotificationManager toasts;
    BlockUserInteraction blocker;
    RewardPopups rewards;
    VFXController vfx;
    AutoSave autoSave;
};

} // namespace brivane
