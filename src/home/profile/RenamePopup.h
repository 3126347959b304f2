#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class NotificationPopup;
class ProfileController;

class RenamePopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(int maxLength MEMBER kMaxLength CONSTANT)
    Q_PROPERTY(QString hint READ Hint CONSTANT)

public:
    /// A refused name is told on `message`.
    RenamePopup(const ViewServices& view, NotificationPopup& message, ProfileController& profile)
        : ZLBasePopUp(view), message_(message), profile_(profile) {}

    /// A longer name is cut, as the text field would cut it.
    Q_INVOKABLE void SubmitNameChange(const QString& typed);

    static QString Hint() { return QString("At least %1 characters").arg(kMinLength); }

private:
    static constexpr int kMinLength = 5;
    static constexpr int kMaxLength = 16;

    NotificationPopup& message_;
    ProfileController& profile_;
};

} // namespace brivane
