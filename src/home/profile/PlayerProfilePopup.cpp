#include "home/profile/PlayerProfilePopup.h"

#include "framework/user/UserController.h"
#include "home/profile/ProfileController.h"

namespace brivane {

void PlayerProfilePopup::ShowMyInfo() {
    // The view follows the player's own name and looks by itself.
    TargetUserInfo mine;
    mine.targetLevel = user_.CurrentLevel();
    ShowCard(mine, true);
}

void PlayerProfilePopup::OnClickEditProfile() {
    profile_.ShowEditProfilePopup();
}

void PlayerProfilePopup::ShowCard(const TargetUserInfo& info, bool isMine) {
    info_ = info;
    isMine_ = isMine;
    emit changed();
    Show();
}

} // namespace brivane
