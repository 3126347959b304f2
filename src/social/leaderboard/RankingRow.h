/*
 * Carries one ranked player to the views as a plain value, either as an entry of a row model or
 * wrapped in a QVariant for a podium. From builds it from a server record, and callers may then
 * adjust single fields.
 */
#pragma once

#include "social/widgets/ListedPlayer.h"
#include "social/widgets/RankPlace.h"

namespace brivane {

class Bootstrap;
class UserController;
struct UserRankData;

struct RankedPlayersClan {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(bool isMember MEMBER isMember)

public:
    friend bool operator==(const RankedPlayersClan&, const RankedPlayersClan&) = default;

    QString name;
    QString logo;
    bool isMember = false;
};

/// A place in any ranking of players. It is vacant until filled.
struct RankingRow {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(brivane::RankPlace place MEMBER place)
    Q_PROPERTY(brivane::ListedPlayer player MEMBER player)
    Q_PROPERTY(brivane::RankedPlayersClan clan MEMBER clan)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(QString chest MEMBER chest)
    Q_PROPERTY(bool isVacant MEMBER isVacant)

public:
    static RankingRow From(const Bootstrap& bootstrap, const UserController& user, const UserRankData& data);

    // As the server counts it: from 0 on the boards, but from 1 among the winners of past seasons.
    int rank = 0;
    RankPlace place;
    ListedPlayer player;
    RankedPlayersClan clan;
    int score = 0;
    int level = 0;
    // Empty unless the tournament ranking sets it.
    QString chest;
    bool isVacant = true;
};

} // namespace brivane
