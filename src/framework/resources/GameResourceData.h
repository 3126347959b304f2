#pragma once

#include "engine/Saturate.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"

namespace brivane {

/// A coin count of its own, separate from the player's balance.
class GameResourceData {
public:
    explicit GameResourceData(SaveLoadGameData& save) : save_(save) {}

    int Coin() const { return save_.GetIntValue(SavedKeys::kGameResourceCoin); }
    void ChangeCoin(int amount) {
        save_.SetIntValue(SavedKeys::kGameResourceCoin, std::max(SaturatingAdd(Coin(), amount), 0));
    }

private:
    SaveLoadGameData& save_;
};

} // namespace brivane
