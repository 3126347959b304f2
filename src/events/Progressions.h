#pragma once

#include "events/endless/EndlessTreasureController.h"
#include "events/piggybank/PiggyBankController.h"
#include "events/seasonpass/BPController.h"
#include "events/weekly/WeeklyTaskController.h"
#include "events/wheel/LuckyWheelController.h"

namespace brivane {

struct Services;
class GameController;
struct LevelModule;
struct NetModule;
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

    Services& services_;
    Scope scope_;
};

} // namespace brivane
