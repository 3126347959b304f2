/*
 * Covers the way into the game: the command line, the loading bar, the board's log and the
 * compiling of the views. The loading tests step time by hand, so the percentages are tied to
 * exact frames.
 */
#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "board/BoardLog.h"
#include "framework/requests/HomeRequests.h"
#include "framework/scenes/SceneController.h"
#include "framework/ui/ViewModel.h"
#include "support/GameTest.h"

namespace brivane {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, TheBoardLogsWhereTheGameDoesSoThatItsFaultsAreNoticed) {
    hasWindow = false;
    Launch(false);
    BoardLog::Info("board note");
    BoardLog::Warning("board fallback");
    BoardLog::Error("board fault");
    EXPECT_TRUE(log.Contains("board note"));
    // A plain note is logged but does not count as an error; a warning does, like a fault.
    EXPECT_FALSE(log.TakeError("board note"));
    EXPECT_TRUE(log.TakeError("board fallback"));
    EXPECT_TRUE(log.TakeError("board fault"));
}

TEST_F(StartUp, TheBarFillsOnTimeAndOnlyTheFirstRunEntersALevel) {
    // The second pass starts on the save the first left behind, so it is no longer a first run.
    for (const int expectedEntries : {1, 0}) {
        Launch(false);
        int entries = 0;
        {
            // The inner block ends the listening before the game quits.
            Scope scope(GetServices().scheduler);
            scope.Listen(GetServices().home.EnterGameplay, [&] { ++entries; });
            Step(3);
            EXPECT_TRUE(ShowsText("95%", "LoadingScreenUI"));
            // After three seconds the bar rests at 95%; one frame fills it, and the next closes
            // the screen.
            StepFrame();
            EXPECT_TRUE(ShowsText("100%", "LoadingScreenUI"));
            StepFrame();
        }
        EXPECT_FALSE(IsOpen("LoadingScreenUI"));
        EXPECT_EQ(entries, expectedEntries);
        EXPECT_EQ(Save().GetInt("FirstTimePlayGame"), 1);
        Quit();
    }
}

TEST_F(StartUp, TheBarShowsWholePercentsWithHalvesToTheEvenOne) {
    Launch(false);
    LoadingScreenUI& screen = GetServices().scenes.LoadingScreen();
    // 12.5 goes down to 12 and 95.5 up to 96, as the even neighbour wins.
    const std::pair<float, QString> cases[] = {{0.f, "0%"},     {0.5f, "50%"},   {0.125f, "12%"},
                                               {0.945f, "94%"}, {0.955f, "96%"}, {1.f, "100%"}};
    for (const auto& [progress, text] : cases) {
        screen.UpdateProgress(progress);
        EXPECT_EQ(screen.ProgressText(), text) << progress;
    }
}

TEST_F(StartUp, EveryViewCompiles) {
    Launch(false);
    for (const QUrl& url : AllViews()) {
        const QQmlComponent component(&Window().Engine(), url);
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

TEST(CommandLine, ReadsItsOptionsAndRefusesTheRestWithTheUsage) {
    // If parsing gave an EarlyExit instead, std::get would throw and fail the test.
    const auto options = std::get<GameOptions>(ParseCommandLine(
        {"brivane", "--dev", "--seed", "7", "--server", "localhost:6442", "--data-dir", "here"}));
    EXPECT_TRUE(options.isDev);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.server->host, "localhost");
    EXPECT_EQ(options.server->port, 6442);
    EXPECT_EQ(options.dataDir, "here");

    // In turn: an unknown option, a seed that is no number, a server without a port, a port above
    // 65535, and a word that belongs to no option.
    for (const QString wrong : {"--fly", "--seed=x", "--server=localhost", "--server=a:70000", "stray"}) {
        const auto exit = std::get<EarlyExit>(ParseCommandLine({"brivane", wrong}));
        EXPECT_NE(exit.status, 0);
        EXPECT_TRUE(exit.message.contains("Usage:"));
    }
}

} // namespace
} // namespace brivane
