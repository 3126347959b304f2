#pragma once

#include "home/building/BuildingFeatureBuildButton.h"
#include "home/building/BuildingFeatureController.h"
#include "home/building/BuildingFeatureUI.h"
#include "home/building/BuildingFeatureUICollection.h"
#include "home/building/UIIntroGetIngredient.h"

namespace brivane {

struct Services;

/// Home building: the pieces of jelly cleared in levels go into ten desserts, one layer at a time.
struct BuildingFeature {
    explicit BuildingFeature(Services& services)
        : controller(services),
          buildButton(services, *this),
          screen(services, *this),
          collection(services, *this),
          intro(services, screen) {}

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
