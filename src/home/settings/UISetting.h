#pragma once

#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"
#include "home/settings/ButtonSetting.h"

namespace brivane {

/// The home screen's settings popup.
class UISetting final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* switches READ Switches CONSTANT)

public:
    explicit UISetting(Services& services);

    void Show() override;
    Q_INVOKABLE void OnClickBtnClose() { SetActive(false); }

    ObjectList<ButtonSetting>* Switches() { return &switches_; }

private:
    ObjectList<ButtonSetting> switches_;
};

} // namespace brivane
