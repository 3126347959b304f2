#pragma once

#include "framework/ui/Screen.h"

namespace brivane {

/// The level-complete banner as a screen of its own. The level flow shows the banner inside the level
/// screen instead.
class UIPopupCompleteLevel final : public Screen {
    Q_OBJECT

public:
    explicit UIPopupCompleteLevel(Services& services) : Screen(services, Layer::Popup) {}

    void Show(bool isShow) { SetActive(isShow); }
};

} // namespace brivane
