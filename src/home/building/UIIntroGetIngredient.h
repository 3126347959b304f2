#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

struct Services;
class BuildingFeatureUI;

/// Tells a player with no ingredients where to get them.
class UIIntroGetIngredient final : public ZLBasePopUp {
    Q_OBJECT

public:
    UIIntroGetIngredient(Services& services, BuildingFeatureUI& buildingFeatureUI)
        : ZLBasePopUp(services), buildingFeatureUI_(buildingFeatureUI) {}

    Q_INVOKABLE void OnClickBtnPlay();

private:
    BuildingFeatureUI& buildingFeatureUI_;
};

} // namespace brivane
