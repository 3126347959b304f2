#pragma once

#include "events/endless/EndlessTreasureBundleItem.h"
#include "framework/effects/RewardServices.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/Screen.h"

namespace brivane {

/// A window on the next links of the chain.
class EndlessTreasurePopup final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* items READ Items CONSTANT)
    Q_PROPERTY(QString timer READ Timer NOTIFY changed)
    Q_PROPERTY(bool canClose READ CanClose NOTIFY changed)

public:
    /// Its links take `reward` and `message`.
    EndlessTreasurePopup(const ViewServices& view, const RewardServices& reward, NotificationPopup& message,
                         EndlessTreasureController& controller)
        : Screen(view, Layer::Popup), linkReward_(reward), linkMessage_(message), controller_(controller) {}

    void Show();
    Q_INVOKABLE void Hide() { SetActive(false); }
    /// The front link fades away and the others move up.
    void PlayGetBundleAnim();
    void SetTimer(const QString& text) { Set(timer_, text); }

    ObjectList<EndlessTreasureBundleItem>* Items() { return &items_; }
    const QString& Timer() const { return timer_; }
    bool CanClose() const { return canClose_; }

private:
    void UpdateBundles();

    const RewardServices linkReward_;
    NotificationPopup& linkMessage_;
    EndlessTreasureController& controller_;
    ObjectList<EndlessTreasureBundleItem> items_;
    QString timer_;
    bool canClose_ = true;
};

} // namespace brivane
