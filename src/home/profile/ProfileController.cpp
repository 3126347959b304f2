/*
 * Joins the profile popups to the user and the server. A change is stored in the user first, then
 * requested from the server, and announced last, so listeners read the new value.
 */
#include "home/profile/ProfileController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

// The popups get `*this` while it is still being built, so their constructors may only keep the
// reference.
ProfileController::ProfileController(const ViewServices& view, const Uses& uses)
    : uses_(uses),
      popUpEditProfile_(view, uses.user, uses.playerData, uses.bus, *this),
      popupRename_(view, uses.message, *this),
      popUpPlayerInfo_(view, uses.user, *this),
      scope_(view.scheduler) {
    scope_.Listen(uses.packets.account.ProfileReceived,
                  [this](const TargetUserInfo& info) { popUpPlayerInfo_.ShowInfo(info); });
    scope_.Listen(uses.home.ShowMyProfile, [this] { popUpPlayerInfo_.ShowMyInfo(); });
}

void ProfileController::UpdateNewAva(int avaId, int frameId) {
    uses_.user.SetAvatarId(avaId);
    uses_.user.SetBorderId(frameId);
    // Without a login the new looks are still stored and announced, but not sent.
    if (uses_.user.IsLoggedIn())
        uses_.packets.RequestReplaceAvatar(avaId, frameId);
    uses_.user.OnUpdateAva();
}

void ProfileController::ChangeName(const QString& name) {
    uses_.user.SetUserName(name);
    uses_.packets.RequestRename(name);
    uses_.user.OnUpdateName();
}

} // namespace brivane
