/*
 * Lays rewards out as sprites, flies them in from one point, and holds back closing while they
 * fly. `InitPopup` resets everything left from the last use, then `Close` either swaps locked
 * items for what they paid or hides the popup. The sprites and the stored rewards share one order,
 * which the layout and the swap both index by.
 */
#include "framework/rewards/RewardPopup.h"

#include "framework/config/ItemPositionCalculate.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"

namespace brivane {

namespace {

constexpr float kItemSize = 200;
constexpr int kColumns = 3;
constexpr float kRowHeight = 260;

} // namespace

RewardPopup::RewardPopup(const ViewServices& view, const GameResourceManager& resources,
                         const Bootstrap& bootstrap, Vec2 spawnItemPos, Vec2 endItemPos, bool rowsGoUp)
    : ZLBasePopUp(view),
      bootstrap_(bootstrap),
      resources_(resources),
      spawnItemPos_(spawnItemPos),
      endItemPos_(endItemPos),
      rowsGoUp_(rowsGoUp),
      rollOut_(view_.scheduler) {}

void RewardPopup::InitPopup(const RewardData& data, bool fallback, bool animRollOut) {
    // The roll-out's start handlers hold references to the items, so their scope is cleared before
    // the items are.
    rollOut_.Clear();
    rewardData_ = data;
    fallbackCheck_ = fallback;
    onClose_.clear();
    items_.Clear();
    for (const ResourceReward& reward : data.Rewards()) {
        Sprite& item = items_.Emplace();
        ShowReward(item, reward);
        item.SetScale(data.Count() == 1 ? 1.5f : 1.f);
        // `PlaceOf` reads the count from `rewardData_`, which is why that is assigned before this
        // loop.
        item.SetPosition(PlaceOf(items_.Count() - 1));
    }
    Set(canClose_, true);
    if (animRollOut)
        RollOutItems(0.05);
}

void RewardPopup::OnClose() {
    // A copy, since a handler may show the next reward.
    for (const auto& handler : std::vector(onClose_))
        handler();
}

void RewardPopup::Close() {
    // The fallback is tried once, and only when closing is allowed, so a refused close does not
    // use it up. If an item changed, the popup stays open for the player to see it, and the next
    // close hides it.
    if (canClose_ && IsActive() && !(std::exchange(fallbackCheck_, false) && ConvertToFallback()))
        Hide();
}

void RewardPopup::RollOutItems(double delay) {
    Set(canClose_, false);
    for (int i = 0; i < items_.Count(); ++i) {
        Sprite& item = items_[i];
        item.SetActive(false);
        item.SetPosition(spawnItemPos_);
        // Starts are staggered by 0.2 seconds: with a delay of 0.05, the third item sets off at
        // 0.45.
        rollOut_.Play(item.MoveTo(PlaceOf(i), 0.75)
                          .SetEase(Ease::InOutBack)
                          .SetDelay(delay + 0.2 * i)
                          .SetClock(Clock::Real)
                          .OnStart([&item] { item.SetActive(true); }));
    }
    rollOut_.After(
        delay + 1.5, [this] { Set(canClose_, true); }, Clock::Real);
}

void RewardPopup::ShowReward(Sprite& item, const ResourceReward& reward) const {
    const RewardItem look = RewardItem::From(resources_, bootstrap_, reward);
    item.SetLook(look.icon, kItemSize, look.text);
}

Vec2 RewardPopup::PlaceOf(int index) const {
    const ItemPositionCalculate layout{
        .diffX = 270, .diffY = 24, .rowDiffY = kRowHeight, .up = rowsGoUp_, .maxColumn = kColumns};
    // Rows that go down start higher, so that they stay centred.
    const int furtherRows = rowsGoUp_ ? 0 : (rewardData_.Count() - 1) / kColumns;
    // Seven rewards make two further rows, so the layout starts 260 * 2 / 2 = 260 higher; up to
    // three rewards add nothing.
    return endItemPos_ + Vec2{0, kRowHeight * static_cast<float>(furtherRows) / 2} +
           layout.GetItemPosition(index, rewardData_.Count());
}

bool RewardPopup::ConvertToFallback() {
    bool hasChanged = false;
    for (int i = 0; i < items_.Count(); ++i) {
        const ResourceReward& reward = rewardData_.Rewards()[i];
        const ResourceReward paid = resources_.GetFallbackReward(reward.rewardType, reward.quantity);
        // An unlimited reward keeps its look, as does one whose fallback is of its own kind.
        // Neither counts as a change.
        if (reward.isInfinite || paid.rewardType == reward.rewardType)
            continue;
        ShowReward(items_[i], paid);
        rollOut_.Play(items_[i].PunchScale({0.3f, 0.3f}, 0.3).SetClock(Clock::Real));
        hasChanged = true;
    }
    return hasChanged;
}

} // namespace brivane
