#pragma once

#include <QtGlobal>

namespace brivane {

/// A figure that `run.sh` may raise through the environment.
inline int SoakSetting(const char* name, int briefly) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : briefly;
}

} // namespace brivane
