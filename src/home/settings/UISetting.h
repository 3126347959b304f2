#pragma once

#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"
#include "home/settings/ButtonSetting.h"

namespace brivane {

class EventManager;
class PlayerDataManager;
class PurchaseController;

/// The home screen's settings popup.
class UISetting final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* switches READ Switches CONSTANT)

public:
    /// The switches keep their values in `playerData` and tell a change on `bus`.
    UISetting(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
              PurchaseController& purchases);

    void Show() override;
    Q_INVOKABLE void OnClickBtnClose() { HideQuietly(); }
    /// For a store that requires a restore button; the view shows none.
    Q_INVOKABLE void OnClickBtnRestore();

    ObjectList<ButtonSetting>* Switches() { return &switches_; }

private:
    PurchaseController& purchases_;
    ObjectList<ButtonSetting> switches_;
};

} // namespace brivane
