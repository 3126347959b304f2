#pragma once

#include "home/starchest/StarChestButton.h"
#include "home/starchest/StarChestConfig.h"

namespace brivane {

class GameResourceManager;
class HomeMenu;
class NotificationPopup;
class Random;
class RewardPopups;
class SaveLoadGameData;
class UserController;

/// Trades stars for chests of coins and items.
class StarChestController {
public:
    /// The points are kept in `save`; a chest is drawn by `random` and paid into `resources`.
    StarChestController(const ViewServices& view, HomeMenu& menu, const UserController& user,
                        SaveLoadGameData& save, NotificationPopup& message, Random& random,
                        GameResourceManager& resources, RewardPopups& rewards);

    void CheckUnlockStarChest();
    /// Does nothing while the feature is locked.
    void AddPoints(int points);
    void OpenChest();

    int CurrentPoint() const;
    int OpenChestCount() const;
    int RequiredPoints() const;

private:
    const UserController& user_;
    SaveLoadGameData& save_;
    NotificationPopup& message_;
    Random& random_;
    GameResourceManager& resources_;
    RewardPopups& rewards_;
    StarChestConfig config_;
    StarChestButton menuBtn_;
    Scope scope_;
};

} // namespace brivane
