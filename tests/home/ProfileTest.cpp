/*
 * Follows the avatar button at home through naming the player, choosing looks and viewing profile
 * cards. Each case launches its own game and acts by clicks, typing or a direct call. Results are
 * read from the screen and from the save, and the looks are read again after a restart. The short
 * steps matter, because popups open one after another.
 */
#include "framework/profile/FrameAndNameStyles.h"
#include "framework/profile/TargetUserInfo.h"
#include "framework/requests/HomeRequests.h"
#include "net/NetModule.h"
#include "support/HomeActions.h"

namespace brivane {
namespace {

using Profile = GameTest;

TEST_F(Profile, TheFirstOpeningAsksForANameAndRefusesBadOnes) {
    LaunchAtLevel(21);
    Click("ScreenHomeController/avatar");
    Step(0.2);
    // The name popup comes late: it is not open after 0.2 s, but takes typing after 0.6 s.
    EXPECT_FALSE(IsOpen("RenamePopup"));
    Step(0.4);

    const QString name = Save().GetString("USER_NAME");
    // "abcd" has four characters and fails on length; "ab,cd" has five, so only its comma can
    // refuse it.
    for (const auto& [typed, refusal] : {std::pair{"abcd", "Name must be more than 4 character"},
                                         {"ab,cd", "Name must not contain comma"}}) {
        Type(typed);
        Click("RenamePopup/confirm");
        Step(0.2);
        EXPECT_TRUE(ShowsText(refusal));
        EXPECT_EQ(Save().GetString("USER_NAME"), name);
        // Five presses empty the field after either name, so nothing is left in front of "abcde"
        // below.
        for (int i = 0; i < 5; ++i)
            PressKey(Qt::Key_Backspace);
    }
    Type("abcde");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Save().GetString("USER_NAME"), "abcde");
    EXPECT_TRUE(ShowsText("abcde", "EditProfilePopup"));

    Click("EditProfilePopup/close");
    ClickHome(*this, "avatar");
    EXPECT_FALSE(IsOpen("RenamePopup"));
}

TEST_F(Profile, ANameFromOutsideTheFieldIsCutAsTheFieldWouldCutIt) {
    LaunchAtLevel(21);
    Click("ScreenHomeController/avatar");
    Step(0.6);
    QObject* popup = Find("RenamePopup")->property("viewModel").value<QObject*>();
    // Calling the method directly goes round the field's own limit. The 18 characters are cut to
    // 16, which drops the last "ee".
    QMetaObject::invokeMethod(popup, "SubmitNameChange", Q_ARG(QString, "Jellybean Jamboree"));
    EXPECT_EQ(Save().GetString("USER_NAME"), "Jellybean Jambor");
    EXPECT_FALSE(IsOpen("RenamePopup"));
}

TEST_F(Profile, LooksChangeOnlyWhenSaved) {
    Save().SetInt("FIRST_OPEN_POPUP_PROFILE", 1);
    Save().SetInt("AVATAR_ID", 0);
    Save().SetInt("BuildingFeatureStatusAvatar_AVATAR_AREA_2", 1);
    const auto shownAtHome = [this] {
        return Find("ScreenHomeController/avatar/picture")->property("shownAvatarId");
    };
    LaunchAtLevel(21);
    ClickHome(*this, "avatar");
    EXPECT_FALSE(IsShown("choice6"));
    Click("choice7");
    Click("frameTab");
    Click("choice6");
    // Choices stay pending until saved, so home still shows avatar 0.
    EXPECT_EQ(shownAtHome(), 0);

    Click("save");
    EXPECT_EQ(shownAtHome(), 7);
    Restart();
    EXPECT_EQ(shownAtHome(), 7);
    EXPECT_EQ(Save().GetInt("BORDER_ID"), 6);
}

TEST_F(Profile, TheCardShowsAnyNameAsWrittenAndToleratesUnknownLooks) {
    Save().SetString("USER_NAME", "Mallow");
    LaunchAtLevel(21);
    TargetUserInfo other;
    other.realName = "<b>Big</b>";
    other.avaID = -3;
    other.borderID = 99;
    GetGame().Net().packets.account.ProfileReceived(other);
    Step(0.3);
    EXPECT_TRUE(ShowsText("<b>Big</b>", "PlayerProfilePopup"));
    EXPECT_FALSE(IsShown("edit"));

    // The indices just outside both ends must give the very entry of frame 0: addresses are
    // compared, not contents.
    const FrameAndNameStyles styles;
    for (const int frameId : {-1, styles.FrameCount()})
        EXPECT_EQ(&styles.GetNameStyle(frameId), &styles.GetNameStyle(0));

    GetServices().home.ShowMyProfile();
    Step(0.3);
    EXPECT_TRUE(ShowsText("Mallow", "PlayerProfilePopup"));
    Click("edit");
    EXPECT_TRUE(IsOpen("EditProfilePopup"));
}

} // namespace
} // namespace brivane
