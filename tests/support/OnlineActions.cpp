/*
 * Steps a game through taps, popups and a log-in, letting the server's answers and the screens'
 * animations finish before the test goes on.
 */
#include "support/OnlineActions.h"

#include "framework/ui/ScreenStack.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

void Tap(GameHarness& game, const QString& path) {
    game.Click(path);
    Settle(game);
    game.Step(0.6);
}

void ClosePopups(GameHarness& game) {
    const std::vector<Screen*>& screens = game.GetServices().screens.Active();
    // Hiding one popup may let a waiting one open, so each round steps 0.6 s and searches the
    // active screens afresh. The limit of 30 rounds turns an endless chain into a failure instead
    // of a hang.
    for (int round = 0; round < 30; ++round) {
        game.Step(0.6);
        EXPECT_TRUE(game.StepUntil([&] { return !game.IsOpen("BlockUserInteraction"); }));
        const auto open = std::ranges::find(screens, Layer::Popup, &Screen::GetLayer);
        if (open == screens.end())
            return;
        if (auto* popup = qobject_cast<ZLBasePopUp*>(*open))
            popup->Hide();
        else
            (*open)->SetActive(false);
    }
    ADD_FAILURE() << "Popups keep coming.";
}

int EnterOnline(GameHarness& game) {
    const int player = LogIn(game);
    ClosePopups(game);
    return player;
}

} // namespace brivane
