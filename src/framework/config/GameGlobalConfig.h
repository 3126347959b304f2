/*
 * Gathers limits, costs and unlock levels as compile-time constants, with one function that gives
 * the unlock level of an item. Nothing here holds state, so the values can be used in constant
 * expressions and in any order. The item levels stand in the function's switch, except that of the
 * start boosters, which is a constant of its own.
 */
#pragma once

#include "framework/config/ResourceType.h"

namespace brivane {

/// Fixed settings. A feature is open from its unlock level on.
struct GameGlobalConfig {
    /// The cap at start; `GameResourceManager::MaxHeart` is the one in force.
    static constexpr int MAX_HEART = 5;
    static constexpr int BP_PREMIUM_MAX_HEART = 8;
    // 900 seconds are 15 minutes.
    static constexpr int RESTORE_HEART_COOLDOWN_IN_SECONDS = 900;

    // The lowest level in this group; a feature at 0 is open to a player at level 0 already, while
    // one at 1 would not be.
    static constexpr int PIGGY_BANK_UNLOCK_LEVEL = 0;
    static constexpr int LUCKY_WHEEL_UNLOCK_LEVEL = 10000;
    static constexpr int STAR_CHEST_UNLOCK_LEVEL = 2000;
    static constexpr int MAIL_UNLOCK_LEVEL = 1000;
    static constexpr int WEEKLY_TASK_UNLOCK_LEVEL = 1000;
    static constexpr int LOGIN_UNLOCK_LEVEL = 1000;
    static constexpr int DAILY_CHALLENGE_UNLOCK_LEVEL = 1000;
    static constexpr int LEADERBOARD_UNLOCK_LEVEL = 1000;
    static constexpr int SEASON_PASS_UNLOCK_LEVEL = 1000;
    static constexpr int CLAN_UNLOCK_LEVEL = 1000;
    static constexpr int COLLECTION_UNLOCK_LEVEL = 1000;
    static constexpr int ENDLESS_TREASURE_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_COLLECT_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_WINSTREAK_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_RACE_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_TREASURE_ISLAND_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_GACHA_MACHINE_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_POTION_CRAFT_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_POT_BREAK_UNLOCK_LEVEL = 1000;
    static constexpr int EVENT_DELVE_UNLOCK_LEVEL = 1000;
    // Returned by `GetUnlockLevelOfItemType` for all four start boosters, so changing it here
    // moves them together.
    static constexpr int START_BOOSTER_UNLOCK_LEVEL = 15;

    static constexpr int MAX_ACTIVE_EVENTS = 3;
    static constexpr int MAX_CLAN_MEMBER_COUNT = 50;
    static constexpr int CREATE_CLAN_COST = 300;
    static constexpr float TIME_REQUEST_CLAN = 50;
    static constexpr float TIME_REQUEST_CLAN_LEADERBOARD = 300;
    static constexpr float TIME_REQUEST_CLAN_EVENT = 300;

    // Not the same set as in the switch below: `TOOL_ITEM5` has an unlock level there but is not
    // in this list, and the same goes for `START_BOOSTER4` and the next one.
    static constexpr std::array TOOLS_USED_INGAME{ResourceType::TOOL_ITEM1, ResourceType::TOOL_ITEM2,
                                                  ResourceType::TOOL_ITEM3, ResourceType::TOOL_ITEM4};
    static constexpr std::array BOOSTERS_USED_INGAME{
        ResourceType::START_BOOSTER1, ResourceType::START_BOOSTER2, ResourceType::START_BOOSTER3};

    // At level 12, for example, the five tools are open, as their levels are 3, 6, 9, 12 and 12,
    // while the start boosters wait until 15.
    static constexpr int GetUnlockLevelOfItemType(ResourceType type) {
        using enum ResourceType;
        switch (type) {
        case TOOL_ITEM1:
            return 3;
        case TOOL_ITEM2:
            return 6;
        case TOOL_ITEM3:
            return 9;
        case TOOL_ITEM4:
        case TOOL_ITEM5:
            return 12;
        case START_BOOSTER1:
        case START_BOOSTER2:
        case START_BOOSTER3:
        case START_BOOSTER4:
            return START_BOOSTER_UNLOCK_LEVEL;
        // Any other type, such as `COIN`, is open from level 1. A newly added tool or booster also
        // lands here, without a compiler warning about the unhandled name, until it gets a case
        // above.
        default:
            return 1;
        }
    }
};

} // namespace brivane
