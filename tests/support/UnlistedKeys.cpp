/*
 * Checks a save's keys against one regular expression built from the enums, the saved-key patterns
 * and the platform's prefixes. The database is opened read-only, and a save that cannot be opened
 * yields a single entry saying so, so a test expecting an empty list still fails.
 */
#include "support/UnlistedKeys.h"

#include "framework/config/ResourceType.h"
#include "framework/save/SaveKey.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace brivane {

namespace {

// A value is taken only if its name converts back to the enum, which leaves out numbers below the
// limit that have no proper name.
template <class Enum>
QStringList Names() {
    QStringList names;
    for (int value = 0; value < kEnumLimit<Enum>; ++value)
        if (const std::string name = EnumName(Enum{value}); EnumFromName<Enum>(name))
            names << QRegularExpression::escape(QString::fromStdString(name));
    return names;
}

QRegularExpression ListedKey() {
    // A resource's key is its type's name, or the number of a type the game does not know, and an archetype.
    const QString resource = "((" + Names<ResourceType>().join('|') + R"()\d*|\d+))";
    QStringList forms = Names<SaveKey>();
    // A placeholder stands for one or more characters. For example, "Level%1.Stars" is escaped to
    // "Level\%1\.Stars" and then becomes "Level.+\.Stars".
    for (const char* pattern : SavedKeys::kEveryPattern) {
        if (pattern == std::string_view(SavedKeys::kResource.text))
            forms << resource;
        else
            forms << QRegularExpression::escape(pattern).replace(QRegularExpression(R"(\\%\d)"), ".+");
    }
    forms << R"(LocalBilling\..+)"
          << R"(LocalNotifications\..+)";
    // The anchors make the whole key match; otherwise a key that merely contains a listed name
    // would pass.
    return QRegularExpression("^(" + forms.join('|') + ")$");
}

} // namespace

QStringList UnlistedKeys(const QString& savePath) {
    sqlite3* database = nullptr;
    QStringList unlisted;
    if (sqlite3_open_v2(savePath.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite usually provides a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(database);
        return {"(no save at " + savePath + ")"};
    }
    const QRegularExpression listed = ListedKey();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT key FROM settings", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QString key =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        if (!listed.match(key).hasMatch())
            unlisted << key;
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return unlisted;
}

} // namespace brivane
