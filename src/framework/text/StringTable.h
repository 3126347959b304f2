#pragma once

#include <QHash>
#include <QString>

namespace brivane {

/// Localised texts by key. The game ships in English only.
class StringTable {
public:
    StringTable();

    /// The key itself when there is no such text.
    QString Get(const QString& key) const { return texts_.value(key, key); }

private:
    QHash<QString, QString> texts_;
};

} // namespace brivane
