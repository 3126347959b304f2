#pragma once

#include "engine/WallClock.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brivane {

/// A SQLite file. Statements are literals and every value is bound, so no input can change what one does.
/// Failures throw `StorageError`.
class Database {
public:
    /// Times are kept in whole seconds.
    using Value = std::variant<std::int64_t, QString, UtcTime>;
    using Values = std::initializer_list<Value>;

    /// Gives its columns from left to right.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

        int Int();
        QString Text();
        UtcTime Time();

    private:
        sqlite3_stmt* statement_;
        int column_ = 0;
    };

    explicit Database(const QString& path);

    void RunScript(const char* statements);
    /// Returns whether any row changed.
    bool Run(const char* sql, Values values = {});
    /// Returns the new row's id.
    int Insert(const char* sql, Values values);
    /// Keeps all of what `change` writes, or none if it throws.
    void Transact(const std::function<void()>& change);

    template <class Read>
    auto List(const char* sql, Values values, Read read) {
        std::vector<std::invoke_result_t<Read, Row&>> list;
        ForEach(sql, values, [&](Row row) { list.push_back(std::invoke(read, row)); });
        return list;
    }

    template <class Read>
    auto First(const char* sql, Values values, Read read) {
        auto list = List(sql, values, read);
        return list.empty() ? std::nullopt : std::optional(std::move(list.front()));
    }

    /// 0 when there is no row.
    int Int(const char* sql, Values values = {}) { return First(sql, values, &Row::Int).value_or(0); }
    std::vector<int> Ints(const char* sql, Values values = {}) { return List(sql, values, &Row::Int); }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void ForEach(const char* sql, Values values, const std::function<void(Row)>& visit);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> database_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

} // namespace brivane
