#pragma once

#include "framework/ui/MenuButton.h"
#include "social/mail/MailPopup.h"

namespace brivane {

class UserController;

/// The mailbox's home button, and when the mails are fetched.
class MailController {
public:
    struct Uses {
        CPacketHandler& packets;
        HomeMenu& menu;
        const UserController& user;
        const WallClock& clock;
        const GameResourceManager& resources;
        const Bootstrap& bootstrap;
    };

    /// `view` is only for the popup and the button to be built on.
    MailController(const ViewServices& view, const Uses& uses);

    void Start();
    /// Shows the button once the mailbox is unlocked, and fetches the mails unless the last list is fresh.
    void CheckMail();
    void ShowMailBoxPopup();
    void EnableRequestAllMail() { coolDown_.Stop(); }

private:
    void UpdateMails(const std::vector<MailCls>& mails);
    void UpdateBadge();

    const Uses uses_;
    MenuButton menuBtn_;
    MailPopup popup_;
    TaskHandle coolDown_;
    Scope scope_;
};

} // namespace brivane
