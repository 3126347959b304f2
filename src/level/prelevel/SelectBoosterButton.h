#pragma once

#include "framework/config/ResourceType.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class GameResourceManager;
class UserController;
class WinStreakController;

/// One start booster's toggle in the pre-level popup.
class SelectBoosterButton final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(int unlockLevel READ UnlockLevel CONSTANT)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)
    Q_PROPERTY(bool available READ IsAvailable NOTIFY changed)
    Q_PROPERTY(bool selected READ BoosterSelected NOTIFY changed)
    Q_PROPERTY(int quantity READ Quantity NOTIFY changed)
    /// Unlocked and always active, so it goes in without a tap and costs nothing.
    Q_PROPERTY(bool free READ IsFree NOTIFY changed)
    /// Why it is free: the unlimited time left, or the streak.
    Q_PROPERTY(QString freeText READ FreeText NOTIFY changed)

public:
    SelectBoosterButton(const ViewServices& view, GameResourceManager& resources, const UserController& user,
                        const WinStreakController& winStreak, ResourceType type);

    /// Starts unselected, and follows the player's stock until disabled.
    void Enable();
    void Disable() { scope_.Clear(); }
    void UpdateButton();
    Q_INVOKABLE void OnSelectBooster();

    ResourceType BoosterType() const { return boosterType_; }
    bool BoosterSelected() const { return boosterSelected_; }
    bool IsLocked() const;
    bool IsUnlimited() const;
    bool IsWinstreakActive() const;
    /// In the level without being spent.
    bool IsAlwaysActive() const { return IsUnlimited() || IsWinstreakActive(); }
    bool IsAvailable() const { return !IsLocked() && Quantity() > 0; }
    bool IsFree() const { return !IsLocked() && IsAlwaysActive(); }

    QString Name() const { return ResourceTypeName(boosterType_); }
    QString Icon() const;
    int UnlockLevel() const;
    int Quantity() const;
    QString FreeText() const;

    /// The player wants one and has none.
    Signal<ResourceType> OnBuyWanted;

private:
    void CheckStillUnlimited();

    GameResourceManager& resources_;
    const UserController& user_;
    const WinStreakController& winStreak_;
    ResourceType boosterType_;
    bool boosterSelected_ = false;
    TaskHandle unlimitedCheck_;
};

} // namespace brivane
