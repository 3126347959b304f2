#pragma once

#include "framework/ui/ListModelBase.h"

#include <memory>
#include <ranges>
#include <vector>

namespace brivane {

/// A list that owns `QObject`s, for entries with behaviour or motion of their own. A delegate takes its
/// entry as the required property `entry`.
template <class T>
class ObjectList final : public ListModelBase {
public:
    ~ObjectList() override { Clear(); }

    T& operator[](int index) const { return *entries_.at(index); }
    auto Entries() const {
        return entries_ | std::views::transform([](const auto& entry) -> T& { return *entry; });
    }

    template <class Entry = T, class... Args>
    Entry& Emplace(Args&&... args) {
        return Add(std::make_unique<Entry>(std::forward<Args>(args)...));
    }

    template <class Entry>
    Entry& Add(std::unique_ptr<Entry> entry) {
        Entry& added = *entry;
        beginInsertRows({}, Count(), Count());
        entries_.push_back(std::move(entry));
        endInsertRows();
        return added;
    }

    /// Hands the entry back, which destroys it unless the caller keeps it.
    std::unique_ptr<T> Remove(const T& entry) {
        const auto place = std::ranges::find(entries_, &entry, &std::unique_ptr<T>::get);
        if (place == entries_.end())
            return nullptr;
        const int row = static_cast<int>(place - entries_.begin());
        beginRemoveRows({}, row, row);
        std::unique_ptr<T> removed = std::move(*place);
        entries_.erase(place);
        endRemoveRows();
        return removed;
    }

    void Clear() {
        if (entries_.empty())
            return;
        // The delegates go before the entries they are bound to.
        beginRemoveRows({}, 0, Count() - 1);
        const auto removed = std::exchange(entries_, {});
        endRemoveRows();
    }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(entries_.size()); }
    QVariant data(const QModelIndex& at, int) const override {
        return at.isValid() ? QVariant::fromValue<QObject*>(entries_[at.row()].get()) : QVariant{};
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

private:
    std::vector<std::unique_ptr<T>> entries_;
};

} // namespace brivane
