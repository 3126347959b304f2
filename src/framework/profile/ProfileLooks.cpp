/*
 * Joins the signed-in user's data to the style tables for the views. An avatar or a name update
 * raises the one `changed` signal, on which all the bound properties are read again.
 */
#include "framework/profile/ProfileLooks.h"

#include "framework/user/UserController.h"

namespace brivane {

ProfileLooks::ProfileLooks(Scheduler& scheduler, UserController& user, Random& jitter)
    : user_(user), jitter_(jitter), scope_(scheduler) {
    scope_.Listen(user.OnUpdateAva, [this] { emit changed(); });
    scope_.Listen(user.OnUpdateName, [this] { emit changed(); });
}

int ProfileLooks::MyAvatarId() const {
    return user_.AvatarId();
}

int ProfileLooks::MyFrameId() const {
    return user_.BorderId();
}

QString ProfileLooks::MyName() const {
    return user_.UserName();
}

// With a pass, `frameId` plays no part.
QVariant ProfileLooks::GetNameStyle(int frameId, bool hasPass) const {
    return QVariant::fromValue(hasPass ? styles_.GetPassNameStyle() : styles_.GetNameStyle(frameId));
}

} // namespace brivane
