/*
 * Splits reward text into items and parses each one. A bad item is passed over or ends the list,
 * as the caller chooses, and the rewards before it are kept.
 */
#include "net/protocol/RewardText.h"

#include <QStringList>

namespace brivane {

namespace {

// "1-5-7" gives type 1, amount 5 and id 7. In "1-5" the missing field reads as an empty string,
// which is no number, so the item is refused; fields after the third are ignored.
std::optional<ResourceReward> ParseItem(const QString& item) {
    const QStringList fields = item.split('-');
    std::array<int, 3> numbers{};
    for (int i = 0; i < std::ssize(numbers); ++i) {
        bool isNumber = false;
        numbers[i] = fields.value(i).toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    const auto [type, amount, id] = numbers;
    return ResourceReward(static_cast<ResourceType>(type), amount, id, false);
}

} // namespace

std::vector<ResourceReward> ParseRewardText(const QString& text, OnBadItem onBadItem) {
    std::vector<ResourceReward> rewards;
    for (const QString& item : text.split('|')) {
        if (const auto reward = ParseItem(item))
            rewards.push_back(*reward);
        else if (onBadItem == OnBadItem::Stop)
            break;
    }
    return rewards;
}

} // namespace brivane
