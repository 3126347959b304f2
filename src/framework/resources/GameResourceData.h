#pragma once

#include "engine/Saturate.h"
#include "framework/save/SaveKey.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {

/// A coin count of its own, separate from the player's balance.
class GameResourceData {
public:
    explicit GameResourceData(KeyValueStore& store) : store_(store) {}

    int Coin() const { return store_.GetInt(SavedKeys::kGameResourceCoin); }
    void ChangeCoin(int amount) {
        store_.SetInt(SavedKeys::kGameResourceCoin, std::max(SaturatingAdd(Coin(), amount), 0));
    }

private:
    KeyValueStore& store_;
};

} // namespace brivane
