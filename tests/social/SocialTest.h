#pragma once

#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "net/NetModule.h"
#include "social/SocialModule.h"
#include "support/GameTest.h"
#include "support/OnlineActions.h"

namespace brivane {

inline void TypeInto(GameHarness& game, const QString& field, const QString& text) {
    game.Click(field);
    game.Type(text);
}

inline void OpenLeaderboard(GameHarness& game) {
    Tap(game, "ScreenHomeController/tab3");
}

inline void OpenClanPage(GameHarness& game) {
    Tap(game, "ScreenHomeController/tab4");
}

/// A game with a server of its own, on which there is nobody but whom the test adds.
class SocialTest : public GameTest {
protected:
    void Tap(const QString& path) { brivane::Tap(*this, path); }

    void Enter() { me = EnterOnline(*this); }

    /// With a password, so that the server does not play for them.
    int AddPlayer(const QString& name) { return World().AddPlayer({.name = name, .passwordHash = "-"}); }
    brivane::World& World() { return server.GetWorld(); }
    int Sent(MessageId id) { return static_cast<int>(server.Requests(id).size()); }

    /// For answers that our own server would never give.
    CPacketHandler& Packets() { return GetGame().Net().packets; }

    GameResourceManager& Resources() { return GetServices().resources; }
    int Coins() { return Resources().GetCoinQuantity(); }
    QString Toast() { return GetServices().message.Text(); }

    /// Taps through a reward popup.
    void Dismiss(const QString& popup) {
        ASSERT_TRUE(IsOpen(popup));
        for (int taps = 0; taps < 10 && IsOpen(popup); ++taps) {
            Step(1);
            ClickAt({270, 800});
        }
        ASSERT_FALSE(IsOpen(popup));
    }

    TestServer server{*this, Population::Empty};
    int me = 0;
};

} // namespace brivane
