#pragma once

#include "engine/Query.h"

#include <functional>

namespace brivane {

class AdsController;
class AnalyticsController;
class AttributionTracking;
class EventManager;
class NotificationController;
class GameResourceManager;
class PlayerDataManager;
class SceneController;
class UserController;
class VFXController;
struct HomeRequests;
struct PiggyBankRequests;

/// The level as the popups that end it see it: the parts of the store and of the framework below, and
/// requests that the level's flow and its screen, both above the popups, answer.
struct EndingLevel {
    // What the popups show videos and the banner with, and report to.
    AdsController& ads;
    AnalyticsController& analytics;
    AttributionTracking& attribution;
    NotificationController& notifications;
    // What the popups pay, save and show through.
    GameResourceManager& resources;
    PlayerDataManager& playerData;
    UserController& user;
    HomeRequests& home;
    PiggyBankRequests& piggyBank;
    EventManager& bus;
    VFXController& vfx;
    SceneController& scenes;

    // The flow answers these.
    Signal<> Replay;
    Signal<> GoBackToHome;
    /// The continue after running out of moves.
    Signal<int> AddMoves;
    /// The continue after running out of space.
    Signal<> ClearTwoHighestRows;
    /// The win screen has paid the win's coins.
    Signal<> RewardPaid;
    Query<bool> IsLevelStarted;

    // The screen answers this one.
    /// A continue is turned down: the lose screen follows, after the streak's warning if there is a streak to
    /// lose. Closing the warning instead runs the callback.
    Signal<std::function<void()>> DeclineContinue;
};

} // namespace brivane
