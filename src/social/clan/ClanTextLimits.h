#pragma once

namespace brivane {

/// How long each text that a player types for a clan may be. The fields stop there, and so do the view
/// models, so that nothing longer reaches the server by another way.
struct ClanTextLimits {
    static constexpr int kName = 24;
    static constexpr int kDescription = 120;
    static constexpr int kChat = 200;
    static constexpr int kSearch = 40;
};

} // namespace brivane
