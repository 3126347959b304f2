/*
 * Decides whether one start booster goes into the level, from the player's level, stock, unlimited
 * time and win streak. Enable begins a showing with nothing chosen; after that, stock updates,
 * taps and a one-second check all lead to UpdateButton, which settles the selection and notifies
 * the view.
 */
#include "level/prelevel/SelectBoosterButton.h"

#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "level/winstreak/WinStreakController.h"

namespace brivane {

SelectBoosterButton::SelectBoosterButton(const ViewServices& view, GameResourceManager& resources,
                                         const UserController& user, const WinStreakController& winStreak,
                                         ResourceType type)
    : ViewModel(view), resources_(resources), user_(user), winStreak_(winStreak), boosterType_(type) {}

void SelectBoosterButton::Enable() {
    boosterSelected_ = false;
    UpdateButton();
    scope_.Listen(resources_.OnResourceUpdate, [this] { UpdateButton(); });
}

void SelectBoosterButton::UpdateButton() {
    // A lock clears the selection, and a free booster is selected without a tap. Otherwise the old
    // value stays, so a tapped booster remains chosen across stock updates.
    boosterSelected_ = !IsLocked() && (boosterSelected_ || IsAlwaysActive());
    // Updates can come often, so a check that is already running is not started twice.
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
    // The unlock level itself counts as unlocked: with an unlock level of 10, level 9 is locked
    // and level 10 is not.
    return user_.CurrentLevel() < UnlockLevel();
}

bool SelectBoosterButton::IsUnlimited() const {
    return resources_.IsResourceCurrentlyInfinite(boosterType_);
}

bool SelectBoosterButton::IsWinstreakActive() const {
    return std::ranges::count(winStreak_.GetStreakResourceBonus(), boosterType_) > 0;
}

QString SelectBoosterButton::Icon() const {
    return resources_.GetResourceIcon(boosterType_);
}

int SelectBoosterButton::UnlockLevel() const {
    return GameGlobalConfig::GetUnlockLevelOfItemType(boosterType_);
}

int SelectBoosterButton::Quantity() const {
    return resources_.GetResourceQuantity(boosterType_);
}

QString SelectBoosterButton::FreeText() const {
    return IsUnlimited() ? resources_.GetResourceRemainInfiniteTimeText(boosterType_) : "win streak";
}

void SelectBoosterButton::CheckStillUnlimited() {
    if (!IsUnlimited()) {
        // UpdateButton keeps an earlier selection, so it has to be dropped first, or the booster
        // would stay chosen after its free time. If the win streak still grants it, UpdateButton
        // selects it again.
        boosterSelected_ = false;
        unlimitedCheck_.Stop();
    }
    UpdateButton();
}

} // namespace brivane
