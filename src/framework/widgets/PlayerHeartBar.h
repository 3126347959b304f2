#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class EventManager;
class GameResourceManager;
struct ShopRequests;

class PlayerHeartBar final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool unlimited READ IsUnlimited NOTIFY changed)
    Q_PROPERTY(QString count READ Count NOTIFY changed)
    Q_PROPERTY(QString timer READ Timer NOTIFY changed)

public:
    PlayerHeartBar(const ViewServices& view, EventManager& bus, GameResourceManager& resources,
                   ShopRequests& shop);

    Q_INVOKABLE void OnPressButton();

    bool IsUnlimited() const { return isUnlimited_; }
    const QString& Count() const { return count_; }
    const QString& Timer() const { return timer_; }

private:
    void UpdateHeartNumber();

    const GameResourceManager& resources_;
    ShopRequests& shop_;
    bool isHeld_ = false;
    bool isUnlimited_ = false;
    QString count_;
    QString timer_;
};

} // namespace brivane
