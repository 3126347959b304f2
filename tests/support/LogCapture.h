#pragma once

#include <QStringList>

namespace brivane {

/// Collects what is logged while it lives. A warning from QML, from drawing or from the board fails the
/// running test, and so does an error that the test has not taken.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    bool HasErrors() const;
    bool Contains(const QString& text) const;
    /// Whether an error containing `text` was logged; such errors are then forgiven.
    bool TakeError(const QString& text);

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

} // namespace brivane
