/*
 * Turns one tried drop into coloured log text, with a heading and then a section for each
 * objective type.
 */
#include "board/generator/SimulateData.h"

#include <sstream>

namespace brivane {

std::string SimulateData::Describe(ObjectiveType target) const {
    std::ostringstream text;
    text << "<color=cyan>========= ObjectiveType:" << NameOf(target) << ", X=" << boardX
         << ", Depth: " << depth << " ========</color>\n";

    // Adding 0 creates an entry for types that were archived but earned no points, so the loop
    // below lists them too.
    ObjectiveCounts points = objectivePoint;
    for (const auto& archived : objectiveArchived)
        points[archived.type] += 0;
    for (const auto& [type, point] : points) {
        text << "<color=yellow>" << NameOf(type) << ": Archived=" << objectiveArchived.Get(type)
             << ", Point=" << point << "</color> | ";
    }
    return text.str();
}

} // namespace brivane
