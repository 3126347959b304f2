#include "social/clan/info/ClanInfoPopup.h"

#include "framework/config/Bootstrap.h"
#include "framework/requests/HomeRequests.h"
#include "framework/text/StringFormatCls.h"
#include "framework/text/TimeUtils.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanLink.h"
#include "social/widgets/ClanRow.h"
#include "social/widgets/ClickUserBubble.h"

namespace brivane {

namespace {

constexpr int kClanPage = 4;

} // namespace

ClanInfoPopup::ClanInfoPopup(const ViewServices& view, const Uses& uses)
    : ZLBasePopUp(view), uses_(uses), popupClanReDescription_(view, uses.user, uses.message) {
    // Quiet, since the server closes it too.
    clicksOnHide_ = false;
    ClanSignals& server = uses.packets.clan;
    scope_.Listen(server.ClanInfoReceived, std::bind_front(&ClanInfoPopup::ShowClanInfo, this));
    scope_.Listen(server.MemberKicked, std::bind_front(&ClanInfoPopup::RemoveFromClanMemberList, this));
    scope_.Listen(server.LeaderChanged, [this] { Hide(); });
    scope_.Listen(server.Joined, [this] { OnJoinAnswered(true); });
    scope_.Listen(server.JoinRefused, [this] { OnJoinAnswered(false); });

    scope_.Listen(popupClanReDescription_.Submitted,
                  std::bind_front(&ClanInfoPopup::RequestClanReDescription, this));
    scope_.Listen(server.DescriptionChanged, [this](const QString& description) {
        clan_.ClanDescription = description;
        Set(description_, description);
    });
    scope_.Listen(server.DescriptionRefused, [this] { Set(description_, clan_.ClanDescription); });
}

void ClanInfoPopup::OnClose() {
    uses_.bubble.Hide();
}

// The buttons are shown only when these hold; they are checked again, since the clan may have changed.

void ClanInfoPopup::OnClickJoinClan() {
    if (!CanJoin() || !ReachesServer(uses_.user, uses_.message))
        return;
    // A second press before the answer would be refused, as if the clan were full.
    join_.Take();
    ++joinsUnanswered_;
    emit changed();
    uses_.packets.RequestJoinClan(clan_.ClanId);
    uses_.home.LerpToPage(kClanPage);
}

void ClanInfoPopup::Refresh() {
    if (!IsActive() || refreshOf_)
        return;
    refreshOf_ = clan_.ClanId;
    uses_.packets.RequestClanInfoWithID(clan_.ClanId);
}

void ClanInfoPopup::OnLinkLost() {
    join_.Rearm();
    joinsUnanswered_ = 0;
    isJoinAccepted_ = false;
    refreshOf_.reset();
    emit changed();
}

void ClanInfoPopup::OnJoinAnswered(bool isAccepted) {
    joinsUnanswered_ = std::max(joinsUnanswered_ - 1, 0);
    isJoinAccepted_ = isJoinAccepted_ || isAccepted;
    RearmJoinIfAnswered();
}

void ClanInfoPopup::RearmJoinIfAnswered() {
    // Once accepted, the player is in a clan as soon as the next check answers, and the popup closes then.
    if (joinsUnanswered_ > 0 || isJoinAccepted_ || !join_.IsTaken())
        return;
    join_.Rearm();
    emit changed();
}

void ClanInfoPopup::OnClickLeaveClan() {
    if (IsOwnClan())
        uses_.packets.RequestLeaveClan();
}

void ClanInfoPopup::OnClickUser(const QString& userId, QPointF position) {
    uses_.bubble.Show(userId, ToVec2(position), IsLedByPlayer());
}

QString ClanInfoPopup::Logo() const {
    return uses_.bootstrap.GetClanLogoSprite(clan_.ClanLogo);
}

QString ClanInfoPopup::CreateTime() const {
    return TimeUtils::Format(DateTime{clan_.CreateTime.time_since_epoch()}, StringFormatCls::DateTimneFormat);
}

QString ClanInfoPopup::MemberCount() const {
    return ClanCapacityText(clan_.MemberCount);
}

bool ClanInfoPopup::IsOwnClan() const {
    return clan_.ClanId == uses_.myClan.clanId;
}

bool ClanInfoPopup::CanJoin() const {
    return !join_.IsTaken() && !IsOwnClan() && !uses_.myClan.Exists() &&
           uses_.user.CurrentLevel() >= clan_.RequiredLevel;
}

void ClanInfoPopup::ShowClanInfo(const GetClanByIdResponseData& data) {
    const std::optional<int> clanId = data.clanInfo ? std::optional(data.clanInfo->ClanId) : std::nullopt;
    // No record at all answers a refresh too: the clan it asked for is gone, and what is shown stays.
    const bool isRefresh = refreshOf_ && (!clanId || clanId == refreshOf_);
    if (isRefresh) {
        refreshOf_.reset();
        if (!IsActive() || !clanId)
            return;
        // A join that was answered and not accepted may be tried again, the clan having perhaps made room.
        RearmJoinIfAnswered();
    }
    // The same clan, still open: a join or a new description under way stays so.
    const bool isSameShowing = IsActive() && clanId == clan_.ClanId;
    if (!isSameShowing) {
        join_.Rearm();
        isJoinAccepted_ = false;
    }
    if (data.clanInfo) {
        const bool isDescribing = isSameShowing && description_ != clan_.ClanDescription;
        clan_ = *data.clanInfo;
        if (!isDescribing)
            description_ = clan_.ClanDescription;
        emit changed();
    }
    const QString myId = uses_.user.UserId();
    std::vector<ClanMemberInfoItem> rows;
    for (int rank = 0; const ClanUserInfo& member : data.listMember)
        rows.push_back({.place = RankPlace::Of(uses_.bootstrap, rank++),
                        .player = ListedPlayer::FromClan(member, myId),
                        .level = member.GameLevel,
                        .isLeader = member.UserName == clan_.ClanLeader});
    members_.Assign(std::move(rows));
    // A second answer, to a double tap, neither sounds nor scales in again.
    if (!IsActive()) {
        // Asked for after the popup closed, and answers come in the order asked: a refresh from before,
        // still unanswered, will not be.
        refreshOf_.reset();
        Show();
    }
}

void ClanInfoPopup::RemoveFromClanMemberList(const QString& userId) {
    std::vector rows = members_.Rows();
    std::erase_if(rows, [&](const ClanMemberInfoItem& row) { return row.player.userId == userId; });
    members_.Assign(std::move(rows));
}

void ClanInfoPopup::RequestClanReDescription(const QString& description) {
    uses_.packets.RequestClanReDescription(uses_.myClan.clanId, description);
    Set(description_, description);
}

bool ClanInfoPopup::IsLedByPlayer() const {
    return clan_.ClanLeader == uses_.user.UserId();
}

} // namespace brivane
