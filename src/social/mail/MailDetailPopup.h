/*
 * Presents one mail at a time, held as a copy, so the mailbox can replace its own list while the
 * detail stays open. A claim only sends a request and hides the popup; the status changes when
 * CheckUpdateClaimReward is told of it.
 */
#pragma once

#include "framework/ui/ZLBasePopUp.h"
#include "net/records/MailCls.h"

#include <QVariant>

namespace brivane {

class Bootstrap;
class CPacketHandler;
class GameResourceManager;

class MailDetailPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString content READ Content NOTIFY changed)
    Q_PROPERTY(QVariantList rewards MEMBER rewards_ NOTIFY changed)
    Q_PROPERTY(bool canClaim READ CanClaim NOTIFY changed)

public:
    MailDetailPopup(const ViewServices& view, CPacketHandler& packets, const GameResourceManager& resources,
                    const Bootstrap& bootstrap)
        : ZLBasePopUp(view), packets_(packets), resources_(resources), bootstrap_(bootstrap) {}

    void ShowMail(const MailCls& mail);
    void CheckUpdateClaimReward(int mailId, int claimed);
    /// The rewards come later, in a message of their own.
    Q_INVOKABLE void OnClickClaimReward();

    QString Title() const { return mail_.title; }
    QString Content() const { return mail_.content; }
    // Needs both a reward and status 0, so a mail without rewards offers no claim.
    bool CanClaim() const { return mail_.HaveReward() && mail_.claimedReward == 0; }

private:
    CPacketHandler& packets_;
    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    MailCls mail_;
    // Rebuilt from mail_ by ShowMail.
    QVariantList rewards_;
};

} // namespace brivane
