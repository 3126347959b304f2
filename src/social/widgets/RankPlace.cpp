/*
 * Shows a medal sprite while the configured sprites last, and a one-based number for lower places.
 */
#include "social/widgets/RankPlace.h"

#include "framework/config/Bootstrap.h"

namespace brivane {

RankPlace RankPlace::Of(const Bootstrap& bootstrap, int rank) {
    if (rank < 0)
        return {};
    if (rank < std::ssize(bootstrap.rankIconSprites))
        return {.icon = bootstrap.rankIconSprites[rank]};
    // Widened before adding, so the largest int cannot overflow; with three sprites, rank 3 shows
    // "4".
    return {.number = QString::number(qint64{rank} + 1)};
}

} // namespace brivane
