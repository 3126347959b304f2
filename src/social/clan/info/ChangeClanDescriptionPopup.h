/*
 * Edits a description and hands the result to the listeners of `Submitted`; it sends no packet
 * itself. `Edit` must open it, since that call loads the current text before showing.
 */
#pragma once

#include "framework/text/Helper.h"
#include "framework/ui/ZLBasePopUp.h"
#include "social/clan/ClanLink.h"
#include "social/clan/ClanTextLimits.h"

namespace brivane {

class NotificationPopup;
class UserController;

class ChangeClanDescriptionPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(int maxLength READ MaxLength CONSTANT)

public:
    ChangeClanDescriptionPopup(const ViewServices& view, const UserController& user,
                               NotificationPopup& message)
        : ZLBasePopUp(view), user_(user), message_(message) {}

    void Edit(const QString& description) {
        Set(description_, description);
        Show();
    }

    /// Without a link the popup stays open with its text, rather than show a text the server never got.
    Q_INVOKABLE void OnClickChangeDes(const QString& text) {
        if (!ReachesServer(user_, message_))
            return;
        // The text goes through the limit here as well, whatever the view did with `maxLength`, so
        // listeners need not shorten it.
        Submitted(Helper::Shorten(text, ClanTextLimits::kDescription));
        Hide();
    }

    static int MaxLength() { return ClanTextLimits::kDescription; }

    Signal<const QString&> Submitted;

private:
    // Both are held by reference and must outlive the popup.
    const UserController& user_;
    NotificationPopup& message_;
    QString description_;
};

} // namespace brivane
