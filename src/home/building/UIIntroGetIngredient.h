#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class BuildingFeatureUI;
struct HomeRequests;

/// Tells a player with no ingredients where to get them.
class UIIntroGetIngredient final : public ZLBasePopUp {
    Q_OBJECT

public:
    /// Play is asked of `home`.
    UIIntroGetIngredient(const ViewServices& view, HomeRequests& home, BuildingFeatureUI& buildingFeatureUI)
        : ZLBasePopUp(view), home_(home), buildingFeatureUI_(buildingFeatureUI) {}

    Q_INVOKABLE void OnClickBtnPlay();

private:
    HomeRequests& home_;
    BuildingFeatureUI& buildingFeatureUI_;
};

} // namespace brivane
