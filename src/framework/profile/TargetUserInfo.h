#pragma once

#include "engine/WallClock.h"

#include <QString>

namespace brivane {

/// Another player's profile, as the server tells it.
struct TargetUserInfo {
    QString realName;
    QString clanName;
    int avaID = 0;
    int borderID = 0;
    int coin = 0;
    int countTop1 = 0;
    int collectDone = 0;
    int areaDone = 0;
    int firstTryWin = 0;
    DateTime dateJoin = kMinDate;
    int startotal = 0;
    int totalDailyComplete = 0;
    int idclanAva = 0;
    int targetLevel = 0;
    /// 1 when they own the season pass.
    int buyedBattlePass = 0;
    int CompleteTheCollection = 0;
};

} // namespace brivane
