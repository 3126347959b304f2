/*
 * Keeps the received mails in mails_ and derives the rows from them, entry for entry, so a row
 * number also finds its mail. A change to a mail is therefore followed by UpdateRows, while the
 * timer only refreshes the ages.
 */
#include "social/mail/MailPopup.h"

#include "framework/text/StringFormatCls.h"
#include "framework/text/TimeUtils.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

void MailPopup::Show() {
    UpdateRows();
    ZLBasePopUp::Show();
    // Showing an open mailbox again must not start a second timer.
    if (!ageing_.IsRunning())
        ageing_ = active_.Every(
            1, [this] { UpdateAges(); }, Clock::Real);
}

void MailPopup::SetMails(const std::vector<MailCls>& mails) {
    mails_.clear();
    // Claimed mails keep the order received: unclaimed 1, claimed 2, unclaimed 3 and claimed 4 end
    // up as 3, 1, 2, 4.
    for (const MailCls& mail : mails)
        mails_.insert(mail.claimedReward == 0 ? mails_.begin() : mails_.end(), mail);
    UpdateRows();
}

void MailPopup::UpdateMailItem(int mailId, int claimed) {
    for (MailCls& mail : mails_)
        if (mail.id == mailId)
            mail.claimedReward = claimed;
    UpdateRows();
    popupMailDetail_.CheckUpdateClaimReward(mailId, claimed);
}

void MailPopup::ShowDetail(int row) {
    MailCls& mail = mails_.at(row);
    // Marked at once, without waiting for the server's answer, so the row turns to opened and
    // UnclaimedCount drops.
    if (mail.claimedReward == 0 && !mail.HaveReward()) {
        mail.claimedReward = 1;
        packets_.RequestClaimRewardMail(mail.id);
        UpdateRows();
    }
    popupMailDetail_.ShowMail(mail);
}

int MailPopup::UnclaimedCount() const {
    return static_cast<int>(std::ranges::count(mails_, 0, &MailCls::claimedReward));
}

void MailPopup::UpdateRows() {
    std::vector<ItemMail> rows;
    for (const MailCls& mail : mails_) {
        const bool isOpened = mail.claimedReward == 1;
        rows.push_back({.title = mail.title,
                        .age = AgeOf(mail),
                        .icon = isOpened            ? "art/mail/open"
                                : mail.HaveReward() ? "art/mail/gift"
                                                    : "art/mail/closed",
                        .isOpened = isOpened});
    }
    rows_.Assign(std::move(rows));
}

void MailPopup::UpdateAges() {
    rows_.Refresh(&ItemMail::age, [this](int at) { return AgeOf(mails_[at]); });
}

QString MailPopup::AgeOf(const MailCls& mail) const {
    return StringFormatCls::GetTimeAgo(TimeUtils::Now(clock_) - mail.createTime);
}

} // namespace brivane
