/*
 * Records each event in memory and as one line of text, moving the file aside before it would
 * outgrow its limit.
 */
#include "platform/analytics/EventLog.h"

namespace brivane {

// The first match wins among duplicate keys; a missing key gives an invalid `QVariant`.
QVariant EventLog::Entry::Parameter(const QString& key) const {
    const auto found = std::ranges::find(parameters, key, &EventParameters::value_type::first);
    return found == parameters.end() ? QVariant{} : found->second;
}

void EventLog::Add(const QString& name, const EventParameters& parameters) {
    latest_.push_back({name, parameters});
    if (latest_.size() > kRemembered)
        latest_.pop_front();

    QString line = name;
    for (const auto& [key, value] : parameters)
        line += ' ' + key + '=' + value.toString();
    // Line breaks inside values collapse to spaces, which keeps one event to a line.
    Write(line.simplified().toUtf8() + '\n');
}

void EventLog::Write(const QByteArray& line) {
    if (file_.size() + line.size() > kMaxFileSize) {
        const QString older = file_.fileName() + ".1";
        file_.close();
        // `QFile::rename` refuses to overwrite, so the older file goes first. If renaming still
        // fails, this line is dropped and the next one tries again.
        QFile::remove(older);
        if (!QFile::rename(file_.fileName(), older))
            return;
    }
    // A log that cannot be written is no reason to trouble the player.
    if (file_.isOpen() || file_.open(QIODevice::Append | QIODevice::Unbuffered))
        file_.write(line);
}

} // namespace brivane
