#pragma once

#include "engine/Query.h"

namespace brivane {

/// What the store asks of the clan, which answers all three.
struct SocialRequests {
    Query<bool> IsInClan;
    Query<int> CountHelpListCanTake;
    Signal<> ShowClanHelpList;
};

} // namespace brivane
