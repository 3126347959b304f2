/*
 * Lets the player try looks on a draft, currentAva_ and currentFrame_, which Show fills from the
 * user and SaveCurrentAva hands to ProfileController. Closing without saving changes nothing, as
 * the next Show overwrites the draft. The open tab decides which ids Choices lists.
 */
#include "home/profile/EditProfilePopup.h"

#include "framework/bus/EventManager.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "home/profile/ProfileController.h"

namespace brivane {

namespace {

constexpr double kTickDelay = 0.15;
constexpr double kRenameDelay = 0.25;

} // namespace

EditProfilePopup::EditProfilePopup(const ViewServices& view, UserController& user,
                                   PlayerDataManager& playerData, EventManager& bus,
                                   ProfileController& profile)
    : ZLBasePopUp(view), user_(user), playerData_(playerData), profile_(profile) {
    scope_.Listen(user.OnUpdateName, [this] { emit changed(); });
    bus.AddListener<BuildingFeatureAddAvatarButtonEvent>(scope_, [this](auto&) { emit choicesChanged(); });
}

void EditProfilePopup::Show() {
    currentAva_ = user_.AvatarId();
    currentFrame_ = user_.BorderId();
    showsTick_ = false;
    // Its `changed` signal also reports the three fields assigned above, which send none
    // themselves.
    OpenAvaTab();
    ZLBasePopUp::Show();
    active_.After(kTickDelay, [this] { Set(showsTick_, true); });

    if (!playerData_.GetStatusFirstOpenPopupProfile()) {
        // Stored before the delayed call, so the rename popup is offered by itself only once.
        playerData_.SetStatusFirstOpenPopupProfile();
        active_.After(kRenameDelay, [this] { profile_.ShowPopupRename(); });
    }
}

void EditProfilePopup::SaveCurrentAva() {
    profile_.UpdateNewAva(currentAva_, currentFrame_);
}

void EditProfilePopup::OnClickChangeName() {
    profile_.ShowPopupRename();
}

QString EditProfilePopup::PlayerName() const {
    const QString name = user_.UserName();
    return name.isEmpty() ? "PLAYER" : name;
}

QList<int> EditProfilePopup::Choices() const {
    QList<int> ids;
    // Frames are all listed, avatars only when unlocked, so ids may have gaps: with avatar 7
    // unlocked but not 6, the list is 0 to 5, then 7.
    for (int id = 0; id < (onFrameTab_ ? styles_.FrameCount() : styles_.AvatarCount()); ++id)
        if (onFrameTab_ || IsAvatarUnlocked(id))
            ids << id;
    return ids;
}

void EditProfilePopup::OpenTab(bool isFrameTab) {
    onFrameTab_ = isFrameTab;
    emit choicesChanged();
    emit changed();
}

bool EditProfilePopup::IsAvatarUnlocked(int index) const {
    // Id 5 gives -1 and is free; id 6 gives 0 and reads the status of AVATAR_AREA_1, id 7 that of
    // the next value. The area values must therefore be consecutive in ResourceType.
    const int area = index - NUMBER_OF_AVAILABLE_AVATAR;
    return area < 0 || playerData_.BFGetStatusAvatar(
                           static_cast<ResourceType>(static_cast<int>(ResourceType::AVATAR_AREA_1) + area));
}

} // namespace brivane
