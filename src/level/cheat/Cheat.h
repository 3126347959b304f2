#pragma once

#include "engine/Signal.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class GameResourceManager;
struct PiggyBankRequests;

/// The level's test panel, which exists only in the development configuration.
class Cheat final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool open MEMBER isOpen_ NOTIFY changed)
    /// Each button's action, the name of an invokable, and its label.
    Q_PROPERTY(QVariantList actions READ Actions CONSTANT)

public:
    /// Hands out stock through `resources` and piggy coins through `piggyBank`.
    Cheat(const ViewServices& view, GameResourceManager& resources, PiggyBankRequests& piggyBank)
        : ViewModel(view), resources_(resources), piggyBank_(piggyBank) {}

    Q_INVOKABLE void Toggle() { Set(isOpen_, !isOpen_); }
    Q_INVOKABLE void NextLevel();
    Q_INVOKABLE void PreviousLevel();
    Q_INVOKABLE void WinLevel();
    Q_INVOKABLE void Heart();
    Q_INVOKABLE void PiggyBank();
    Q_INVOKABLE void HackBoosters();

    static QVariantList Actions();

    // For the level to carry out.
    /// By how many levels to move.
    Signal<int> StepLevel;
    Signal<> WinNow;

private:
    static constexpr int kHearts = 1;
    static constexpr int kPiggyCoins = 1000;
    static constexpr int kItems = 10;

    GameResourceManager& resources_;
    PiggyBankRequests& piggyBank_;
    bool isOpen_ = false;
};

} // namespace brivane
