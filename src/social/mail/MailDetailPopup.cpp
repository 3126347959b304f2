/*
 * Shows a copy of one mail, with its rewards turned into items, and sends the claim for it.
 */
#include "social/mail/MailDetailPopup.h"

#include "framework/rewards/RewardItem.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

void MailDetailPopup::ShowMail(const MailCls& mail) {
    mail_ = mail;
    rewards_ = RewardItem::ListOf(resources_, bootstrap_, mail.mailRewards);
    emit changed();
    Show();
}

void MailDetailPopup::CheckUpdateClaimReward(int mailId, int claimed) {
    // Claims for other mails arrive here too.
    if (mailId == mail_.id)
        Set(mail_.claimedReward, claimed);
}

void MailDetailPopup::OnClickClaimReward() {
    packets_.RequestClaimRewardMail(mail_.id);
    Hide();
}

} // namespace brivane
