#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class ChangeClanLogoPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QStringList logos READ Logos CONSTANT)

public:
    using ZLBasePopUp::ZLBasePopUp;

    Q_INVOKABLE void OnClickChooseLogo(int logoId);

    QStringList Logos() const;

    Signal<int> LogoChosen;
};

} // namespace brivane
