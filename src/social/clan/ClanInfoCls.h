#pragma once

#include <QString>

namespace brivane {

/// The player's own clan.
struct ClanInfoCls {
    bool Exists() const { return clanId >= 0; }

    int clanId = -1;
    QString clanName;
    int clanLogo = 0;
};

} // namespace brivane
