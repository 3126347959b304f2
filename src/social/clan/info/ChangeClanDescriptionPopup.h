#pragma once

#include "framework/text/Helper.h"
#include "framework/ui/ZLBasePopUp.h"
#include "social/clan/ClanLink.h"
#include "social/clan/ClanTextLimits.h"

namespace brivane {

class ChangeClanDescriptionPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(int maxLength READ MaxLength CONSTANT)

public:
    using ZLBasePopUp::ZLBasePopUp;

    void Edit(const QString& description) {
        Set(description_, description);
        Show();
    }

    /// Without a link the popup stays open with its text, rather than show a text the server never got.
    Q_INVOKABLE void OnClickChangeDes(const QString& text) {
        if (!ReachesServer(services_))
            return;
        Submitted(Helper::Shorten(text, ClanTextLimits::kDescription));
        Hide();
    }

    static int MaxLength() { return ClanTextLimits::kDescription; }

    Signal<const QString&> Submitted;

private:
    QString description_;
};

} // namespace brivane
