/*
 * Routes Qt's log messages into one record that overlapping captures share. The first capture
 * installs the handler, and the last one to end removes it and reports the errors still held, so
 * an error logged during an inner capture fails the test only once no capture is left. The mutex
 * guards the lists, since Qt calls the handler on whichever thread logs.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <mutex>

namespace brivane {

namespace {

// Qt has one message handler for the process, so captures that overlap share one record.
struct {
    std::mutex mutex;
    int captures = 0;
    QStringList lines;
    QStringList errors;
} record;

} // namespace

LogCapture::LogCapture() {
    if (record.captures++ == 0)
        qInstallMessageHandler(Handle);
}

LogCapture::~LogCapture() {
    if (--record.captures > 0)
        return;
    qInstallMessageHandler(nullptr);
    record.lines.clear();
    // An error repeated on many frames becomes one failure.
    record.errors.removeDuplicates();
    // The exchange leaves the shared list empty, so the next capture does not inherit these
    // errors.
    for (const QString& error : std::exchange(record.errors, {}))
        ADD_FAILURE() << "Logged: " << error.toStdString();
}

bool LogCapture::HasErrors() const {
    const std::scoped_lock lock(record.mutex);
    return !record.errors.isEmpty();
}

bool LogCapture::Contains(const QString& text) const {
    const std::scoped_lock lock(record.mutex);
    return !record.lines.filter(text).isEmpty();
}

bool LogCapture::TakeError(const QString& text) {
    const std::scoped_lock lock(record.mutex);
    return record.errors.removeIf([&](const QString& error) { return error.contains(text); }) > 0;
}

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category);
    const bool isFromView =
        message.contains("qrc:") || message.contains("QML") || category == QLatin1String("qt.svg");
    // The board warns only when it had to fall back from what the level asked for.
    const bool isFromBoard = category == QLatin1String("brivane.board");
    const std::scoped_lock lock(record.mutex);
    record.lines.append(message);
    if (type == QtCriticalMsg || (type == QtWarningMsg && (isFromView || isFromBoard)))
        record.errors.append(message);
    // Qt aborts the program once the handler returns from a fatal message, so it has to be printed
    // here or it is lost.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("BRIVANE_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace brivane
