#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class ProfileController;

class RenamePopup final : public ZLBasePopUp {
    Q_OBJECT

public:
    RenamePopup(Services& services, ProfileController& profile) : ZLBasePopUp(services), profile_(profile) {}

    Q_INVOKABLE void SubmitNameChange(const QString& name);

private:
    ProfileController& profile_;
};

} // namespace brivane
