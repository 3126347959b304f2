#pragma once

#include <QStringList>

namespace brivane {

/// The keys in a save.db that the list in SaveKey.h does not hold: not a `SaveKey`, nor a filled pattern of
/// `SavedKeys`, nor one of the platform's stand-ins'.
QStringList UnlistedKeys(const QString& savePath);

} // namespace brivane
