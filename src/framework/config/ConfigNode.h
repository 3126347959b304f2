#pragma once

#include "engine/EnumName.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brivane {

/// Names the file and the field at fault.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON configuration file. Anything missing, of the wrong type or out of range throws
/// `ConfigError`.
class ConfigNode {
public:
    /// From the built-in assets, e.g. "config/prices.json".
    static ConfigNode Load(const QString& assetPath);
    static ConfigNode Parse(const QByteArray& text, const QString& fileName);

    ConfigNode operator[](const char* member) const;
    bool Has(const char* member) const;
    std::vector<QString> Keys() const;
    std::vector<ConfigNode> Items(std::size_t minCount = 0) const;

    int Int(int min = INT_MIN, int max = INT_MAX) const;
    float Float(float min = -1e30f, float max = 1e30f) const;
    bool Bool() const;
    QString String() const;
    std::vector<int> Ints(std::size_t minCount = 0, int min = INT_MIN) const;
    std::vector<QString> Strings(std::size_t minCount = 0) const;

    int IntOr(const char* member, int fallback) const {
        return Has(member) ? (*this)[member].Int() : fallback;
    }
    bool BoolOr(const char* member, bool fallback) const {
        return Has(member) ? (*this)[member].Bool() : fallback;
    }
    QString StringOr(const char* member, const QString& fallback = {}) const {
        return Has(member) ? (*this)[member].String() : fallback;
    }

    template <class E>
    E Enum() const {
        const auto value = EnumFromName<E>(String().toStdString());
        Require(value.has_value(), "is not a known name");
        return *value;
    }

    template <class Read>
    auto List(Read read, std::size_t minCount = 0) const {
        std::vector<std::invoke_result_t<Read, const ConfigNode&>> list;
        for (const ConfigNode& item : Items(minCount))
            list.push_back(std::invoke(read, item));
        return list;
    }

    /// `complaint` follows the field's name: "must be ascending".
    void Require(bool condition, const QString& complaint) const;

private:
    ConfigNode(std::shared_ptr<const nlohmann::json> value, QString fileName, QString field);

    std::shared_ptr<const nlohmann::json> value_;
    QString fileName_;
    QString field_;
};

/// The contents of a built-in asset; nothing when there is none at that path.
std::optional<QByteArray> ReadAsset(const QString& assetPath);

} // namespace brivane
