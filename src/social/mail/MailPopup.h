#pragma once

#include "framework/ui/RowModel.h"
#include "social/mail/MailDetailPopup.h"

namespace brivane {

class WallClock;

struct ItemMail {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isOpened MEMBER isOpened)

public:
    QString title;
    QString age;
    QString icon;
    bool isOpened = false;
};

class MailPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ Rows CONSTANT)

public:
    MailPopup(const ViewServices& view, CPacketHandler& packets, const WallClock& clock,
              const GameResourceManager& resources, const Bootstrap& bootstrap)
        : ZLBasePopUp(view),
          packets_(packets),
          clock_(clock),
          popupMailDetail_(view, packets, resources, bootstrap) {}

    void Show() override;
    /// Unclaimed mails go on top, the last received first.
    void SetMails(const std::vector<MailCls>& mails);
    void UpdateMailItem(int mailId, int claimed);
    /// Reading a mail without rewards claims it.
    Q_INVOKABLE void ShowDetail(int row);

    int UnclaimedCount() const;
    RowModel<ItemMail>* Rows() { return &rows_; }

private:
    void UpdateRows();
    /// Each row's age counts on while the mailbox is open, as the chat's do.
    void UpdateAges();
    QString AgeOf(const MailCls& mail) const;

    CPacketHandler& packets_;
    const WallClock& clock_;
    MailDetailPopup popupMailDetail_;
    /// In the order of the rows.
    std::deque<MailCls> mails_;
    RowModel<ItemMail> rows_;
    TaskHandle ageing_;
};

} // namespace brivane
