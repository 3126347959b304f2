#pragma once

#include "framework/ui/UIController.h"

namespace brivane {

/// The level-complete banner as a screen of its own. The level flow shows the banner inside the level
/// screen instead.
class UIPopupCompleteLevel final : public UIBase {
    Q_OBJECT

public:
    explicit UIPopupCompleteLevel(const ViewServices& view) : UIBase(view, Layer::Popup) {}
};

} // namespace brivane
