#pragma once

#include "framework/ui/UIController.h"

namespace brivane {

struct Services;

/// The level-complete banner as a screen of its own. The level flow shows the banner inside the level
/// screen instead.
class UIPopupCompleteLevel final : public UIBase {
    Q_OBJECT

public:
    explicit UIPopupCompleteLevel(Services& services) : UIBase(services, Layer::Popup) {}
};

} // namespace brivane
