#pragma once

#include "platform/analytics/EventParameters.h"

#include <QFile>

#include <deque>

namespace brivane {

/// Where events go instead of to a service: a text file that is set aside when full, replacing the one
/// before it, and the latest few in memory.
class EventLog {
public:
    static constexpr qint64 kMaxFileSize = 256 * 1024;
    static constexpr std::size_t kRemembered = 512;

    struct Entry {
        QVariant Parameter(const QString& key) const;

        QString name;
        EventParameters parameters;
    };

    explicit EventLog(const QString& filePath) : file_(filePath) {}

    void Add(const QString& name, const EventParameters& parameters = {});
    const std::deque<Entry>& Latest() const { return latest_; }

private:
    void Write(const QByteArray& line);

    QFile file_;
    std::deque<Entry> latest_;
};

} // namespace brivane
