#pragma once

#include <QLocale>

namespace brivane {

/// Every client is on this machine, so its locale is the best guess at where they are.
inline QLocale::Territory HomeCountry() {
    const QLocale::Territory territory = QLocale::system().territory();
    return QLocale::territoryToCode(territory).size() == 2 ? territory : QLocale::UnitedStates;
}

inline QString HomeCountryCode() {
    return QLocale::territoryToCode(HomeCountry());
}

} // namespace brivane
