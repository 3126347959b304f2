/*
 * Takes a 64-bit seed from the system's own random generator.
 */
#include "engine/Random.h"

#include <QRandomGenerator>

namespace brivane {

std::uint64_t Random::SystemSeed() {
    return QRandomGenerator::system()->generate64();
}

} // namespace brivane
