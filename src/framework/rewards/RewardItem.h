#pragma once

#include "framework/resources/RewardData.h"

#include <QObject>
#include <QVariantList>

namespace brivane {

class Bootstrap;
class GameResourceManager;

/// How one reward looks.
struct RewardItem {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString text MEMBER text)

public:
    static RewardItem From(const GameResourceManager& resources, const Bootstrap& bootstrap,
                           const ResourceReward& reward);
    /// For a `RewardRow`.
    static QVariantList ListOf(const GameResourceManager& resources, const Bootstrap& bootstrap,
                               const RewardData& data);

    friend bool operator==(const RewardItem&, const RewardItem&) = default;

    QString icon;
    /// Empty for a reward that has no amount.
    QString text;
};

} // namespace brivane
