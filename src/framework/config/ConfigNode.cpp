/*
 * Reads JSON through nodes that know where they came from. `Load` and `Parse` make the root,
 * `operator[]` and `Items` step down from it while extending the field path, and the typed readers
 * check a value before converting it. Every check ends in `Require`, which builds the message from
 * the file name and that path.
 */
#include "framework/config/ConfigNode.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace brivane {

std::optional<QByteArray> ReadAsset(const QString& assetPath) {
    QFile file(":/assets/" + assetPath);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

// `value` may point inside a document while sharing ownership of the whole of it.
ConfigNode::ConfigNode(std::shared_ptr<const nlohmann::json> value, QString fileName, QString field)
    : value_(std::move(value)), fileName_(std::move(fileName)), field_(std::move(field)) {}

ConfigNode ConfigNode::Load(const QString& assetPath) {
    const auto text = ReadAsset(assetPath);
    if (!text)
        throw ConfigError(assetPath.toStdString() + ": the file is missing");
    return Parse(*text, assetPath);
}

ConfigNode ConfigNode::Parse(const QByteArray& text, const QString& fileName) {
    try {
        return {
            std::make_shared<nlohmann::json>(nlohmann::json::parse(text.begin(), text.end())), fileName, {}};
    } catch (const nlohmann::json::exception& error) {
        // The parser's own exception is turned into a `ConfigError`, so callers have one type to
        // catch.
        throw ConfigError(fileName.toStdString() + ": " + error.what());
    }
}

ConfigNode ConfigNode::operator[](const char* member) const {
    Require(value_->is_object(), "must be an object");
    const bool found = Has(member);
    // The child shares ownership of the document but points at the member, so it outlives its
    // parent node safely without a copy. For a missing member the pointer is null; the check below
    // throws before anyone can read it, and is made on the child so that the message names the
    // full path, such as "chestPacks[0].id".
    ConfigNode child({value_, found ? &value_->at(member) : nullptr}, fileName_,
                     field_.isEmpty() ? member : field_ + '.' + member);
    child.Require(found, "is missing");
    return child;
}

bool ConfigNode::Has(const char* member) const {
    // False, not an error, when the value is no object, so `IntOr` and its like then give their
    // fallback. A member set to null counts as present.
    return value_->contains(member);
}

std::vector<QString> ConfigNode::Keys() const {
    Require(value_->is_object(), "must be an object");
    std::vector<QString> keys;
    for (const auto& member : value_->items())
        keys.push_back(QString::fromStdString(member.key()));
    return keys;
}

std::vector<ConfigNode> ConfigNode::Items(std::size_t minCount) const {
    Require(value_->is_array(), "must be an array");
    Require(value_->size() >= minCount, QString("must have at least %1 entries").arg(minCount));
    std::vector<ConfigNode> items;
    // The size before the push is the index of this entry, so the first is "[0]".
    for (const auto& item : *value_)
        items.push_back({{value_, &item}, fileName_, QString("%1[%2]").arg(field_).arg(items.size())});
    return items;
}

int ConfigNode::Int(int min, int max) const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    Require(value_->is_number_integer(), "must be a whole number");
    // A double holds every int exactly and does not wrap: 5000000000 is refused by the limit
    // below, where a direct read as int could turn it into some valid-looking number.
    const auto number = value_->get<double>();
    Require(number >= min, QString("must be at least %1").arg(min));
    Require(number <= max, QString("must be at most %1").arg(max));
    return static_cast<int>(number);
}

float ConfigNode::Float(float min, float max) const {
    // Whole numbers are accepted too, so 2 may stand for 2.0.
    Require(value_->is_number(), "must be a number");
    const auto number = value_->get<float>();
    Require(number >= min && number <= max, QString("must lie between %1 and %2").arg(min).arg(max));
    return number;
}

bool ConfigNode::Bool() const {
    Require(value_->is_boolean(), "must be true or false");
    return value_->get<bool>();
}

QString ConfigNode::String() const {
    Require(value_->is_string(), "must be a text");
    return QString::fromStdString(value_->get<std::string>());
}

std::vector<int> ConfigNode::Ints(std::size_t minCount, int min) const {
    return List([min](const ConfigNode& item) { return item.Int(min); }, minCount);
}

std::vector<QString> ConfigNode::Strings(std::size_t minCount) const {
    // `List` calls the reader through `std::invoke`, which is why a pointer to a member function
    // will do.
    return List(&ConfigNode::String, minCount);
}

void ConfigNode::Require(bool condition, const QString& complaint) const {
    // All three parts are filled in by one `arg` call, so a percent sign in a name is not taken
    // for a placeholder. The root has no path and is called "the content".
    if (!condition)
        throw ConfigError(QString("%1: %2 %3")
                              .arg(fileName_, field_.isEmpty() ? "the content" : field_, complaint)
                              .toStdString());
}

} // namespace brivane
