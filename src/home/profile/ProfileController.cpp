#include "home/profile/ProfileController.h"

#include "framework/requests/HomeRequests.h"
#include "framework/user/UserController.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

ProfileController::ProfileController(const ViewServices& view, UserController& user,
                                     PlayerDataManager& playerData, EventManager& bus,
                                     NotificationPopup& message, HomeRequests& home, CPacketHandler& packets)
    : user_(user),
      packets_(packets),
      popUpEditProfile_(view, user, playerData, bus, *this),
      popupRename_(view, message, *this),
      popUpPlayerInfo_(view, user, *this),
      scope_(view.scheduler) {
    scope_.Listen(packets.account.ProfileReceived,
                  [this](const TargetUserInfo& info) { popUpPlayerInfo_.ShowInfo(info); });
    scope_.Listen(home.ShowMyProfile, [this] { popUpPlayerInfo_.ShowMyInfo(); });
}

void ProfileController::UpdateNewAva(int avaId, int frameId) {
    user_.SetAvatarId(avaId);
    user_.SetBorderId(frameId);
    if (user_.IsLoggedIn())
        packets_.RequestReplaceAvatar(avaId, frameId);
    user_.OnUpdateAva();
}

void ProfileController::ChangeName(const QString& name) {
    user_.SetUserName(name);
    packets_.RequestRename(name);
    user_.OnUpdateName();
}

} // namespace brivane
