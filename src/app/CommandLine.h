#pragma once

#include "app/GameOptions.h"

#include <QStringList>

#include <variant>

namespace brivane {

/// The command line asks for something other than a game, or is wrong.
struct EarlyExit {
    QString message;
    int status = 0;
};

std::variant<GameOptions, EarlyExit> ParseCommandLine(const QStringList& arguments);

} // namespace brivane
