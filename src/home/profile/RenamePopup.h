#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

struct Services;
class ProfileController;

class RenamePopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(int maxLength MEMBER kMaxLength CONSTANT)
    Q_PROPERTY(QString hint READ Hint CONSTANT)

public:
    RenamePopup(Services& services, ProfileController& profile) : ZLBasePopUp(services), profile_(profile) {}

    /// A longer name is cut, as the text field would cut it.
    Q_INVOKABLE void SubmitNameChange(const QString& typed);

    static QString Hint() { return QString("At least %1 characters").arg(kMinLength); }

private:
    static constexpr int kMinLength = 5;
    static constexpr int kMaxLength = 16;

    ProfileController& profile_;
};

} // namespace brivane
