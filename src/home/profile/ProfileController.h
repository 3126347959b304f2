#pragma once

#include "home/profile/EditProfilePopup.h"
#include "home/profile/PlayerProfilePopup.h"
#include "home/profile/RenamePopup.h"

namespace brivane {

struct Services;
struct NetModule;

/// Changes the player's name and looks, and opens the three profile popups.
class ProfileController {
public:
    ProfileController(Services& services, NetModule& net);

    void ShowEditProfilePopup() { popUpEditProfile_.Show(); }
    void ShowPopupRename() { popupRename_.Show(); }

    void UpdateNewAva(int avaId, int frameId);
    void ChangeName(const QString& name);

private:
    Services& services_;
    NetModule& net_;
    EditProfilePopup popUpEditProfile_;
    RenamePopup popupRename_;
    PlayerProfilePopup popUpPlayerInfo_;
    Scope scope_;
};

} // namespace brivane
