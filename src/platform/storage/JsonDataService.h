#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace brivane {

class DataFolder;

/// Whole records as JSON files in the data folder. A path that leads out of the folder is refused.
class JsonDataService {
public:
    explicit JsonDataService(const DataFolder& folder) : folder_(folder) {}

    /// A failed save leaves the old record as it was.
    bool SaveData(const QString& relativePath, const nlohmann::json& data) const;

    /// Nothing when there is no such file. Throws when it cannot be read as a `T`.
    template <class T>
    std::optional<T> LoadData(const QString& relativePath) const {
        const auto data = Read(relativePath);
        return data ? std::optional(data->template get<T>()) : std::nullopt;
    }

private:
    std::optional<nlohmann::json> Read(const QString& relativePath) const;
    std::optional<QString> Resolve(const QString& relativePath) const;

    const DataFolder& folder_;
};

} // namespace brivane
