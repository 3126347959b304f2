#pragma once

#include "events/endless/EndlessTreasureController.h"
#include "events/piggybank/PiggyBankController.h"
#include "events/seasonpass/BPController.h"
#include "events/weekly/WeeklyTaskController.h"
#include "events/wheel/LuckyWheelController.h"

namespace brivane {

class GameController;
class PlayerDataManager;
class UserController;
struct HomeRequests;
struct LevelModule;
struct NetModule;
struct Services;
struct StoreModule;

/// The long-running features beside the scheduled events. It feeds them wins, and checks them at every
/// return home.
class Progressions {
public:
    Progressions(Services& services, NetModule& net, StoreModule& store, LevelModule& level);
    void Start();

    PiggyBankController piggyBank;
    BPController seasonPass;
    LuckyWheelController luckyWheel;
    EndlessTreasureController endlessTreasure;
    WeeklyTaskController weeklyTasks;

private:
    void CheckFeatures();
    void CountWin(GameController& game);

    HomeRequests& home_;
    const UserController& user_;
    const PlayerDataManager& playerData_;
    Scope scope_;
};

} // namespace brivane
