/*
 * Shows one card for either the player or someone else. ShowInfo and ShowMyInfo both end in
 * ShowCard, which stores the data before it emits `changed`, so the getters already read the new
 * player.
 */
#pragma once

#include "framework/profile/TargetUserInfo.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class ProfileController;
class UserController;

/// The card of one player.
class PlayerProfilePopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(bool isMine MEMBER isMine_ NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(int avatarId READ AvatarId NOTIFY changed)
    Q_PROPERTY(int frameId READ FrameId NOTIFY changed)
    Q_PROPERTY(bool hasPass READ HasPass NOTIFY changed)
    Q_PROPERTY(int level READ Level NOTIFY changed)

public:
    PlayerProfilePopup(const ViewServices& view, const UserController& user, ProfileController& profile)
        : ZLBasePopUp(view), user_(user), profile_(profile) {}

    void ShowInfo(const TargetUserInfo& info) { ShowCard(info, false); }
    // Fills in only the level; the other fields of the card's data keep their defaults.
    void ShowMyInfo();
    Q_INVOKABLE void OnClickEditProfile();

    QString Name() const { return info_.realName; }
    int AvatarId() const { return info_.avaID; }
    int FrameId() const { return info_.borderID; }
    // Only the value 1 counts as having the pass.
    bool HasPass() const { return info_.buyedBattlePass == 1; }
    int Level() const { return info_.targetLevel; }

private:
    void ShowCard(const TargetUserInfo& info, bool isMine);

    const UserController& user_;
    ProfileController& profile_;
    // The card's own copy, so the caller's data need not outlive the call.
    TargetUserInfo info_;
    bool isMine_ = false;
};

} // namespace brivane
