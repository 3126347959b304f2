#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

struct Services;

class PlayerHeartBar final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool unlimited READ IsUnlimited NOTIFY changed)
    Q_PROPERTY(QString count READ Count NOTIFY changed)
    Q_PROPERTY(QString timer READ Timer NOTIFY changed)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    explicit PlayerHeartBar(Services& services);

    Q_INVOKABLE void OnPressButton();

    bool IsUnlimited() const { return isUnlimited_; }
    const QString& Count() const { return count_; }
    const QString& Timer() const { return timer_; }

private:
    void UpdateHeartNumber();

    bool isHeld_ = false;
    bool isUnlimited_ = false;
    QString count_;
    QString timer_;
};

} // namespace brivane
