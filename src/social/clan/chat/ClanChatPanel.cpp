/*
 * Keeps the clan's messages in messages_ and mirrors them as display rows in rows_. Server signals
 * add, replace or remove messages, while a click only sends a request, so the list changes when
 * the server answers. Both lists must hold the same messages in the same order, because rows are
 * replaced and their ages refreshed by index. A timer keeps the ages moving, and each frame
 * updates the wait before the next call for help.
 */
#include "social/clan/chat/ClanChatPanel.h"

#include "framework/AppEvents.h"
#include "framework/config/Bootstrap.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/Helper.h"
#include "framework/text/StringFormatCls.h"
#include "framework/text/TimeUtils.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanInfoCls.h"
#include "social/clan/ClanLink.h"
#include "social/clan/chat/HelpListPopup.h"

namespace brivane {

namespace {

constexpr std::chrono::hours kHelpCallWait{6};
constexpr int kMaxWaitingHearts = 10;

} // namespace

ClanChatPanel::ClanChatPanel(const ViewServices& view, const Uses& uses) : ViewModel(view), uses_(uses) {
    CPacketHandler& packets = uses.packets;
    scope_.Listen(packets.clan.ChatReceived, std::bind_front(&ClanChatPanel::UpdateNewMessage, this));
    scope_.Listen(packets.clan.ChatUpdated, std::bind_front(&ClanChatPanel::UpdateMessage, this));
    scope_.Listen(packets.clan.ChatRemoved, std::bind_front(&ClanChatPanel::RemoveMessage, this));
    scope_.Listen(packets.clan.HelpCalled, std::bind_front(&ClanChatPanel::UpdateLastTimeCallHelp, this));
    scope_.Listen(uses.app.DevKeyPressed, [this](int key) {
        if (key == Qt::Key_Space)
            emit scrollToNewest();
    });
}

void ClanChatPanel::Start() {
    // A call that cannot be read was never made, as far as the wait goes.
    UpdateLastTimeCallHelp(uses_.save.GetStartTimeValue(SaveKey::CLAN_LAST_TIME_CALL_HELP, kMinDate));
    scope_.EachFrame([this](const Frame&) { UpdateHelpWait(); });
    scope_.Every(
        1, [this] { UpdateAges(); }, Clock::Real);
}

void ClanChatPanel::UpdateInfo(int idLogo, const QString& clanName) {
    Set(logo_, uses_.bootstrap.GetClanLogoSprite(idLogo));
    Set(clanName_, clanName);
}

void ClanChatPanel::AwaitMessages() {
    Set(isAwaited_, true);
}

void ClanChatPanel::SetMessages(std::vector<ClanChat> messages) {
    Set(isAwaited_, false);
    messages_ = std::move(messages);
    UpdateUI();
}

void ClanChatPanel::UpdateUI() {
    std::vector<ClanChatItem> rows;
    for (const ClanChat& chat : messages_)
        rows.push_back(RowFor(chat));
    rows_.Assign(std::move(rows));
    emit scrollToNewest();
}

void ClanChatPanel::SetDraft(const QString& text) {
    Set(draft_, Helper::Shorten(text, ClanTextLimits::kChat));
}

void ClanChatPanel::OnClickNewMessage() {
    // An empty draft or one of spaces alone is not sent, but is still cleared below: three spaces
    // give a count of 3 and a size of 3, and 3 < 3 is false.
    if (draft_.count(' ') < draft_.size()) {
        if (!ReachesServer(uses_.user, uses_.message))
            return;
        uses_.packets.RequestSendNewChatClanGroup(draft_);
    }
    SetDraft({});
}

// The wait does not start here but in UpdateLastTimeCallHelp, when the server's HelpCalled
// arrives, so a request that brings no such signal costs the player no wait.
void ClanChatPanel::OnClickRequestCallHelpClan() {
    // The button is disabled while the six hours run, but the rule belongs here.
    if (activeTimeCallHelp_ > uses_.clock.Now() || !ReachesServer(uses_.user, uses_.message))
        return;
    // With 9 hearts waiting the request still goes out; at 10 the player gets the message instead.
    if (uses_.helpList.CountHelpListCanTake() < kMaxWaitingHearts)
        uses_.packets.RequestCallHelpClan();
    else
        uses_.message.Show("Maximum free hearts reached!");
}

void ClanChatPanel::OnClickSendHelp(int chatId) {
    if (uses_.myClan.Exists() && ReachesServer(uses_.user, uses_.message))
        uses_.packets.RequestSendHelpClan(uses_.myClan.clanId, chatId);
}

void ClanChatPanel::OnClickShowInfoClan() {
    if (uses_.myClan.Exists() && ReachesServer(uses_.user, uses_.message))
        uses_.packets.RequestClanInfoWithID(uses_.myClan.clanId);
}

void ClanChatPanel::UpdateNewMessage(const ClanChat& chat) {
    messages_.push_back(chat);
    rows_.Append(RowFor(chat));
    emit scrollToNewest();
}

void ClanChatPanel::UpdateMessage(const ClanChat& chat) {
    const QString myId = uses_.user.UserId();
    // An id alone does not identify a message. Whose it is and whether it is a call for help are
    // compared too, so a plain message 7 and a call 7 stay apart.
    const auto kindAndId = [&](const ClanChat& of) {
        return std::tuple(of.UserName == myId, of.CallHelp.has_value(), of.Id);
    };
    const auto shown = std::ranges::find(messages_, kindAndId(chat), kindAndId);
    // An update for a message that is not in the list is dropped, not appended.
    if (shown == messages_.end())
        return;
    *shown = chat;
    rows_.Replace(static_cast<int>(shown - messages_.begin()), RowFor(chat));
}

void ClanChatPanel::RemoveMessage(int chatId) {
    // Removes calls for help only; a plain message with the same id stays.
    std::erase_if(messages_, [&](const ClanChat& chat) { return chat.CallHelp && chat.Id == chatId; });
    // Rebuilding all the rows brings their indexes back in line with messages_, and also scrolls
    // to the newest message.
    UpdateUI();
}

void ClanChatPanel::UpdateLastTimeCallHelp(DateTime time) {
    // Saves the time of the call, not the end of the wait, so that Start can pass the saved value
    // through here again: a call at 10:00 gives 16:00 both times.
    uses_.save.SetDateValue(SaveKey::CLAN_LAST_TIME_CALL_HELP, time);
    activeTimeCallHelp_ = time + kHelpCallWait;
    UpdateHelpWait();
}

void ClanChatPanel::UpdateHelpWait() {
    const TimeSpan left = activeTimeCallHelp_ - uses_.clock.Now();
    // After exactly six hours the time left is zero, so the text empties at the same moment as
    // OnClickRequestCallHelpClan begins to let a call through.
    Set(helpWait_, left > TimeSpan::zero() ? StringFormatCls::GetTimeCoolDown(left) : QString());
}

void ClanChatPanel::UpdateAges() {
    // The row's index is used directly on messages_, so rows_ must not hold more entries than it.
    rows_.Refresh(&ClanChatItem::age, [this](int at) { return AgeOf(messages_[at]); });
}

QString ClanChatPanel::AgeOf(const ClanChat& chat) const {
    return StringFormatCls::GetTimeAgo(TimeUtils::Now(uses_.clock) - chat.CreateTime);
}

ClanChatItem ClanChatPanel::RowFor(const ClanChat& chat) const {
    const QString myId = uses_.user.UserId();
    ClanChatItem row{.chatId = chat.Id,
                     .player = ListedPlayer::FromClan(chat, myId),
                     .message = chat.Message,
                     .age = AgeOf(chat)};
    if (chat.CallHelp) {
        const std::vector<QString>& helpers = chat.CallHelp->listUserHelp;
        row.helpCount = QString("%1/%2").arg(helpers.size()).arg(CCommon::MaxHelpOfChatCallHelp);
        // The cast comes before the division to keep the fraction: with a maximum of 5, 2 helpers
        // would give 0.4, not 0.
        row.helpProgress = static_cast<double>(helpers.size()) / CCommon::MaxHelpOfChatCallHelp;
        // Help is offered on another player's call, while the call itself still allows it, and
        // once per player: an id already among the helpers turns it off.
        row.canHelp = !row.player.isMe && chat.CheckCanCallHelp() && std::ranges::count(helpers, myId) == 0;
    }
    return row;
}

} // namespace brivane
