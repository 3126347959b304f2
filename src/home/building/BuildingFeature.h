#pragma once

#include "home/building/BuildingFeatureBuildButton.h"
#include "home/building/BuildingFeatureController.h"
#include "home/building/BuildingFeatureUI.h"
#include "home/building/BuildingFeatureUICollection.h"
#include "home/building/UIIntroGetIngredient.h"

namespace brivane {

class EventManager;
class GameResourceManager;
class NotificationManager;
class PlayerDataManager;
class Random;
class RewardPopups;
class UserController;
class VFXController;
struct HomeRequests;

/// Home building: the pieces of jelly cleared in levels go into ten desserts, one layer at a time.
struct BuildingFeature {
    /// `view` builds the views; the rest is named by the parts that use it.
    BuildingFeature(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
                    GameResourceManager& resources, RewardPopups& rewards, NotificationManager& toasts,
                    Random& decorationRandom, HomeRequests& home, const UserController& user,
                    VFXController& vfx)
        : controller(view, bus, playerData, resources, rewards, toasts, decorationRandom, home),
          buildButton(view, bus, user, vfx, *this),
          screen(view, bus, *this),
          collection(view, bus, playerData, *this),
          intro(view, home, screen) {}

    void Start() {
        controller.Start();
        buildButton.Start();
    }

    BuildingFeatureController controller;
    BuildingFeatureBuildButton buildButton;
    BuildingFeatureUI screen;
    BuildingFeatureUICollection collection;
    UIIntroGetIngredient intro;
};

} // namespace brivane
