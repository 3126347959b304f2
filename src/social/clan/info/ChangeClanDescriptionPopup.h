#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class ChangeClanDescriptionPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)

public:
    using ZLBasePopUp::ZLBasePopUp;

    void Edit(const QString& description) {
        Set(description_, description);
        Show();
    }

    Q_INVOKABLE void OnClickChangeDes(const QString& text) {
        Submitted(text);
        Hide();
    }

    Signal<const QString&> Submitted;

private:
    QString description_;
};

} // namespace brivane
