/*
 * Pairs a reward's icon with a short amount text whose form depends on the kind of reward.
 */
#pragma once

#include "home/RewardElement.h"

#include <QObject>

namespace brivane {

/// A reward's icon with its amount: "150", "x2", "45m" or "1h".
struct ItemMini {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString amount MEMBER amount)

public:
    static QString AmountText(const RewardElement& reward) {
        switch (reward.RewardType) {
        case ResourceType::COIN:
            return QString::number(reward.Amount);
        case ResourceType::INFI_HEART:
            // The amount is in minutes and hours are whole: 45 gives "45m", 60 gives "1h" and 120
            // gives "2h".
            return reward.Amount < 60 ? QString("%1m").arg(reward.Amount) : QString("%1h").arg(reward.Amount / 60);
        default:
            return QString("x%1").arg(reward.Amount);
        }
    }

    QString icon;
    QString amount;
};

} // namespace brivane
