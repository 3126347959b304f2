/*
 * Opens a small action bubble beside a clicked user and closes it on a later pointer release or
 * when a profile arrives. Show stores the target, which the button handlers send with their
 * request once reachesServer_ agrees. Positions come in measured from the stage's centre.
 */
#include "social/widgets/ClickUserBubble.h"

#include "framework/AppEvents.h"
#include "framework/config/Stage.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

namespace {

// Measured from the stage's bottom left corner.
constexpr float kCheckPosBottom = 500;
constexpr float kCheckPosLeft = 300;
constexpr float kCheckPosRight = 800;

constexpr float kDistanceTop = 150;
constexpr float kDistanceBottom = 200;
/// Half a button.
constexpr float kDistanceX = 125;

} // namespace

ClickUserBubble::ClickUserBubble(const ViewServices& view, CPacketHandler& packets, AppEvents& app,
                                 std::function<bool()> reachesServer)
    : Screen(view, Layer::Popup), packets_(packets), reachesServer_(std::move(reachesServer)) {
    scope_.Listen(app.PointerReleased, [this] {
        // The first release after Show only clears the flag, so the click that opened the bubble
        // does not close it again.
        if (!std::exchange(isNextUser_, false))
            Hide();
    });
    // The card that its profile button asked for opens in its place.
    scope_.Listen(packets.account.ProfileReceived, [this](const auto&) { Hide(); });
}

void ClickUserBubble::Show(const QString& userId, Vec2 position, bool enableClanLeaderAction) {
    targetUserId_ = userId;
    isNextUser_ = true;
    // Set before the position is worked out, as the sideways shift depends on it.
    hasLeaderActions_ = enableClanLeaderAction;
    InitPositionPanelClickUser(position);
    emit changed();
    SetActive(true);
}

void ClickUserBubble::OnClickProfile() {
    if (reachesServer_())
        packets_.RequestGetInfoProfileUser(targetUserId_);
}

void ClickUserBubble::OnClickChangeLeader() {
    if (reachesServer_())
        packets_.RequestChangeLeader(targetUserId_);
}

void ClickUserBubble::OnClickKick() {
    if (reachesServer_())
        packets_.RequestKickPLayer(targetUserId_);
}

void ClickUserBubble::InitPositionPanelClickUser(Vec2 position) {
    const Vec2 fromCorner = position + kStageSize / 2;
    // A click 400 above the bottom opens upwards by 150; one at 600 opens downwards by 200.
    opensUp_ = fromCorner.y < kCheckPosBottom;
    position_ = ToPoint(position + Vec2{0, opensUp_ ? kDistanceTop : -kDistanceBottom});

    // With leader actions the content shifts by 250 at x 200, by -250 at x 900, and not at all
    // from 300 to 800.
    const float overhang = hasLeaderActions_ ? 2 * kDistanceX : 0;
    contentShift_ = fromCorner.x < kCheckPosLeft ? overhang : fromCorner.x > kCheckPosRight ? -overhang : 0;
}

} // namespace brivane
