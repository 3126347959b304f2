/*
 * Offers the configured clan logos and passes the pick on through `LogoChosen`. It stores no
 * choice, so the listener must keep the id.
 */
#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class Bootstrap;

class ChangeClanLogoPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QStringList logos READ Logos CONSTANT)

public:
    ChangeClanLogoPopup(const ViewServices& view, const Bootstrap& bootstrap)
        : ZLBasePopUp(view), bootstrap_(bootstrap) {}

    Q_INVOKABLE void OnClickChooseLogo(int logoId);

    QStringList Logos() const;

    Signal<int> LogoChosen;

private:
    const Bootstrap& bootstrap_;
};

} // namespace brivane
