/*
 * Cuts a typed name to the greatest length, then refuses it with a message and stays open, or
 * passes it on and closes.
 */
#include "home/profile/RenamePopup.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/text/Helper.h"
#include "home/profile/ProfileController.h"

namespace brivane {

void RenamePopup::SubmitNameChange(const QString& typed) {
    const QString name = Helper::Shorten(typed, kMaxLength);
    // Four characters are refused, five pass.
    if (name.size() < kMinLength) {
        message_.Show("Name must be more than 4 character");
    } else if (name.contains(',')) {
        message_.Show("Name must not contain comma");
    } else {
        profile_.ChangeName(name);
        Hide();
    }
}

} // namespace brivane
