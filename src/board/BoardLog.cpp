#include "board/BoardLog.h"

#include <cstdio>

namespace brivane {

void BoardLog::Write(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace brivane
