#pragma once

#include "support/GameTest.h"

namespace brivane {

/// Writes a save in which the first `count` entities are built, paid for and left behind.
inline void FinishEntities(GameHarness& game, int count) {
    for (int id = 0; id < count; ++id) {
        game.Save().SetInt(QString("BuildingFeatureStatusCompleteEntity_%1").arg(id), 1);
        game.Save().SetInt(QString("BuildingFeatureStatusReceiveRewards_%1").arg(id), 1);
        game.Save().SetInt(QString("BuildingFeatureStatusAvatar_AVATAR_AREA_%1").arg(id + 1), 1);
    }
}

inline void FinishElements(GameHarness& game, int entity, int count) {
    for (int id = 0; id < count; ++id)
        game.Save().SetInt(QString("BuildingFeatureStatusCompleteElement_%1_%2").arg(entity).arg(id), 1);
}

/// Clicks something on the home screen, and lets whatever that sets moving come to rest.
inline void ClickHome(GameHarness& game, const QString& name) {
    game.Click("ScreenHomeController/" + name);
    game.Step(0.9);
}

/// Waits for a reward popup or a chest to finish, and closes it.
inline void CollectReward(GameHarness& game, const QString& popup) {
    ASSERT_TRUE(game.StepUntilShown(popup));
    game.Step(3.2);
    game.Click(popup + "/continue");
    ASSERT_FALSE(game.IsOpen(popup));
    game.Step(0.6);
}

} // namespace brivane
