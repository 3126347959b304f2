#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

struct sqlite3;

namespace brivane {

/// Saved values by name. Reads and writes go to memory; `Commit` puts every change on disk in one
/// transaction. A value of another type than the one asked for reads as the default.
class KeyValueStore {
public:
    /// A damaged file is moved aside and an empty store begun. Throws `StorageError`.
    explicit KeyValueStore(const QString& filePath);

    int GetInt(const QString& key, int defaultValue = 0) const;
    float GetFloat(const QString& key, float defaultValue = 0) const;
    QString GetString(const QString& key, const QString& defaultValue = {}) const;
    /// True only for the integer 1.
    bool GetFlag(const QString& key, bool defaultValue = false) const {
        return GetInt(key, defaultValue) == 1;
    }
    bool HasKey(const QString& key) const { return values_.contains(key); }

    void SetInt(const QString& key, int value) { Set(key, qint64{value}); }
    void SetFloat(const QString& key, float value) { Set(key, double{value}); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetFlag(const QString& key, bool value) { SetInt(key, value); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// Returns why it failed, if it did. The changes then stay pending for the next attempt.
    [[nodiscard]] std::optional<QString> Commit();

    /// Where a damaged file was moved to when the store was opened; empty when all was well.
    const QString& DamagedFilePath() const { return damagedFilePath_; }

private:
    using Value = std::variant<qint64, double, QString>;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    template <class T>
    const T* Find(const QString& key) const;
    void Set(const QString& key, Value value);
    int Open(const QString& filePath);
    int ReadAll();
    void MoveAside(const QString& filePath);
    bool WritePending();
    int Execute(const char* sql);

    std::unique_ptr<sqlite3, Closer> database_;
    QHash<QString, Value> values_;
    QSet<QString> pending_;
    QString damagedFilePath_;
};

} // namespace brivane
