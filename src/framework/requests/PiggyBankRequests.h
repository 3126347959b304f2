#pragma once

#include "engine/Query.h"

namespace brivane {

/// What the win screen and the coin effects ask of the piggy bank.
struct PiggyBankRequests {
    Signal<int> AddCoinToPiggyBank;
    Query<int> PiggyCoin;
    Query<int> PiggyMaxCoin;
};

} // namespace brivane
