#pragma once

#include "engine/Node.h"
#include "framework/ui/Screen.h"

namespace brivane {

/// One line of message that fades in and out. A new message takes over from the last.
class NotificationPopup final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QObject* group READ Group CONSTANT)

public:
    explicit NotificationPopup(const ViewServices& view) : Screen(view, Layer::Toast) {}

    void Show(const QString& message);

    const QString& Text() const { return text_; }
    Node* Group() { return &group_; }

signals:
    /// At each message, the same text again too, since the page beneath may have changed.
    void shown();

private:
    QString text_;
    Node group_;
};

} // namespace brivane
