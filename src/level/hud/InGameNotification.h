#pragma once

#include "engine/Node.h"

namespace brivane {

/// A short text across the level screen.
class InGameNotification final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString message MEMBER message_ NOTIFY shown)

public:
    static constexpr double kLifeTime = 2;

    /// Returns its entrance and its fading.
    Tween Show(const QString& message);

signals:
    void shown();

private:
    QString message_;
};

} // namespace brivane
