#pragma once

#include "framework/config/GameGlobalConfig.h"
#include "framework/ui/OncePerShowing.h"
#include "social/clan/ClanTextLimits.h"
#include "social/clan/lobby/ChangeClanLogoPopup.h"

namespace brivane {

class CPacketHandler;
class GameResourceManager;
class NotificationPopup;
class UserController;

class CreateClanPanel final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(int nameLength READ NameLength CONSTANT)
    Q_PROPERTY(int descriptionLength READ DescriptionLength CONSTANT)
    Q_PROPERTY(QString requiredLevel MEMBER requiredLevelText_ NOTIFY changed)
    Q_PROPERTY(QString logo READ Logo NOTIFY changed)
    Q_PROPERTY(int cost READ Cost CONSTANT)
    Q_PROPERTY(bool canCreate READ CanCreate NOTIFY changed)

public:
    CreateClanPanel(const ViewServices& view, CPacketHandler& packets, const GameResourceManager& resources,
                    const UserController& user, const Bootstrap& bootstrap, NotificationPopup& message);

    /// Each time the page comes into view.
    void OnShown();
    /// The answer to a press will not come, so the button must not stay grey.
    void OnLinkLost();

    Q_INVOKABLE void SetName(const QString& text);
    Q_INVOKABLE void SetDescription(const QString& text);
    /// A text that is not a whole number leaves the level as it was.
    Q_INVOKABLE void ChangeValueRequiredLevel(const QString& text);
    Q_INVOKABLE void OnClickRequiredLevelUp() { StepRequiredLevel(1); }
    Q_INVOKABLE void OnClickRequiredLevelDown() { StepRequiredLevel(-1); }
    Q_INVOKABLE void OnClickChooseLogo() { popupChangeClanLogo.Show(); }
    /// The coins are taken only when the server confirms. Until the page is shown again or the link is lost,
    /// a second press does nothing, since the server would refuse it once the first has made the player a
    /// leader. Without a link it sends nothing and says so.
    Q_INVOKABLE void OnClickCreateClan();

    QString Logo() const;
    bool CanCreate() const { return !create_.IsTaken(); }
    static int Cost() { return GameGlobalConfig::CREATE_CLAN_COST; }
    static int NameLength() { return ClanTextLimits::kName; }
    static int DescriptionLength() { return ClanTextLimits::kDescription; }

    ChangeClanLogoPopup popupChangeClanLogo;

private:
    void StepRequiredLevel(int step);

    CPacketHandler& packets_;
    const GameResourceManager& resources_;
    const UserController& user_;
    const Bootstrap& bootstrap_;
    NotificationPopup& message_;
    QString name_;
    QString description_;
    QString requiredLevelText_ = "1";
    int requiredLevelCur_ = 1;
    int idLogoCur_ = 0;
    OncePerShowing create_;
};

} // namespace brivane
