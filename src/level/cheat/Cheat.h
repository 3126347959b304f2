#pragma once

#include "engine/Signal.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

struct Services;

/// The level's test panel, which exists only in the development configuration.
class Cheat final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool open MEMBER isOpen_ NOTIFY changed)
    /// Each button's action, the name of an invokable, and its label.
    Q_PROPERTY(QVariantList actions READ Actions CONSTANT)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    explicit Cheat(Services& services) : ViewModel(services), services_(services) {}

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

    bool isOpen_ = false;
};

} // namespace brivane
