#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

enum class OnBadItem { Skip, Stop };

/// Items of "type-amount-id", separated by "|".
std::vector<ResourceReward> ParseRewardText(const QString& text, OnBadItem onBadItem);

} // namespace brivane
