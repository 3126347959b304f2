/*
 * Holds a clan as ready-made display values, with the numbers already turned into text.
 */
#pragma once

#include "social/widgets/RankPlace.h"

#include <QVariant>

namespace brivane {

/// A clan in any list of clans. Each list fills what its rows show.
struct ClanRow {
    Q_GADGET
    Q_PROPERTY(int clanId MEMBER clanId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString members MEMBER members)
    Q_PROPERTY(brivane::RankPlace place MEMBER place)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(bool isOwn MEMBER isOwn)
    Q_PROPERTY(QVariantList rewards MEMBER rewards)

public:
    int clanId = -1;
    QString name;
    QString logo;
    QString members;
    RankPlace place;
    QString score;
    bool isOwn = false;
    // Left empty by RankedClanRow.
    QVariantList rewards;
};

struct ClanInfo;
class Bootstrap;

// `rank` counts from 0 in the clan board. `score` is whichever figure the ranking goes by, and
// `myClanId` decides which row is marked as own.
ClanRow RankedClanRow(const Bootstrap& bootstrap, int rank, const ClanInfo& clan, int score, int myClanId);
/// "12/50"
QString ClanCapacityText(int memberCount);

} // namespace brivane
