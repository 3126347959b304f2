#include "social/clan/ClanLink.h"

#include "framework/Services.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/user/UserController.h"

namespace brivane {

bool ReachesServer(Services& services) {
    if (services.user.IsLogined)
        return true;
    services.message.Show("No connection!");
    return false;
}

} // namespace brivane
