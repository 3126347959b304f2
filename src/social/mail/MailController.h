#pragma once

#include "framework/ui/MenuButton.h"
#include "social/mail/MailPopup.h"

namespace brivane {

struct Services;

/// The mailbox's home button, and when the mails are fetched.
class MailController {
public:
    MailController(Services& services, CPacketHandler& packets);

    void Start();
    /// Shows the button once the mailbox is unlocked, and fetches the mails unless the last list is fresh.
    void CheckMail();
    void ShowMailBoxPopup();
    void EnableRequestAllMail() { coolDown_.Stop(); }

private:
    void UpdateMails(const std::vector<MailCls>& mails);
    void UpdateBadge();

    Services& services_;
    CPacketHandler& packets_;
    MenuButton menuBtn_;
    MailPopup popup_;
    TaskHandle coolDown_;
    Scope scope_;
};

} // namespace brivane
