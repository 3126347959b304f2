/*
 * Declares the daily reward popup, which gives the view its rows, an animated bar value and a
 * timer text. The manager owns both the popup and the tier data, and the popup reads that data
 * back through `manager_`.
 */
#pragma once

#include "engine/TweenedValue.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"
#include "home/daily/DailyRewardMilestone.h"

namespace brivane {

class DailyRewardManager;
class NotificationManager;
struct DailyRewardFillAmountEvent;

class DailyRewardUI final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* milestones READ Milestones CONSTANT)
    Q_PROPERTY(QObject* fill READ Fill CONSTANT)
    Q_PROPERTY(QString timerText MEMBER timerText_ NOTIFY changed)

public:
    /// `rows` builds the rows, and its bus carries the fill; a refused claim is told on `toasts`.
    DailyRewardUI(const ViewServices& view, const DailyRewardMilestone::Uses& rows,
                  NotificationManager& toasts, DailyRewardManager& manager);

    void Show() override;
    // Also called by the manager on a reset, so it must work while the popup is closed.
    void UpdateUI();
    Q_INVOKABLE void OnClickBtnClose();

    QObject* Milestones() { return &milestones_; }
    TweenedValue* Fill() { return &fill_; }

private:
    void OnClose() override;
    void UpdateTimer();
    void FillAmount(const DailyRewardFillAmountEvent& event);

    EventManager& bus_;
    NotificationManager& toasts_;
    DailyRewardManager& manager_;
    // Each row refers to a tier in the manager's list, so that list must not grow or shrink once
    // the rows exist.
    ObjectList<DailyRewardMilestone> milestones_;
    TweenedValue fill_;
    QString timerText_;
};

} // namespace brivane
