#pragma once

#include "framework/ui/RowModel.h"
#include "framework/ui/ViewModel.h"
#include "net/records/ClanRecords.h"
#include "social/clan/ClanTextLimits.h"
#include "social/widgets/ListedPlayer.h"

namespace brivane {

class Bootstrap;
class CPacketHandler;
class NotificationPopup;
class SaveLoadGameData;
class UserController;
class WallClock;
struct AppEvents;
class HelpListPopup;
struct ClanInfoCls;

struct ClanChatItem {
    Q_GADGET
    Q_PROPERTY(int chatId MEMBER chatId)
    Q_PROPERTY(brivane::ListedPlayer player MEMBER player)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString helpCount MEMBER helpCount)
    Q_PROPERTY(double helpProgress MEMBER helpProgress)
    Q_PROPERTY(bool canHelp MEMBER canHelp)

public:
    int chatId = 0;
    ListedPlayer player;
    QString message;
    QString age;
    /// Empty unless the message is a call for help.
    QString helpCount;
    double helpProgress = 0;
    bool canHelp = false;
};

/// The chat of the player's clan. A message appears only when the server sends it, the player's own too.
class ClanChatPanel final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString clanName MEMBER clanName_ NOTIFY changed)
    Q_PROPERTY(QString logo MEMBER logo_ NOTIFY changed)
    Q_PROPERTY(QObject* messages READ Messages CONSTANT)
    Q_PROPERTY(QString draft MEMBER draft_ NOTIFY changed)
    Q_PROPERTY(int draftLength READ DraftLength CONSTANT)
    /// The time until the next call for help; empty once it is allowed.
    Q_PROPERTY(QString helpWait MEMBER helpWait_ NOTIFY changed)
    /// The clan is known from the last run, and its messages have not come in this one.
    Q_PROPERTY(bool awaited MEMBER isAwaited_ NOTIFY changed)

public:
    /// What the chat reads and sends; the lobby's panels take the parts of it they use.
    struct Uses {
        CPacketHandler& packets;
        const ClanInfoCls& myClan;
        const HelpListPopup& helpList;
        AppEvents& app;
        SaveLoadGameData& save;
        const WallClock& clock;
        const UserController& user;
        const Bootstrap& bootstrap;
        NotificationPopup& message;
    };

    ClanChatPanel(const ViewServices& view, const Uses& uses);

    void Start();
    void UpdateInfo(int idLogo, const QString& clanName);
    /// Until the messages come: the page shows the clan, and that its chat is still on its way.
    void AwaitMessages();
    void SetMessages(std::vector<ClanChat> messages);
    /// Brings the messages' ages up to date and scrolls to the newest.
    void UpdateUI();

    Q_INVOKABLE void SetDraft(const QString& text);
    static int DraftLength() { return ClanTextLimits::kChat; }
    Q_INVOKABLE void OnClickNewMessage();
    Q_INVOKABLE void OnClickRequestCallHelpClan();
    Q_INVOKABLE void OnClickSendHelp(int chatId);
    Q_INVOKABLE void OnClickShowInfoClan();

    RowModel<ClanChatItem>* Messages() { return &rows_; }

signals:
    void scrollToNewest();

private:
    void UpdateNewMessage(const ClanChat& chat);
    void UpdateMessage(const ClanChat& chat);
    void RemoveMessage(int chatId);
    void UpdateLastTimeCallHelp(DateTime time);
    void UpdateHelpWait();
    /// Each row's age counts on while the chat is open, not only when a row is redrawn.
    void UpdateAges();
    /// On the server's clock, as the message's time is.
    QString AgeOf(const ClanChat& chat) const;
    ClanChatItem RowFor(const ClanChat& chat) const;

    const Uses uses_;
    QString clanName_;
    QString logo_;
    std::vector<ClanChat> messages_;
    RowModel<ClanChatItem> rows_;
    QString draft_;
    DateTime activeTimeCallHelp_ = kMinDate;
    QString helpWait_;
    bool isAwaited_ = false;
};

} // namespace brivane
