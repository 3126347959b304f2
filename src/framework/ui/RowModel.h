#pragma once

#include "framework/ui/ListModelBase.h"

#include <QMetaProperty>

#include <vector>

namespace brivane {

/// A list of plain values. `Row` is a `Q_GADGET`, and each of its properties is a role that a delegate
/// takes as a required property.
template <class Row>
class RowModel final : public ListModelBase {
public:
    const std::vector<Row>& Rows() const { return rows_; }
    const Row& operator[](int index) const { return rows_.at(index); }

    /// Existing delegates are kept and given the new values.
    void Assign(std::vector<Row> rows) {
        const int count = static_cast<int>(rows.size());
        const int kept = std::min(count, Count());
        if (Count() > kept) {
            beginRemoveRows({}, kept, Count() - 1);
            rows_.erase(rows_.begin() + kept, rows_.end());
            endRemoveRows();
        }
        if (count > kept)
            beginInsertRows({}, kept, count - 1);
        rows_ = std::move(rows);
        if (count > kept)
            endInsertRows();
        if (kept > 0)
            emit dataChanged(index(0), index(kept - 1));
    }

    void Append(Row row) {
        beginInsertRows({}, Count(), Count());
        rows_.push_back(std::move(row));
        endInsertRows();
    }

    void Replace(int at, Row row) {
        rows_.at(at) = std::move(row);
        emit dataChanged(index(at), index(at));
    }

    /// Gives each row's `field` the value that `valueAt` finds for its place, telling only of rows that
    /// change, so that a list which ages as it stands keeps its delegates still.
    template <class Value, class ValueAt>
    void Refresh(Value Row::*field, ValueAt valueAt) {
        for (int at = 0; at < Count(); ++at)
            if (Value value = valueAt(at); value != rows_[at].*field) {
                rows_[at].*field = std::move(value);
                emit dataChanged(index(at), index(at));
            }
    }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }

    QVariant data(const QModelIndex& at, int role) const override {
        return at.isValid()
                   ? Row::staticMetaObject.property(role - Qt::UserRole).readOnGadget(&rows_[at.row()])
                   : QVariant{};
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (int i = 0; i < Row::staticMetaObject.propertyCount(); ++i)
            names[Qt::UserRole + i] = Row::staticMetaObject.property(i).name();
        return names;
    }

private:
    std::vector<Row> rows_;
};

} // namespace brivane
