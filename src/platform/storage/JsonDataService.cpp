/*
 * Saves and reads JSON records, passing each path through `Resolve` first. A refused path makes a
 * save return false but makes a read throw.
 */
#include "platform/storage/JsonDataService.h"

#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QSaveFile>

namespace brivane {

bool JsonDataService::SaveData(const QString& relativePath, const nlohmann::json& data) const {
    const auto path = Resolve(relativePath);
    if (!path)
        return false;
    try {
        // `dump` throws on strings that are not valid UTF-8, and does so before the file is
        // opened.
        const QByteArray text = QByteArray::fromStdString(data.dump());
        QSaveFile file(*path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::optional<nlohmann::json> JsonDataService::Read(const QString& relativePath) const {
    const auto path = Resolve(relativePath);
    if (!path)
        throw StorageError(relativePath + " is not inside the data folder.");
    QFile file(*path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(*path + ": " + file.errorString());
    // Broken text throws the JSON library's own exception, not `StorageError`.
    return nlohmann::json::parse(file.readAll().toStdString());
}

std::optional<QString> JsonDataService::Resolve(const QString& relativePath) const {
    // Dots are resolved before the check, so "a/../b" passes as "b", while "../b" loses the
    // folder's prefix.
    const QString path = QDir::cleanPath(folder_.FilePath(relativePath));
    // The added slash keeps a sibling "data2" from passing as part of "data".
    const bool isInside = QDir::isRelativePath(relativePath) && path.startsWith(folder_.Path() + '/');
    return isInside ? std::optional(path) : std::nullopt;
}

} // namespace brivane
