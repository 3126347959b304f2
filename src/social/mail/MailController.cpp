/*
 * Joins the mail button, the popup and the server's mail messages. Opening the mailbox shows the
 * mails held so far at once, and a fresh list replaces them when it arrives. The badge is counted
 * from the popup's mails, so the popup is updated before UpdateBadge runs.
 */
#include "social/mail/MailController.h"

#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

namespace {

constexpr double kSecondsBetweenLists = 300;

} // namespace

MailController::MailController(const ViewServices& view, const Uses& uses)
    : uses_(uses),
      menuBtn_(view, uses.menu, "MailButton", "art/mail/mailbox", {MenuSide::Left, 7}),
      popup_(view, uses.packets, uses.clock, uses.resources, uses.bootstrap),
      scope_(view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { ShowMailBoxPopup(); });
    scope_.Listen(uses.packets.mail.MailsReceived, std::bind_front(&MailController::UpdateMails, this));
    scope_.Listen(uses.packets.mail.MailClaimed, [this](int mailId, int claimed) {
        popup_.UpdateMailItem(mailId, claimed);
        UpdateBadge();
    });
}

void MailController::Start() {
    menuBtn_.SetCaption("Mail");
    menuBtn_.SetActive(uses_.user.IsMailUnlocked());
}

void MailController::CheckMail() {
    menuBtn_.SetActive(uses_.user.IsMailUnlocked());
    // A hidden button or a running cool-down means no request.
    if (menuBtn_.IsActive() && !coolDown_.IsRunning())
        uses_.packets.RequestGetAllMail();
}

void MailController::ShowMailBoxPopup() {
    CheckMail();
    popup_.Show();
}

void MailController::UpdateMails(const std::vector<MailCls>& mails) {
    popup_.SetMails(mails);
    UpdateBadge();
    coolDown_.Stop();
    // The task does nothing; only whether it is still running matters to CheckMail. A new list
    // starts the 300 seconds afresh.
    coolDown_ = scope_.After(kSecondsBetweenLists, [] {});
}

void MailController::UpdateBadge() {
    const int count = popup_.UnclaimedCount();
    menuBtn_.SetBadge(count > 0 ? QString::number(count) : QString());
}

} // namespace brivane
