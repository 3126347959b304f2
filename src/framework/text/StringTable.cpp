/*
 * Loads the English texts once into a hash, so that later lookups need no file access.
 */
#include "framework/text/StringTable.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

StringTable::StringTable() {
    const ConfigNode table = ConfigNode::Load("config/strings_en.json");
    for (const QString& key : table.Keys())
        texts_[key] = table[qUtf8Printable(key)].String();
}

} // namespace brivane
