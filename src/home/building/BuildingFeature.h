#pragma once

#include "home/building/BuildingFeatureBuildButton.h"
#include "home/building/BuildingFeatureController.h"
#include "home/building/BuildingFeatureUI.h"
#include "home/building/BuildingFeatureUICollection.h"
#include "home/building/UIIntroGetIngredient.h"

namespace brivane {

class UserController;
class VFXController;

/// Home building: the pieces of jelly cleared in levels go into ten desserts, one layer at a time.
struct BuildingFeature {
    /// `view` builds the views; the others take the parts of the controller's `uses` that they read, and the
    /// build button the player's level and the flights.
    BuildingFeature(const ViewServices& view, const BuildingFeatureController::Uses& uses,
                    const UserController& user, VFXController& vfx)
        : controller(view, uses),
          buildButton(view, uses.bus, user, vfx, *this),
          screen(view, uses.bus, *this),
          collection(view, uses.bus, uses.playerData, *this),
          intro(view, uses.home, screen) {}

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
