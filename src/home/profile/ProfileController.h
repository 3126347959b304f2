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
    /// `view` builds the popups. The looks unlocked are read from `playerData`; a refused name is told on
    /// `message`; `home` asks for the player's own card.
    ProfileController(const ViewServices& view, UserController& user, PlayerDataManager& playerData,
                      EventManager& bus, NotificationPopup& message, HomeRequests& home,
                      CPacketHandler& packets);

    void ShowEditProfilePopup() { popUpEditProfile_.Show(); }
    void ShowPopupRename() { popupRename_.Show(); }

    void UpdateNewAva(int avaId, int frameId);
    void ChangeName(const QString& name);

private:
    UserController& user_;
    CPacketHandler& packets_;
    EditProfilePopup popUpEditProfile_;
    RenamePopup popupRename_;
    PlayerProfilePopup popUpPlayerInfo_;
    Scope scope_;
};

} // namespace brivane
