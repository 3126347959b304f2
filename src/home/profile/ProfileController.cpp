#include "home/profile/ProfileController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/user/UserController.h"
#include "net/NetModule.h"

namespace brivane {

ProfileController::ProfileController(Services& services, NetModule& net)
    : services_(services),
      net_(net),
      popUpEditProfile_(services, *this),
      popupRename_(services, *this),
      popUpPlayerInfo_(services, *this),
      scope_(services.scheduler) {
    scope_.Listen(net.packets.account.ProfileReceived,
                  [this](const TargetUserInfo& info) { popUpPlayerInfo_.ShowInfo(info); });
    scope_.Listen(services.home.ShowMyProfile, [this] { popUpPlayerInfo_.ShowMyInfo(); });
}

void ProfileController::UpdateNewAva(int avaId, int frameId) {
    services_.user.SetAvatarId(avaId);
    services_.user.SetBorderId(frameId);
    if (services_.user.IsLoggedIn())
        net_.packets.RequestReplaceAvatar(avaId, frameId);
    services_.user.OnUpdateAva();
}

void ProfileController::ChangeName(const QString& name) {
    services_.user.SetUserName(name);
    net_.packets.RequestRename(name);
    services_.user.OnUpdateName();
}

} // namespace brivane
