#include "framework/profile/ProfileLooks.h"

#include "framework/Services.h"
#include "framework/user/UserController.h"

namespace brivane {

ProfileLooks::ProfileLooks(Services& services)
    : services_(services), jitter_(services.decorationRandom), scope_(services.scheduler) {
    scope_.Listen(services.user.OnUpdateAva, [this] { emit changed(); });
    scope_.Listen(services.user.OnUpdateName, [this] { emit changed(); });
}

int ProfileLooks::MyAvatarId() const {
    return services_.user.AvatarId();
}

int ProfileLooks::MyFrameId() const {
    return services_.user.BorderId();
}

QString ProfileLooks::MyName() const {
    return services_.user.UserName();
}

QVariant ProfileLooks::GetNameStyle(int frameId, bool hasPass) const {
    return QVariant::fromValue(hasPass ? styles_.GetPassNameStyle() : styles_.GetNameStyle(frameId));
}

} // namespace brivane
