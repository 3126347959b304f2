/*
 * Gives the view a draft of the player's looks and the ids to choose from on the open tab. The
 * invokable methods change the draft or the tab, and the view follows through two signals:
 * `changed` for single values, `choicesChanged` for the list.
 */
#pragma once

#include "framework/profile/FrameAndNameStyles.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class EventManager;
class PlayerDataManager;
class ProfileController;
class UserController;

/// Lets the player try avatars and frames, which count only once saved.
class EditProfilePopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY changed)
    Q_PROPERTY(int currentAva MEMBER currentAva_ NOTIFY changed)
    Q_PROPERTY(int currentFrame MEMBER currentFrame_ NOTIFY changed)
    Q_PROPERTY(bool onFrameTab MEMBER onFrameTab_ NOTIFY changed)
    Q_PROPERTY(bool showsTick MEMBER showsTick_ NOTIFY changed)
    Q_PROPERTY(bool hasLockedAvatars READ HasLockedAvatars NOTIFY changed)
    /// The ids on the open tab.
    Q_PROPERTY(QList<int> choices READ Choices NOTIFY choicesChanged)

public:
    // Avatar ids below this, 0 to 5, are open to everyone and have no status looked up.
    static constexpr int NUMBER_OF_AVAILABLE_AVATAR = 6;

    EditProfilePopup(const ViewServices& view, UserController& user, PlayerDataManager& playerData,
                     EventManager& bus, ProfileController& profile);

    void Show() override;
    Q_INVOKABLE void OpenAvaTab() { OpenTab(false); }
    Q_INVOKABLE void OpenFrameTab() { OpenTab(true); }
    Q_INVOKABLE void SelectAva(int id) { Set(currentAva_, id); }
    Q_INVOKABLE void SelectFrame(int id) { Set(currentFrame_, id); }
    Q_INVOKABLE void SaveCurrentAva();
    Q_INVOKABLE void OnClickChangeName();

    QString PlayerName() const;
    QList<int> Choices() const;
    // Compares counts: with 8 avatars of which 7 are unlocked it is true. It is false on the frame
    // tab, where nothing is locked.
    bool HasLockedAvatars() const { return !onFrameTab_ && Choices().size() < styles_.AvatarCount(); }

signals:
    // Sent when a tab is opened or an avatar is added, not when one is picked.
    void choicesChanged();

private:
    void OpenTab(bool isFrameTab);
    bool IsAvatarUnlocked(int index) const;

    UserController& user_;
    PlayerDataManager& playerData_;
    ProfileController& profile_;
    FrameAndNameStyles styles_;
    int currentAva_ = 0;
    int currentFrame_ = 0;
    bool onFrameTab_ = false;
    // False as the popup opens, and set a moment later by a timer in Show.
    bool showsTick_ = false;
};

} // namespace brivane
