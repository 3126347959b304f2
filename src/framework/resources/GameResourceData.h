#pragma once

#include "engine/Saturate.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {

/// A coin count of its own under "Coin", separate from the player's balance.
class GameResourceData {
public:
    explicit GameResourceData(KeyValueStore& store) : store_(store) {}

    int Coin() const { return store_.GetInt(kKey); }
    void ChangeCoin(int amount) { store_.SetInt(kKey, std::max(SaturatingAdd(Coin(), amount), 0)); }

private:
    static constexpr auto kKey = "Coin";

    KeyValueStore& store_;
};

} // namespace brivane
