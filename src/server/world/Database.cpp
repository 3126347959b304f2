/*
 * Runs SQL on one SQLite connection and turns failures into exceptions. `Run`, `Insert` and the
 * reading templates all go through `ForEach`, which prepares a statement once, binds the values,
 * steps through the rows and resets it for the next use. A visitor may run other statements, but
 * not the one that is calling it.
 */
#include "server/world/Database.h"

#include "engine/Saturate.h"
#include "platform/storage/DataFolder.h"

#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

namespace brivane {

namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, const QString& text) {
    // SQLite has to copy the text, as the converted buffer is gone when this line ends.
    return sqlite3_bind_text(statement, index, qUtf8Printable(text), -1, SQLITE_TRANSIENT);
}

int Bind(sqlite3_stmt* statement, int index, UtcTime time) {
    return Bind(statement, index, std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

} // namespace

int Database::Row::Int() {
    // A NULL column reads as 0, which the sums over missing points rely on.
    return Saturate(sqlite3_column_int64(statement_, column_++));
}

QString Database::Row::Text() {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column_++)));
}

UtcTime Database::Row::Time() {
    return UtcTime{std::chrono::seconds{sqlite3_column_int64(statement_, column_++)}};
}

void Database::Closer::operator()(sqlite3* database) const {
    // Closing needs all statements finalized; `statements_` is declared after `database_` and so
    // is destroyed first.
    sqlite3_close(database);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const QString& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(QFile::encodeName(path), &database);
    // Owned before the check, so that a failed open can still report its message and release the
    // handle.
    database_.reset(database);
    Check(result);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* statements) {
    Check(sqlite3_exec(database_.get(), statements, nullptr, nullptr, nullptr));
}

bool Database::Run(const char* sql, Values values) {
    ForEach(sql, values, [](Row) {});
    // Tells something only after an INSERT, UPDATE or DELETE; other statements leave the count as
    // it was.
    return sqlite3_changes(database_.get()) > 0;
}

int Database::Insert(const char* sql, Values values) {
    Run(sql, values);
    return Saturate(sqlite3_last_insert_rowid(database_.get()));
}

void Database::Transact(const std::function<void()>& change) {
    Run("SAVEPOINT change");
    auto undo = qScopeGuard([this] {
        // Rolling back leaves the savepoint in place, hence the release. This may run during
        // unwinding, so it must not throw as `Run` does.
        sqlite3_exec(database_.get(), "ROLLBACK TO change; RELEASE change", nullptr, nullptr, nullptr);
    });
    change();
    Run("RELEASE change");
    undo.dismiss();
}

void Database::ForEach(const char* sql, Values values, const std::function<void(Row)>& visit) {
    // The key is the pointer, not the text, so `sql` must be a literal that stays at its address
    // unchanged.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    // Also runs when a visitor throws; values cannot be bound again to a statement that is still
    // in progress.
    const auto reset = qScopeGuard([&] { sqlite3_reset(statement.get()); });
    for (int index = 0; const Value& value : values)
        Check(std::visit([&](const auto& bound) { return Bind(statement.get(), ++index, bound); }, value));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        visit(Row(statement.get()));
    Check(result);
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw StorageError(
            QString("The server's database cannot be used: %1.").arg(sqlite3_errmsg(database_.get())));
}

} // namespace brivane
