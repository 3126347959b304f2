/*
 * Plays the game at random from several saves and stops at the first sign of damage. Each run
 * prepares the save, launches the game, then alternates one random action with a check of the
 * balances and the error log. At intervals it also demands that the home page can still be
 * reached. The seed and the level together fix the monkey's choices, and a failure reports both
 * the seed and the recent actions.
 */
#include "Monkey.h"
#include "SoakSettings.h"

#include "framework/config/GameGlobalConfig.h"
#include "framework/user/PlayerDataManager.h"
#include "support/GameTest.h"

namespace brivane {
namespace {

/// The parameter is the level of the save; 1 is a new player.
class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Has to run before Launch, so that the game starts from these values. Level 1 leaves the save
    // untouched.
    void PrepareSave() {
        if (GetParam() == 1)
            return;
        Save().SetInt("FirstTimePlayGame", 1);
        Save().SetInt("CURRENT_LEVEL", GetParam());
        Save().SetInt("COIN", 4000);
        Save().SetInt("BuildingFeatureCollectedIngredients", 600);
        for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME)
            Save().SetInt(ResourceTypeName(tool), 5);
    }

    bool AreBalancesSound() {
        const auto isSound = [this](ResourceType type) { return Save().GetInt(ResourceTypeName(type)) >= 0; };
        return isSound(ResourceType::COIN) && isSound(ResourceType::HEART) &&
               std::ranges::all_of(GameGlobalConfig::TOOLS_USED_INGAME, isSound) &&
               std::ranges::all_of(GameGlobalConfig::BOOSTERS_USED_INGAME, isSound) &&
               GetServices().playerData.BFGetCollectedIngredients() >= 0;
    }
};

TEST_P(RandomPlay, NeverBreaksTheGameOrShutsThePlayerOutOfHome) {
    constexpr int kActionsBetweenTripsHome = 400;
    const int seed = SoakSetting("SOAK_SEED", 1);
    const int actions = SoakSetting("SOAK_ACTIONS", 800);
    // Printed first, so that it is there after a crash too.
    std::printf("SOAK_SEED=%d SOAK_ACTIONS=%d, from level %d\n", seed, actions, GetParam());
    std::fflush(stdout);

    options.seed = seed;
    PrepareSave();
    Launch();
    // Keeps the generator seeds of different levels apart: seed 2 gives 200001 for level 1 and
    // 200024 for level 24.
    Monkey monkey(*this, seed * 100'000ull + GetParam());
    for (int action = 1; action <= actions; ++action) {
        monkey.Act();
        // The trip is made only on multiples of 400, so the default 800 actions include two, and
        // fewer than 400 include none. It comes before the other checks, which therefore cover its
        // clicks too.
        const bool isHomeLost = action % kActionsBetweenTripsHome == 0 && !monkey.FindWayHome();
        const char* fault = isHomeLost            ? "Home cannot be reached"
                            : !AreBalancesSound() ? "A balance is negative"
                            : log.HasErrors()     ? "An error was logged"
                                                  : nullptr;
        ASSERT_FALSE(fault) << fault << " at action " << action << " of seed " << seed << ".\n"
                            << monkey.Story();
    }
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values(1, 24, 1000), testing::PrintToStringParamName());

} // namespace
} // namespace brivane
