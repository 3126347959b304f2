#include "home/profile/ProfileController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/user/UserController.h"
#include "net/NetModule.h"

namespace brivane {

ProfileController::ProfileController(Services& services, UserController& user, PlayerDataManager& saved,
                                     EventManager& bus, NotificationPopup& message, HomeRequests& home,
                                     NetModule& net)
    : user_(user),
      net_(net),
      popUpEditProfile_(services, user, saved, bus, *this),
      popupRename_(services, message, *this),
      popUpPlayerInfo_(services, user, *this),
      scope_(services.scheduler) {
    scope_.Listen(net.packets.account.ProfileReceived,
                  [this](const TargetUserInfo& info) { popUpPlayerInfo_.ShowInfo(info); });
    scope_.Listen(home.ShowMyProfile, [this] { popUpPlayerInfo_.ShowMyInfo(); });
}

void ProfileController::UpdateNewAva(int avaId, int frameId) {
    user_.SetAvatarId(avaId);
    user_.SetBorderId(frameId);
    if (user_.IsLoggedIn())
        net_.packets.RequestReplaceAvatar(avaId, frameId);
    user_.OnUpdateAva();
}

void ProfileController::ChangeName(const QString& name) {
    user_.SetUserName(name);
    net_.packets.RequestRename(name);
    user_.OnUpdateName();
}

} // namespace brivane
