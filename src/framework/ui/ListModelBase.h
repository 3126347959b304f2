#pragma once

#include <QAbstractListModel>

namespace brivane {

/// Gives the list templates a `count` that QML can bind to.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    ListModelBase() {
        connect(this, &QAbstractListModel::rowsInserted, this, &ListModelBase::countChanged);
        connect(this, &QAbstractListModel::rowsRemoved, this, &ListModelBase::countChanged);
    }

    int Count() const { return rowCount(); }

signals:
    void countChanged();
};

} // namespace brivane
