#pragma once

#include "framework/effects/RewardServices.h"
#include "framework/ui/ProgressServices.h"
#include "framework/ui/ViewServices.h"

namespace brivane {

class Bootstrap;
class EventManager;
class GameResourceManager;
class HomeMenu;
class Landmarks;
class NotificationManager;
class NotificationPopup;
class PlayerDataManager;
class Random;
class RewardPopups;
class SaveLoadGameData;
class SceneController;
class Scheduler;
class ScreenStack;
class SoundController;
class StringTable;
class UserController;
class VFXController;
class WallClock;
struct AppEvents;
struct HomeRequests;
struct PiggyBankRequests;
struct ShopRequests;

/// What every module is built from; it hands each feature the parts that the feature uses, by name. Only
/// references, so that a file includes just the headers it uses.
struct Services {
    Scheduler& scheduler;
    const WallClock& clock;
    /// Chance that a rule depends on: blocks, shuffles, dice, prizes, anything saved.
    Random& random;
    /// Chance that decides nothing: shakes, sparkles, flights, waits, a reminder's wording. A stream of its
    /// own, so that an effect more or less, or leaving the window, never changes what a seed deals.
    Random& decorationRandom;
    AppEvents& app;
    EventManager& bus;

    /// The one way into the save.
    SaveLoadGameData& save;
    PlayerDataManager& playerData;
    const Bootstrap& bootstrap;
    const StringTable& strings;
    UserController& user;
    GameResourceManager& resources;
    SoundController& sound;

    SceneController& scenes;
    ScreenStack& screens;
    Landmarks& landmarks;
    HomeMenu& homeMenu;
    /// The one message line: refusals and the like.
    NotificationPopup& message;
    /// Small toasts beside the thing they are about.
    NotificationManager& toasts;
    RewardPopups& rewards;
    VFXController& vfx;

    HomeRequests& home;
    ShopRequests& shop;
    PiggyBankRequests& piggyBank;

    /// The development configuration, with its test panels and keys.
    bool isDev;

    // The faces of it that recur, each converted here and nowhere else.
    /// The part that every view model takes.
    operator ViewServices() const { return {scheduler, screens, sound, strings, landmarks}; }
    /// The part that pays and shows a reward.
    operator RewardServices() const { return {resources, bootstrap, rewards, vfx}; }
    /// The part that a feature with dated progress keeps it with.
    operator ProgressServices() const { return {clock, save, user, homeMenu}; }
};

} // namespace brivane
