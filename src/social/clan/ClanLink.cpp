/*
 * Turns the user's login flag into a yes or no, and shows a message only on no.
 */
#include "social/clan/ClanLink.h"

#include "framework/notifications/NotificationPopup.h"
#include "framework/user/UserController.h"

namespace brivane {

bool ReachesServer(const UserController& user, NotificationPopup& message) {
    if (user.IsLogined)
        return true;
    message.Show("No connection!");
    return false;
}

} // namespace brivane
