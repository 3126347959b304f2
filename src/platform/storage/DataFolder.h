#pragma once

#include <QString>

#include <stdexcept>

namespace brivane {

/// The game cannot keep its data. The message is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The folder that holds a player's files, locked against a second game for as long as this lives.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws `StorageError`.
    explicit DataFolder(const QString& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const QString& Path() const { return path_; }
    QString FilePath(const QString& name) const { return path_ + '/' + name; }

private:
    QString path_;
    int lock_ = -1;
};

} // namespace brivane
