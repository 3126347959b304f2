/*
 * Turns a reward into the icon and short text that stand for it on screen. `ListOf` sends each
 * reward through `From`, which settles the resource kind first and then chooses between an amount
 * and a span of time. Nothing is kept between calls.
 */
#include "framework/rewards/RewardItem.h"

#include "framework/config/Bootstrap.h"
#include "framework/resources/GameResourceManager.h"

namespace brivane {

namespace {

using enum ResourceType;

QString UnlimitedIcon(const GameResourceManager& resources, const Bootstrap& bootstrap, ResourceType type) {
    const ToolBoosterConfigSO* config = resources.GetToolBoosterConfig(type);
    const QString icon = type == HEART ? bootstrap.infiHeartIconSprite
                         : config      ? config->itemInfiniteIconSprite
                                       : QString();
    // A kind with no booster config, or with an empty unlimited icon, falls back to its plain
    // icon.
    return icon.isEmpty() ? resources.GetResourceIcon(type) : icon;
}

QString AmountText(ResourceType type, int quantity) {
    // The range check relies on the four avatar kinds standing next to each other in
    // `ResourceType`.
    if (type == NO_ADS || (type >= AVATAR_AREA_1 && type <= AVATAR_AREA_4))
        return {};
    return (type == COIN ? "" : "x") + QString::number(quantity);
}

} // namespace

RewardItem RewardItem::From(const GameResourceManager& resources, const Bootstrap& bootstrap,
                            const ResourceReward& reward) {
    // A preview shows a reward before any grant has rewritten its `INFI_` kind.
    const ResourceType type = GameResourceManager::GetNormalizedResourceType(reward.rewardType);
    // Either sign makes a reward unlimited: the flag, or a kind that normalizing changes.
    if (!reward.isInfinite && type == reward.rewardType)
        return {resources.GetResourceIcon(type), AmountText(type, reward.quantity)};
    const int minutes = reward.quantity;
    // For unlimited rewards the quantity is minutes: 45 gives "45m" and 120 gives "2h".
    return {UnlimitedIcon(resources, bootstrap, type),
            minutes < 60 ? QString("%1m").arg(minutes) : QString("%1h").arg(minutes / 60)};
}

QVariantList RewardItem::ListOf(const GameResourceManager& resources, const Bootstrap& bootstrap,
                                const RewardData& data) {
    QVariantList items;
    for (const ResourceReward& reward : data.Rewards())
        items.append(QVariant::fromValue(From(resources, bootstrap, reward)));
    return items;
}

} // namespace brivane
