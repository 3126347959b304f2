#pragma once

#include "engine/Scope.h"
#include "engine/Vec2.h"
#include "framework/ui/ViewServices.h"

#include <QObject>
#include <QPointF>
#include <QUrl>

namespace brivane {

/// The C++ half of something on screen. Its view is the QML file of the same name, which receives it as
/// `viewModel`. Properties are read-only and notify through `changed`; actions are invokable.
class ViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl viewUrl READ ViewUrl CONSTANT)

public:
    explicit ViewModel(const ViewServices& view) : view_(view), scope_(view.scheduler) {}

    /// The nearest class, from this one up, that has a QML file.
    virtual QString ViewName() const;
    QUrl ViewUrl() const;

signals:
    void changed();

protected:
    /// Stores a property's value and notifies when it differs.
    template <class T, class Value>
    void Set(T& field, Value&& value) {
        if (field == value)
            return;
        field = std::forward<Value>(value);
        emit changed();
    }

    const ViewServices view_;
    /// Lasts as long as the view model.
    Scope scope_;
};

/// Actions receive stage positions from QML as points.
inline Vec2 ToVec2(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline QPointF ToPoint(Vec2 position) {
    return {position.x, position.y};
}

/// Every QML file built into the game, by type name.
const QHash<QString, QUrl>& AllViews();

} // namespace brivane
