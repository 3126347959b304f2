#include "level/prelevel/SelectBoosterButton.h"

#include "framework/Services.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "level/winstreak/WinStreakController.h"

namespace brivane {

SelectBoosterButton::SelectBoosterButton(Services& services, const WinStreakController& winStreak,
                                         ResourceType type)
    : ViewModel(services), services_(services), winStreak_(winStreak), boosterType_(type) {}

void SelectBoosterButton::Enable() {
    boosterSelected_ = false;
    UpdateButton();
    scope_.Listen(services_.resources.OnResourceUpdate, [this] { UpdateButton(); });
}

void SelectBoosterButton::UpdateButton() {
    boosterSelected_ = !IsLocked() && (boosterSelected_ || IsAlwaysActive());
    if (!IsLocked() && IsUnlimited() && !unlimitedCheck_.IsRunning())
        unlimitedCheck_ = scope_.Every(
            1, [this] { CheckStillUnlimited(); }, Clock::Real);
    emit changed();
}

void SelectBoosterButton::OnSelectBooster() {
    if (IsLocked() || IsAlwaysActive())
        return;
    if (!IsAvailable())
        return OnBuyWanted(boosterType_);
    boosterSelected_ = !boosterSelected_;
    UpdateButton();
}

bool SelectBoosterButton::IsLocked() const {
    return services_.user.CurrentLevel() < UnlockLevel();
}

bool SelectBoosterButton::IsUnlimited() const {
    return services_.resources.IsResourceCurrentlyInfinite(boosterType_);
}

bool SelectBoosterButton::IsWinstreakActive() const {
    return std::ranges::count(winStreak_.GetStreakResourceBonus(), boosterType_) > 0;
}

QString SelectBoosterButton::Icon() const {
    return services_.resources.GetResourceIcon(boosterType_);
}

int SelectBoosterButton::UnlockLevel() const {
    return GameGlobalConfig::GetUnlockLevelOfItemType(boosterType_);
}

int SelectBoosterButton::Quantity() const {
    return services_.resources.GetResourceQuantity(boosterType_);
}

QString SelectBoosterButton::FreeText() const {
    return IsUnlimited() ? services_.resources.GetResourceRemainInfiniteTimeText(boosterType_) : "win streak";
}

void SelectBoosterButton::CheckStillUnlimited() {
    if (!IsUnlimited()) {
        boosterSelected_ = false;
        unlimitedCheck_.Stop();
    }
    UpdateButton();
}

} // namespace brivane
