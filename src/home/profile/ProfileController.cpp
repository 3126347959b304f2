#include "home/profile/ProfileController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/user/UserController.h"
#include "net/NetModule.h"

namespace brivane {

ProfileController::ProfileController(const ViewServices& view, UserController& user, PlayerDataManager& saved,
                                     EventManager& bus, NotificationPopup& message, HomeRequests& home,
                                     NetModule& net)
    : user_(user),
      net_(net),
      popUpEditProfile_(view, user, saved, bus, *this),
      popupRename_(view, message, *this),
      popUpPlayerInfo_(view, user, *this),
      scope_(view.scheduler) {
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
