#pragma once

#include "framework/ui/ViewModel.h"
#include "home/daily/DailyRewardData.h"

namespace brivane {

class AdsController;
class AnalyticsController;
class Bootstrap;
class EventManager;
class GameResourceManager;
class PlayerDataManager;
struct DailyRewardChangeArtMilestoneEvent;

/// One tier's row in the daily reward popup.
class DailyRewardMilestone final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ Items CONSTANT)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)
    Q_PROPERTY(bool needsVideo READ NeedsVideo NOTIFY changed)
    // The marker on the bar, which follows a claim only once the fill has got there.
    Q_PROPERTY(bool markedClaimable READ IsMarkedClaimable NOTIFY changed)
    Q_PROPERTY(bool markedClaimed READ IsMarkedClaimed NOTIFY changed)

public:
    /// What a row reads and pays with: the claims are kept in `playerData`, the rewards go to `resources`,
    /// and a video is watched from `ads`.
    struct Uses {
        EventManager& bus;
        PlayerDataManager& playerData;
        GameResourceManager& resources;
        const Bootstrap& bootstrap;
        AdsController& ads;
        AnalyticsController& analytics;
    };

    DailyRewardMilestone(const ViewServices& view, const Uses& uses, DailyRewardPerTier& data, int tierCount);

    void Init();
    Q_INVOKABLE void OnClickBtnGet();

    QVariantList Items() const;
    bool IsClaimed() const { return data_.opened; }
    bool NeedsVideo() const { return !data_.canOpen; }
    bool IsMarkedClaimable() const { return status_ == Status::Claimable; }
    bool IsMarkedClaimed() const { return status_ == Status::Claimed; }

private:
    enum class Status { Locked, Claimable, Claimed };

    bool GetStatusOfAboveMilestone() const;
    void RewardSuccess();
    void Grant();
    void ChangeArt(const DailyRewardChangeArtMilestoneEvent& event);

    const Uses uses_;
    DailyRewardPerTier& data_;
    int lastTier_;
    Status status_ = Status::Locked;
    TaskHandle changeArt_;
};

} // namespace brivane
