/*
 * Installs a sink that turns each board log level into the matching Qt message type.
 */
#include "framework/utils/BoardLogging.h"

#include "board/BoardLog.h"

#include <QLoggingCategory>

namespace brivane {

namespace {

Q_LOGGING_CATEGORY(boardLog, "brivane.board", QtInfoMsg)

void ToQt(BoardLog::Level level, std::string_view message) {
    // A `string_view` need not end in a null character, so its length is passed along.
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    switch (level) {
    case BoardLog::Level::Info:
        // Without `noquote`, Qt would print the text in quotes and escape it.
        qCInfo(boardLog).noquote() << text;
        return;
    case BoardLog::Level::Warning:
        qCWarning(boardLog).noquote() << text;
        return;
    case BoardLog::Level::Error:
        qCCritical(boardLog).noquote() << text;
        return;
    }
}

} // namespace

void RouteBoardLogToQt() {
    BoardLog::SetSink(ToQt);
}

} // namespace brivane
