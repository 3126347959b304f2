/*
 * Keeps settings in memory and mirrors them to one SQLite table. Opening checks the file and loads
 * its rows; a damaged file is renamed and a new one is started. Reads touch only the map, while
 * changes go to the map and note their key in `pending_`. `Commit` writes the noted keys in one
 * transaction, so until it succeeds the file keeps the old values.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/storage/DataFolder.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace brivane {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure the statement stays null and the reason is left in the connection's error code.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

QString TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its size.
    return QString::fromUtf8(text, sqlite3_column_bytes(row.get(), column));
}

void Bind(const Statement& statement, int index, qint64 value) {
    sqlite3_bind_int64(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, double value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, const QString& value) {
    const QByteArray text = value.toUtf8();
    // SQLite must take its own copy, since `text` is gone before the statement is stepped.
    sqlite3_bind_text(statement.get(), index, text.constData(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

/// A plain error here means that the file has some other table under our name.
bool IsDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

} // namespace

void KeyValueStore::Closer::operator()(sqlite3* database) const {
    // `sqlite3_close` refuses while a statement is unfinalized, so no `Statement` may outlive the
    // connection.
    sqlite3_close(database);
}

KeyValueStore::KeyValueStore(const QString& filePath) {
    int result = Open(filePath);
    // Only damage earns a second try; a locked or read-only file stays where it is and is
    // reported.
    if (IsDamage(result)) {
        MoveAside(filePath);
        result = Open(filePath);
    }
    if (result != SQLITE_OK)
        throw StorageError(
            QString("The save file %1 cannot be used: %2.").arg(filePath, sqlite3_errstr(result)));
}

int KeyValueStore::Open(const QString& filePath) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(QFile::encodeName(filePath), &database);
    // SQLite usually returns a handle even when opening fails, so it is owned before the result is
    // looked at.
    database_.reset(database);
    if (result != SQLITE_OK)
        return result;
    // SQLite may open a write-protected file for reading without an error; this finds out now, not
    // at the first commit.
    if (sqlite3_db_readonly(database, "main"))
        return SQLITE_READONLY;

    // Until the file is known to be sound, closing it must not fold the log into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (result = ReadAll(); result != SQLITE_OK)
        return result;
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With a write-ahead log a commit is atomic without waiting for the disk in the middle of a frame.
    return Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON");
}

int KeyValueStore::ReadAll() {
    sqlite3* database = database_.get();
    // The check stops at the first problem, and a sound file answers with the single row "ok".
    if (const Statement check = Prepare(database, "PRAGMA quick_check(1)");
        sqlite3_step(check.get()) != SQLITE_ROW)
        return sqlite3_errcode(database);
    else if (TextAt(check, 0) != "ok")
        return SQLITE_CORRUPT;

    if (const int result = Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"))
        return result;
    // A `settings` table with other columns passes the step above and fails here with
    // `SQLITE_ERROR`, which counts as damage.
    const Statement row = Prepare(database, "SELECT key, value FROM settings");
    if (!row)
        return sqlite3_errcode(database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(row.get())) == SQLITE_ROW) {
        // The value column has no declared type, so a value comes back in the type it was stored
        // with. Nulls and blobs are skipped.
        const int type = sqlite3_column_type(row.get(), 1);
        if (type == SQLITE_INTEGER)
            values_[TextAt(row, 0)] = qint64{sqlite3_column_int64(row.get(), 1)};
        else if (type == SQLITE_FLOAT)
            values_[TextAt(row, 0)] = sqlite3_column_double(row.get(), 1);
        else if (type == SQLITE_TEXT)
            values_[TextAt(row, 0)] = TextAt(row, 1);
    }
    // The loop ends on an error as well, so only `SQLITE_DONE` means that the rows were read to
    // the end.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void KeyValueStore::MoveAside(const QString& filePath) {
    // The connection must let go of the files before they are renamed, and a partly read map must
    // not leak into the new store.
    database_.reset();
    values_.clear();
    damagedFilePath_ = filePath + ".damaged";
    // Earlier copies are kept: the names run ".damaged", ".damaged-2", ".damaged-3".
    for (int copy = 2; QFile::exists(damagedFilePath_); ++copy)
        damagedFilePath_ = QString("%1.damaged-%2").arg(filePath).arg(copy);
    // The database moves last, so its name is not free until no old log remains for a new database
    // to pick up.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""})
        if (QFile::exists(filePath + suffix) && !QFile::rename(filePath + suffix, damagedFilePath_ + suffix))
            throw StorageError(
                QString("The save file %1 is damaged and cannot be moved aside.").arg(filePath));
}

template <class T>
const T* KeyValueStore::Find(const QString& key) const {
    const auto entry = values_.constFind(key);
    // A value of another type gives null, so the getters treat it like a missing key.
    return entry == values_.cend() ? nullptr : std::get_if<T>(&*entry);
}

int KeyValueStore::GetInt(const QString& key, int defaultValue) const {
    const auto* value = Find<qint64>(key);
    // A number that does not fit gives the default, not a truncated value: 3000000000 is too large
    // for a 32-bit `int`.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float KeyValueStore::GetFloat(const QString& key, float defaultValue) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

QString KeyValueStore::GetString(const QString& key, const QString& defaultValue) const {
    const auto* value = Find<QString>(key);
    return value ? *value : defaultValue;
}

void KeyValueStore::Set(const QString& key, Value value) {
    // An equal value causes no write. The type counts too: integer 1 and floating 1.0 differ.
    if (const auto entry = values_.constFind(key); entry != values_.cend() && *entry == value)
        return;
    values_[key] = std::move(value);
    // Only the key is noted; the value is looked up at commit, so the latest one is written.
    pending_.insert(key);
}

void KeyValueStore::DeleteKey(const QString& key) {
    // The key is gone from the map but still pending, which tells `WritePending` to delete its
    // row.
    if (values_.remove(key))
        pending_.insert(key);
}

void KeyValueStore::DeleteAll() {
    // `keys()` returns a separate list, so removing entries does not disturb the loop.
    for (const QString& key : values_.keys())
        DeleteKey(key);
}

std::optional<QString> KeyValueStore::Commit() {
    if (pending_.isEmpty())
        return std::nullopt;
    // An immediate transaction takes the write lock at the start, so a busy database is noticed
    // before any row is written.
    if (Execute("BEGIN IMMEDIATE") == SQLITE_OK && WritePending() && Execute("COMMIT") == SQLITE_OK) {
        // Cleared only after the commit; after a failure the keys stay pending and the next call
        // tries them again.
        pending_.clear();
        return std::nullopt;
    }
    // Read before the rollback, which would replace the message.
    QString reason = sqlite3_errmsg(database_.get());
    Execute("ROLLBACK");
    return reason;
}

bool KeyValueStore::WritePending() {
    const Statement write =
        Prepare(database_.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    const Statement remove = Prepare(database_.get(), "DELETE FROM settings WHERE key = ?");
    if (!write || !remove)
        return false;
    for (const QString& key : std::as_const(pending_)) {
        const auto entry = values_.constFind(key);
        const Statement& statement = entry == values_.cend() ? remove : write;
        Bind(statement, 1, key);
        if (entry != values_.cend())
            std::visit([&](const auto& value) { Bind(statement, 2, value); }, *entry);
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return false;
        // A stepped statement must be reset before it can be bound for the next key.
        sqlite3_reset(statement.get());
    }
    return true;
}

int KeyValueStore::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

} // namespace brivane
