/*
 * Shows a gift of newly unlocked boosters and hands it over when the player takes it. Each Show
 * picks the gifts and texts and passes them to Offer, which fills the view and opens the popup.
 * OnGet then grants the rewards and calls MarkReceived, where each kind of popup records its own
 * flag.
 */
#include "level/prelevel/UnlockBoosterPopup.h"

#include "framework/resources/GameResourceManager.h"
#include "framework/user/PlayerDataManager.h"

namespace brivane {

void UnlockBoosterPopup::OnGet() {
    // A tap that arrives when the popup is no longer active grants nothing.
    if (!IsActive())
        return;
    Hide();
    std::vector<ResourceReward> rewards;
    for (const ResourceType gift : gifts_)
        rewards.emplace_back(gift, kQuantity);
    resources_.ReceiveResourceReward(std::move(rewards), /*showPopup=*/true, /*fallback=*/false);
    MarkReceived();
}

void UnlockBoosterPopup::Offer(std::vector<ResourceType> gifts, const QString& title,
                               const QString& description) {
    gifts_ = std::move(gifts);
    title_ = title;
    description_ = description;
    // The popup can be offered again with other gifts, so the icons of the last offer are removed.
    icons_.clear();
    for (const ResourceType gift : gifts_)
        icons_.push_back(resources_.GetResourceIcon(gift));
    emit changed();
    // The base version is named explicitly, since a virtual call would reach the start-game
    // popup's Show, which calls Offer again without end.
    ZLBasePopUp::Show();
}

void UnlockBoosterIngamePopup::Show(ResourceType type) {
    const ToolBoosterConfigSO* config = resources_.GetToolBoosterConfig(type);
    // Without a configuration there is no name or description to show, so the popup stays closed
    // and the previous type is kept.
    if (!config)
        return qCritical("Tool booster config is null");
    resourceType_ = type;
    Offer({type}, "UNLOCK " + config->itemName, config->itemDescription);
}

void UnlockBoosterIngamePopup::MarkReceived() {
    playerData_.SetStatusReceiveBoosterIngame(resourceType_, true);
}

void UnlockBoosterStartgamePopup::Show() {
    const auto& boosters = GameGlobalConfig::BOOSTERS_USED_INGAME;
    Offer({boosters.begin(), boosters.end()}, "UNLOCK Boosters",
          "Pick them before a level, and they strike the board as it starts.");
}

void UnlockBoosterStartgamePopup::MarkReceived() {
    playerData_.SetStatusReceiveBoosterStartgame(true);
}

} // namespace brivane
