/*
 * Holds one mail with its text, its sender and receiver, and the rewards attached to it, if any.
 */
#pragma once

#include "framework/resources/RewardData.h"
#include "net/protocol/WireDate.h"

namespace brivane {

enum class EMailType { Default, TradeCard };

struct MailCls {
    // Tells whether rewards are attached, not whether they were claimed.
    bool HaveReward() const { return !mailRewards.empty(); }

    int id = 0;
    EMailType mailType = EMailType::Default;
    std::vector<ResourceReward> mailRewards;
    QString sender;
    QString receiver;
    UtcTime createTime = kMinServerDate;
    int claimedReward = 0;
    QString title;
    QString content;
};

} // namespace brivane
