#pragma once

#include "home/profile/EditProfilePopup.h"
#include "home/profile/PlayerProfilePopup.h"
#include "home/profile/RenamePopup.h"

namespace brivane {

struct HomeRequests;
class CPacketHandler;
class EventManager;
class NotificationPopup;
class PlayerDataManager;
class UserController;

/// Changes the player's name and looks, and opens the three profile popups.
class ProfileController {
public:
    /// The looks unlocked are read from `playerData`; a refused name is told on `message`; `home` asks for
    /// the player's own card.
    struct Uses {
        UserController& user;
        PlayerDataManager& playerData;
        EventManager& bus;
        NotificationPopup& message;
        HomeRequests& home;
        CPacketHandler& packets;
    };

    /// `view` builds the popups.
    ProfileController(const ViewServices& view, const Uses& uses);

    void ShowEditProfilePopup() { popUpEditProfile_.Show(); }
    void ShowPopupRename() { popupRename_.Show(); }

    void UpdateNewAva(int avaId, int frameId);
    void ChangeName(const QString& name);

private:
    const Uses uses_;
    EditProfilePopup popUpEditProfile_;
    RenamePopup popupRename_;
    PlayerProfilePopup popUpPlayerInfo_;
    Scope scope_;
};

} // namespace brivane
