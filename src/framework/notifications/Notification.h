#pragma once

#include "engine/Node.h"

namespace brivane {

/// One toast.
class Notification final : public Node {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    /// Returns its fade, at the end of which it is done with.
    Tween Init(const QString& message);

    const QString& Text() const { return text_; }

signals:
    void textChanged();

private:
    QString text_;
};

} // namespace brivane
