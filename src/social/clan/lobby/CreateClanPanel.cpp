/*
 * Gathers the name, description, logo and required level of a new clan and asks the server to
 * create it. A press checks the name, the coins and the link in that order, and the first failure
 * ends it. A request that goes out takes `create_`, which blocks further presses until it is
 * rearmed.
 */
#include "social/clan/lobby/CreateClanPanel.h"

#include "engine/Saturate.h"
#include "framework/config/Bootstrap.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/text/Helper.h"
#include "net/messages/CPacketHandler.h"
#include "social/clan/ClanLink.h"

namespace brivane {

CreateClanPanel::CreateClanPanel(const ViewServices& view, CPacketHandler& packets,
                                 const GameResourceManager& resources, const UserController& user,
                                 const Bootstrap& bootstrap, NotificationPopup& message)
    : ViewModel(view),
      popupChangeClanLogo(view, bootstrap),
      packets_(packets),
      resources_(resources),
      user_(user),
      bootstrap_(bootstrap),
      message_(message) {
    scope_.Listen(popupChangeClanLogo.LogoChosen, [this](int logoId) { Set(idLogoCur_, logoId); });
}

void CreateClanPanel::OnShown() {
    create_.Rearm();
    emit changed();
}

void CreateClanPanel::OnLinkLost() {
    create_.Rearm();
    emit changed();
}

void CreateClanPanel::SetName(const QString& text) {
    Set(name_, Helper::Shorten(text, ClanTextLimits::kName));
}

void CreateClanPanel::SetDescription(const QString& text) {
    Set(description_, Helper::Shorten(text, ClanTextLimits::kDescription));
}

void CreateClanPanel::ChangeValueRequiredLevel(const QString& text) {
    Set(requiredLevelText_, text);
    bool isNumber = false;
    // The text stays as typed while the level is held to at least 1: "-5" remains in the field but
    // counts as 1.
    if (const int level = text.toInt(&isNumber); isNumber)
        requiredLevelCur_ = std::max(level, 1);
}

void CreateClanPanel::OnClickCreateClan() {
    if (create_.IsTaken())
        return;
    // A name made only of spaces counts as empty.
    if (name_.trimmed().isEmpty()) {
        message_.Show("Clan name is empty");
    } else if (resources_.GetCoinQuantity() < Cost()) {
        message_.Show("Not enough coin");
    } else if (ReachesServer(user_, message_)) {
        create_.Take();
        emit changed();
        packets_.RequestCreateClan(name_, idLogoCur_, description_, requiredLevelCur_);
    }
}

QString CreateClanPanel::Logo() const {
    return bootstrap_.GetClanLogoSprite(idLogoCur_);
}

void CreateClanPanel::StepRequiredLevel(int step) {
    // A step down from 1 gives 0 and is raised back to 1. The text is then rewritten from the
    // number: with level 7 and "abc" typed, a step up shows "8".
    requiredLevelCur_ = std::max(SaturatingAdd(requiredLevelCur_, step), 1);
    Set(requiredLevelText_, QString::number(requiredLevelCur_));
}

} // namespace brivane
