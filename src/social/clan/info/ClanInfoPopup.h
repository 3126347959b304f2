#pragma once

#include "framework/ui/OncePerShowing.h"
#include "framework/ui/RowModel.h"
#include "net/records/ClanRecords.h"
#include "social/clan/PlayerPanelServices.h"
#include "social/clan/info/ChangeClanDescriptionPopup.h"
#include "social/widgets/ListedPlayer.h"
#include "social/widgets/RankPlace.h"

#include <optional>

namespace brivane {

struct HomeRequests;

struct ClanMemberInfoItem {
    Q_GADGET
    Q_PROPERTY(brivane::RankPlace place MEMBER place)
    Q_PROPERTY(brivane::ListedPlayer player MEMBER player)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(bool isLeader MEMBER isLeader)

public:
    RankPlace place;
    ListedPlayer player;
    int level = 0;
    bool isLeader = false;
};

/// A clan and its members. It opens whenever the server sends a clan's record, but for a refresh of its own.
class ClanInfoPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString clanName READ ClanName NOTIFY changed)
    Q_PROPERTY(QString logo READ Logo NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(QString createTime READ CreateTime NOTIFY changed)
    Q_PROPERTY(QString memberCount READ MemberCount NOTIFY changed)
    Q_PROPERTY(int score READ Score NOTIFY changed)
    Q_PROPERTY(int requiredLevel READ RequiredLevel NOTIFY changed)
    Q_PROPERTY(bool canJoin READ CanJoin NOTIFY changed)
    Q_PROPERTY(bool canLeave READ IsOwnClan NOTIFY changed)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY changed)
    Q_PROPERTY(QObject* members READ Members CONSTANT)

public:
    struct Uses : PlayerPanelServices {
        HomeRequests& home;
    };

    ClanInfoPopup(const ViewServices& view, const Uses& uses);

    /// Asks again for the clan shown, so that an open popup keeps up with it. Closes nothing: the answer
    /// fills the popup in place, and does not bring back one closed meanwhile.
    void Refresh();
    /// The answers to a join and to a refresh will not come, so the button must not stay grey.
    void OnLinkLost();
    Q_INVOKABLE void OnClickJoinClan();
    Q_INVOKABLE void OnClickLeaveClan();
    Q_INVOKABLE void OnClickUser(const QString& userId, QPointF position);
    Q_INVOKABLE void ShowPopupClanReDescription() {
        if (CanEdit())
            popupClanReDescription_.Edit(description_);
    }

    QString ClanName() const { return clan_.ClanName; }
    QString Logo() const;
    QString CreateTime() const;
    QString MemberCount() const;
    int Score() const { return clan_.TotalStar; }
    int RequiredLevel() const { return clan_.RequiredLevel; }
    bool IsOwnClan() const;
    bool CanJoin() const;
    bool CanEdit() const { return IsOwnClan() && IsLedByPlayer(); }
    RowModel<ClanMemberInfoItem>* Members() { return &members_; }

private:
    void OnClose() override;
    void ShowClanInfo(const GetClanByIdResponseData& data);
    void RemoveFromClanMemberList(const QString& userId);
    void OnJoinAnswered(bool isAccepted);
    /// Once no join is waiting for its answer and none was accepted.
    void RearmJoinIfAnswered();
    void RequestClanReDescription(const QString& description);
    bool IsLedByPlayer() const;

    const Uses uses_;
    ChangeClanDescriptionPopup popupClanReDescription_;
    /// As the server has confirmed it.
    ClanInfo clan_;
    /// Runs ahead of the record while a change is under way.
    QString description_;
    /// Until the popup shows a clan again, or the join is refused.
    OncePerShowing join_;
    /// Answers come in the order asked, so a refusal frees the button only once every join sent is answered.
    int joinsUnanswered_ = 0;
    bool isJoinAccepted_ = false;
    /// The clan whose record was asked for by `Refresh`, until it comes.
    std::optional<int> refreshOf_;
    RowModel<ClanMemberInfoItem> members_;
};

} // namespace brivane
