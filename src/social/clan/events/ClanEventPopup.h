#pragma once

#include "framework/effects/RewardServices.h"
#include "framework/ui/ProgressServices.h"
#include "framework/ui/RowModel.h"
#include "framework/ui/ZLBasePopUp.h"
#include "net/records/ClanRecords.h"
#include "social/clan/events/ClanCountdown.h"
#include "social/widgets/ListedPlayer.h"
#include "social/widgets/RankPlace.h"

namespace brivane {

class ClanEvents;

struct ItemUserClanEvent {
    Q_GADGET
    Q_PROPERTY(brivane::RankPlace place MEMBER place)
    Q_PROPERTY(brivane::ListedPlayer player MEMBER player)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(QVariantList rewards MEMBER rewards)

public:
    RankPlace place;
    ListedPlayer player;
    int score = 0;
    QVariantList rewards;
};

struct UIClanEventRewardItem {
    Q_GADGET
    Q_PROPERTY(int milestone MEMBER milestone)
    Q_PROPERTY(int points MEMBER points)
    Q_PROPERTY(double position MEMBER position)
    Q_PROPERTY(bool canClaim MEMBER canClaim)
    Q_PROPERTY(bool isClaimed MEMBER isClaimed)

public:
    int milestone = 0;
    int points = 0;
    /// Along the bar, from 0 to 1.
    double position = 0;
    bool canClaim = false;
    bool isClaimed = false;
};

/// What the weekly event's and the tournament's popups share: a countdown, a track of chests and the members.
class ClanEventPopup : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(bool loading MEMBER isLoading_ NOTIFY changed)
    Q_PROPERTY(QString timer MEMBER timerText_ NOTIFY changed)
    Q_PROPERTY(int score MEMBER score_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY changed)
    Q_PROPERTY(QObject* milestones READ Milestones CONSTANT)
    Q_PROPERTY(QObject* members READ Members CONSTANT)

public:
    /// The season's end is counted on `progress`'s clock; the chests are drawn and shown through `reward`.
    ClanEventPopup(const ViewServices& view, ClanEvents& events, const ProgressServices& progress,
                   const RewardServices& reward);

    virtual void UpdateMilestones() = 0;

    Q_INVOKABLE void ClaimReward();
    Q_INVOKABLE void ShowChestInfo(int milestone, QPointF position);

    RowModel<UIClanEventRewardItem>* Milestones() { return &milestones_; }
    RowModel<ItemUserClanEvent>* Members() { return &members_; }

protected:
    void UpdateTimer();
    /// Each milestone owns `segment` of the bar, whatever its points.
    void ShowTrack(int first, int count, double segment);
    /// Ends the wait for the members' data.
    void ShowStanding(std::vector<ItemUserClanEvent> members, int score);
    std::vector<ItemUserClanEvent> MemberRows(const std::vector<ClanUserInfo>& members) const;

    ClanEvents& events_;
    const RewardServices reward_;
    bool isLoading_ = false;
    int score_ = 0;

private:
    const UserController& user_;
    QString timerText_;
    ClanCountdown countdown_;
    double progress_ = 0;
    RowModel<UIClanEventRewardItem> milestones_;
    RowModel<ItemUserClanEvent> members_;
};

} // namespace brivane
