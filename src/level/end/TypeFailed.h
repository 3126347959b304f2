#pragma once

namespace brivane {

/// Why a level was lost. `DEFAULT` is a loss that can no longer be continued.
enum class TypeFailed { OUT_OF_MOVE, OUT_OF_SPACE, DEFAULT };

} // namespace brivane
