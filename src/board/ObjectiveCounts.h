#pragma once

#include "board/BoardTypes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace brivane {

/// A count per objective type, in the order the types were first set. It never allocates, and a type
/// counted as 0 is not the same as an absent one.
class ObjectiveCounts {
public:
    struct Entry {
        ObjectiveType type = ObjectiveType::NONE;
        int count = 0;

        friend bool operator==(Entry, Entry) = default;
    };

    ObjectiveCounts() = default;
    ObjectiveCounts(std::initializer_list<Entry> entries) {
        for (const auto& [type, count] : entries)
            (*this)[type] = count;
    }

    /// The count of `type`, which is added with 0 when absent.
    int& operator[](ObjectiveType type) {
        const std::size_t index = Find(type) - begin();
        if (index == size_)
            entries_[size_++] = {type, 0};
        return entries_[index].count;
    }

    bool Contains(ObjectiveType type) const { return Find(type) != end(); }

    /// 0 when absent.
    int Get(ObjectiveType type) const {
        const Entry* entry = Find(type);
        return entry == end() ? 0 : entry->count;
    }

    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    friend bool operator==(const ObjectiveCounts&, const ObjectiveCounts&) = default;

private:
    const Entry* Find(ObjectiveType type) const {
        return std::ranges::find(begin(), end(), type, &Entry::type);
    }

    std::array<Entry, BOARD_ENUM_NAMES<ObjectiveType>.size()> entries_{};
    std::size_t size_ = 0;
};

} // namespace brivane
