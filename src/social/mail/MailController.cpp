#include "social/mail/MailController.h"

#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

namespace {

constexpr double kSecondsBetweenLists = 300;

} // namespace

MailController::MailController(const ViewServices& view, CPacketHandler& packets, HomeMenu& menu,
                               const UserController& user, const WallClock& clock,
                               const GameResourceManager& resources, const Bootstrap& bootstrap)
    : user_(user),
      packets_(packets),
      menuBtn_(view, menu, "MailButton", "art/mail/mailbox", {MenuSide::Left, 7}),
      popup_(view, packets, clock, resources, bootstrap),
      scope_(view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { ShowMailBoxPopup(); });
    scope_.Listen(packets.mail.MailsReceived, std::bind_front(&MailController::UpdateMails, this));
    scope_.Listen(packets.mail.MailClaimed, [this](int mailId, int claimed) {
        popup_.UpdateMailItem(mailId, claimed);
        UpdateBadge();
    });
}

void MailController::Start() {
    menuBtn_.SetCaption("Mail");
    menuBtn_.SetActive(user_.IsMailUnlocked());
}

void MailController::CheckMail() {
    menuBtn_.SetActive(user_.IsMailUnlocked());
    if (menuBtn_.IsActive() && !coolDown_.IsRunning())
        packets_.RequestGetAllMail();
}

void MailController::ShowMailBoxPopup() {
    CheckMail();
    popup_.Show();
}

void MailController::UpdateMails(const std::vector<MailCls>& mails) {
    popup_.SetMails(mails);
    UpdateBadge();
    coolDown_.Stop();
    coolDown_ = scope_.After(kSecondsBetweenLists, [] {});
}

void MailController::UpdateBadge() {
    const int count = popup_.UnclaimedCount();
    menuBtn_.SetBadge(count > 0 ? QString::number(count) : QString());
}

} // namespace brivane
