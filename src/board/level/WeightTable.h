#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace brivane {

/// A weight for each key, in the order the keys were first set. Draws depend on that order.
template <typename Key>
class WeightTable {
public:
    struct Entry {
        Key key;
        float weight;

        friend bool operator==(Entry, Entry) = default;
    };

    WeightTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    void Set(Key key, float weight) {
        if (const auto entry = std::ranges::find(entries_, key, &Entry::key); entry != entries_.end())
            entry->weight = weight;
        else
            entries_.push_back({key, weight});
    }

    /// Throws `std::out_of_range` when the key is absent.
    float At(Key key) const {
        const auto entry = std::ranges::find(entries_, key, &Entry::key);
        if (entry == entries_.end())
            throw std::out_of_range("The weight table has no such key.");
        return entry->weight;
    }

    /// Takes up to `reduceAmount` from one key and shares it among the others by their own weights,
    /// so a weight that has reached 0 stays there.
    void DecreasePercentOfKey(Key selectedKey, float reduceAmount) {
        const auto selected = std::ranges::find(entries_, selectedKey, &Entry::key);
        if (selected == entries_.end())
            return;
        const float taken = std::min(reduceAmount, selected->weight);
        selected->weight -= taken;

        const float sum = Sum();
        if (sum == 0)
            return;
        for (auto& [key, weight] : entries_) {
            if (key != selectedKey)
                weight += std::min(taken * weight / sum, MAX_WEIGHT - weight);
        }
    }

    float Sum() const {
        float sum = 0;
        for (const Entry& entry : entries_)
            sum += entry.weight;
        return sum;
    }

    /// The key whose stretch of 0 … `Sum()` holds `roll`; the first key when none does.
    Key GetKeyBasedOnPercent(float roll) const {
        float runningSum = 0;
        for (const auto& [key, weight] : entries_) {
            runningSum += weight;
            if (roll < runningSum)
                return key;
        }
        return entries_.at(0).key;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const WeightTable&, const WeightTable&) = default;

private:
    static constexpr float MAX_WEIGHT = 100;

    std::vector<Entry> entries_;
};

} // namespace brivane
