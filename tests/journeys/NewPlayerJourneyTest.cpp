#include "framework/resources/GameResourceManager.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScreenStack.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/board/ViewParentItem.h"
#include "level/flow/GameController.h"
#include "level/input/InputController.h"
#include "levels/play/Bot.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/UnlistedKeys.h"

namespace brivane {
namespace {

using enum ResourceType;

/// A new player's first days, by clicks and drags alone: every lesson and gift up to level 16, the first
/// dessert, the daily reward, a purchase, an advertisement, a loss and its continue, and a restart.
class NewPlayerJourney : public GameTest {
protected:
    // What the player sees.

    /// The popup or sheet on top, which is what a click reaches.
    QString OnTop() {
        QString top;
        for (const Screen* screen : GetServices().screens.Active())
            if (screen->GetLayer() == Layer::Popup || screen->GetLayer() == Layer::Sheet ||
                screen->GetLayer() == Layer::Scene)
                if (screen->ViewName() != "AdBanner")
                    top = screen->ViewName();
        return top;
    }

    std::string WhatIsOnScreen() {
        QStringList screens;
        for (const Screen* screen : GetServices().screens.Active())
            screens.append(screen->ViewName());
        return QString("at level %1, [%2] showing: %3")
            .arg(GetServices().user.CurrentLevel())
            .arg(screens.join(", "), Texts().join(" | "))
            .toStdString();
    }

    /// Waits for something to be shown, as a player does, then clicks it.
    void Tap(const QString& path, double patience = 10) {
        ASSERT_TRUE(StepUntilShown(path, patience))
            << "stuck waiting for " << qPrintable(path) << ", " << WhatIsOnScreen();
        // A popup takes a moment to scale in, and presses on it are ignored until it has.
        Step(0.5);
        Click(path);
        Step(0.3);
    }

    void ExpectLessonDone(const char* lesson) {
        EXPECT_TRUE(Save().GetFlag(QString("tutorial_done_") + lesson)) << lesson << " was not taught";
    }

    int Level() { return GetServices().user.CurrentLevel(); }
    int Count(ResourceType type) { return GetServices().resources.GetResourceQuantity(type); }
    LevelModule& InLevel() { return GetGame().Level(); }

    // In a level.

    /// Plays until the level is won, following whatever lesson comes up on the way.
    void WinTheLevel() { Play(Aim::Win); }
    /// Stacks blocks where they match least, until the board is full.
    void FillTheBoard() { Play(Aim::Loss); }

    enum class Aim { Win, Loss };

    /// Until the level ends as aimed, or after `drops` drops.
    void Play(Aim aim, int drops = 200) {
        SCOPED_TRACE(Level());
        for (int turns = 0; turns < 400 && !HasFatalFailure(); ++turns) {
            ASSERT_TRUE(StepUntil([&] { return IsMyTurn() || OnTop() != "UIGamePlay"; }, 30))
                << "stuck in the level, " << WhatIsOnScreen();
            // Whatever has opened finishes scaling in.
            if (!IsMyTurn())
                Step(0.5);
            if (IsOpen("UIWin")) {
                ASSERT_EQ(aim, Aim::Win) << "won while trying to fill the board, " << WhatIsOnScreen();
                return;
            }
            const bool isLost = IsOpen("PopupOutOfMove") || IsOpen("PopupOutOfSpace");
            if (isLost && aim == Aim::Loss)
                return;
            // Running out on the way to a win, the player goes on with coins, or else with a video.
            if (isLost && CanPayToContinue())
                ContinueWithCoins();
            else if (isLost)
                ContinueByWatchingAVideo();
            else if (IsOpen("AdSheet"))
                WatchTheAdvertisement();
            else if (IsOpen("TutorialPopupExplainObjective"))
                Tap("TutorialPopupExplainObjective/continue");
            else if (IsOpen("TutorialInfoBox"))
                UseTheToolTheLessonShows();
            else if (IsShown("moveHere"))
                DropWhereTheLessonPoints();
            else if (IsMyTurn() && drops-- == 0)
                return;
            else if (IsMyTurn())
                aim == Aim::Win ? DropWhereItHelpsMost() : DropWhereItHelpsLeast();
            else
                FAIL() << "did not expect this, " << WhatIsOnScreen();
        }
        FAIL() << "the level did not end, " << WhatIsOnScreen();
    }

    bool IsBusy() { return InLevel().board->IsBusy(); }
    /// The board is only read while it is still: during a tool's strike it holds blocks that are empty
    /// already, and the simulator cannot grow those.
    bool IsMyTurn() { return OnTop() == "UIGamePlay" && InLevel().input->View() && !IsBusy(); }

    void DropInto(int column) { play.Release(column); }

    void DropWhereTheLessonPoints() {
        const ViewBoard& board = InLevel().board->GetViewBoard();
        const int x = CentreOf("moveHere").x();
        for (int column = 0; column < board.BoardSizeX(); ++column)
            if (std::abs(play.PointOf({column, 0}).x() - x) <= 2)
                return DropInto(column);
        FAIL() << "the lesson points at no column, " << WhatIsOnScreen();
    }

    /// Tries the waiting block in every column of the board, as a thoughtful player would.
    void DropWhereItHelpsMost() {
        const ViewBoard& board = InLevel().board->GetViewBoard();
        BoardSimulator simulator(board.BoardSizeX(), board.BoardSizeY());
        simulator.RefreshData(board);
        DropInto(
            ChooseColumn(simulator, InLevel().input->View()->Keys(), InLevel().game->Objectives(), random_));
    }

    /// Where the block matches least, to fill the board.
    void DropWhereItHelpsLeast() {
        const ViewBoard& board = InLevel().board->GetViewBoard();
        BoardSimulator simulator(board.BoardSizeX(), board.BoardSizeY());
        simulator.RefreshData(board);
        int worst = 0;
        std::ptrdiff_t mostLeft = -1;
        for (int column = 0; column < board.BoardSizeX(); ++column) {
            simulator.SimulateFillBoardAt(column, InLevel().input->View()->Keys(),
                                          BoardSimulator::EVERY_WAVE);
            const auto left = std::ranges::count_if(simulator.Board().Slots(),
                                                    [](const IGridSlot* slot) { return !slot->IsEmpty(); });
            if (left > mostLeft)
                std::tie(worst, mostLeft) = std::pair(column, left);
        }
        DropInto(worst);
    }

    /// The lesson lights a tool; the tool's hand then points at a cell, except for the shuffle.
    void UseTheToolTheLessonShows() {
        const QString tool =
            GetServices().screens.FindActive("TutorialInfoBox")->property("target").toString();
        Tap(tool);
        if (tool != ResourceTypeName(TOOL_ITEM4))
            Tap("UIUseBooster/lessonHand");
    }

    void GoHome() {
        Tap("UIWin/next");
        ASSERT_TRUE(StepUntil([this] { return IsOpen("ScreenHomeController") || IsOpen("AdSheet"); }))
            << WhatIsOnScreen();
        if (IsOpen("AdSheet"))
            WatchTheAdvertisement();
    }

    void WatchTheAdvertisement() {
        ASSERT_TRUE(StepUntil([this] { return IsOpen("AdSheet"); }, 3))
            << "no advertisement to watch, " << WhatIsOnScreen();
        ++adsWatched_;
        // Its continue button comes at the end of the countdown.
        Tap("AdSheet/continue");
    }

    // Losing.

    QString ContinuePopup() { return IsOpen("PopupOutOfSpace") ? "PopupOutOfSpace" : "PopupOutOfMove"; }

    bool CanPayToContinue() {
        return Count(COIN) >= GetServices().screens.FindActive(ContinuePopup())->property("price").toInt();
    }

    void ContinueWithCoins() {
        const QString popup = ContinuePopup();
        const int coins = Count(COIN);
        Step(2);
        Tap(popup + "/coin");
        ASSERT_LT(Count(COIN), coins) << "could not pay to continue, " << WhatIsOnScreen();
        ++continues_;
    }

    void ContinueByWatchingAVideo() {
        const QString popup = ContinuePopup();
        // It first announces the loss, and only then rises to take presses.
        Step(2);
        Tap(popup + "/video");
        WatchTheAdvertisement();
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(popup) && IsMyTurn(); }, 10)) << WhatIsOnScreen();
        ++continues_;
    }

    /// Turns the continue down, and pays a heart to play the level again.
    void GiveUpAndTryAgain() {
        const QString popup = ContinuePopup();
        Step(2);
        Tap(popup + "/close");
        if (StepUntil([this] { return IsOpen("PopupWarningWinStreak"); }, 1))
            Tap("PopupWarningWinStreak/giveUp");
        Tap("UILose/replay");
        ASSERT_FALSE(IsOpen("UILose")) << WhatIsOnScreen();
    }

    // At home.

    /// Answers the popups that greet the player at home, until the play button can be reached.
    void AnswerWhatHomeShows() {
        for (int answers = 0; answers < 20 && !HasFatalFailure(); ++answers) {
            ASSERT_TRUE(StepUntil([this] { return !IsOpen("BlockUserInteraction"); }, 30))
                << WhatIsOnScreen();
            Step(1);
            const QString top = OnTop();
            if (top == "ScreenHomeController")
                return;
            met_.append(top);
            EXPECT_FALSE(top == "NoAdsPopup" && IsOpen("UnlockBoosterPopup"))
                << "the offer covers a gift, " << WhatIsOnScreen();
            if (top == "UnlockBoosterPopup")
                Tap("UnlockBoosterPopup/claim");
            else if (top == "RewardPopup")
                CollectTheReward();
            else if (top == "DailyRewardUI")
                ClaimTheDailyReward();
            else if (top == "TutorialArrowBox")
                FollowTheBuildingLesson();
            else if (top == "PopupRate")
                Tap("PopupRate/no");
            else if (top == "AdSheet")
                WatchTheAdvertisement();
            else
                Tap(top + "/close");
        }
        FAIL() << "home kept showing popups, " << WhatIsOnScreen();
    }

    void CollectTheReward() {
        Step(3);
        Tap("RewardPopup/continue");
    }

    /// The day's first tier is free, and the second asks for a video.
    void ClaimTheDailyReward() {
        for (const QString tier : {"tier0", "tier1"}) {
            Tap("DailyRewardUI/" + tier + "/get");
            if (tier != "tier0") {
                ASSERT_NO_FATAL_FAILURE(WatchTheAdvertisement());
            }
            ASSERT_TRUE(StepUntil([this] { return IsOpen("RewardPopup"); }, 3)) << WhatIsOnScreen();
            CollectTheReward();
        }
        ++dailyRewards_;
        Tap("DailyRewardUI/close");
    }

    void FollowTheBuildingLesson() {
        Tap("build");
        Step(3);
        Tap("build");
        Step(3);
        Tap("BuildingFeatureUI/close");
    }

    void StartTheLevel(const QStringList& boosters = {}) {
        ASSERT_NO_FATAL_FAILURE(AnswerWhatHomeShows());
        Tap("ScreenHomeController/play");
        if (Level() >= 15) {
            EXPECT_TRUE(StepUntilShown("SelectBoosterPopup/winStreak", 2)) << WhatIsOnScreen();
        }
        for (const QString& booster : boosters)
            Tap("SelectBoosterPopup/" + booster);
        Tap("SelectBoosterPopup/play");
        ASSERT_TRUE(StepUntil([this] { return InLevel().game->IsLevelStarted(); })) << WhatIsOnScreen();
    }

    void PlayTheLevel() {
        ASSERT_NO_FATAL_FAILURE(StartTheLevel());
        ASSERT_NO_FATAL_FAILURE(WinTheLevel());
        GoHome();
    }

    /// Holds the build button down until the first dessert is finished, and opens its chest.
    void FinishTheFirstDessert() {
        ASSERT_NO_FATAL_FAILURE(AnswerWhatHomeShows());
        Tap("build");
        for (int presses = 0; presses < 10 && !IsOpen("OpenChestPopup"); ++presses) {
            Press(CentreOf("build"));
            Step(3);
            Release(CentreOf("build"));
            Step(1);
        }
        ASSERT_TRUE(StepUntil([this] { return IsOpen("OpenChestPopup"); }, 5))
            << "the first dessert was not finished, " << WhatIsOnScreen();
        Step(3);
        Tap("OpenChestPopup/continue");
        EXPECT_EQ(Save().GetInt("BuildingFeatureStatusReceiveRewards_0"), 1);
        Tap("BuildingFeatureUI/close");
    }

    /// The cheapest bundle: a jar of coins, hearts and tools.
    void BuyAJellyJar() {
        ASSERT_NO_FATAL_FAILURE(AnswerWhatHomeShows());
        const int coins = Count(COIN);
        Tap("ScreenHomeController/tab0");
        Tap("ShopPage/bundle0/buy");
        Tap("PurchaseSheet/buy");
        EXPECT_TRUE(StepUntil([&] { return Count(COIN) > coins; }, 3)) << WhatIsOnScreen();
        ASSERT_TRUE(StepUntil([this] { return IsOpen("RewardPopup"); }, 3)) << WhatIsOnScreen();
        CollectTheReward();
        Tap("ScreenHomeController/tab1");
    }

    // Leaving.

    /// Makes a drop, then closes the game in the middle of the level and opens it again.
    void QuitHalfwayThroughTheLevel() {
        const int level = Level();
        ASSERT_NO_FATAL_FAILURE(Play(Aim::Win, 1));
        ASSERT_EQ(Level(), level) << "the level is over already, " << WhatIsOnScreen();
        Restart();
    }

    /// Quits, and comes back the next day.
    void ComeBackTomorrow() {
        Quit();
        clock.Advance(std::chrono::days{1});
        Launch();
    }

    LevelPlayer play{*this};
    Random random_{options.seed};
    QStringList met_;
    int adsWatched_ = 0;
    int dailyRewards_ = 0;
    int continues_ = 0;
};

TEST_F(NewPlayerJourney, FromTheFirstStartThroughLevelSixteen) {
    Launch();
    // A new player lands in the first level, and learns to drag.
    ASSERT_TRUE(StepUntilShown("moveHere")) << WhatIsOnScreen();
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    ExpectLessonDone("DRAG_BLOCK");
    ASSERT_NO_FATAL_FAILURE(GoHome());

    while (Level() <= 3)
        ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    // The jelly of the first three levels builds the first dessert.
    ASSERT_NO_FATAL_FAILURE(FinishTheFirstDessert());
    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    EXPECT_EQ(dailyRewards_, 1);

    ComeBackTomorrow();
    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    EXPECT_EQ(dailyRewards_, 2);
    ASSERT_NO_FATAL_FAILURE(BuyAJellyJar());

    // On level 7 the player runs out of space, and watches a video to go on.
    ASSERT_NO_FATAL_FAILURE(StartTheLevel());
    ASSERT_NO_FATAL_FAILURE(FillTheBoard());
    ASSERT_NO_FATAL_FAILURE(ContinueByWatchingAVideo());
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    ASSERT_NO_FATAL_FAILURE(GoHome());

    // Level 8 is left halfway, and played from the start after the game is opened again.
    ASSERT_NO_FATAL_FAILURE(StartTheLevel());
    ASSERT_NO_FATAL_FAILURE(QuitHalfwayThroughTheLevel());
    EXPECT_EQ(Level(), 8);
    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());

    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    // On level 10 the player fills the board again, gives up and tries once more.
    ASSERT_NO_FATAL_FAILURE(StartTheLevel());
    ASSERT_NO_FATAL_FAILURE(FillTheBoard());
    ASSERT_NO_FATAL_FAILURE(GiveUpAndTryAgain());
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    ASSERT_NO_FATAL_FAILURE(GoHome());

    while (Level() <= 14)
        ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    // Level 15 gives the start boosters, and the player takes all three into it.
    ASSERT_NO_FATAL_FAILURE(StartTheLevel({"START_BOOSTER1", "START_BOOSTER2", "START_BOOSTER3"}));
    EXPECT_EQ(InLevel().game->boostersUsed.size(), 3);
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    ASSERT_NO_FATAL_FAILURE(GoHome());
    ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
    ASSERT_NO_FATAL_FAILURE(AnswerWhatHomeShows());
    EXPECT_EQ(Level(), 17);
    for (const char* lesson :
         {"BUILDING_FEATURE_HOME", "BUILDING_FEATURE_IN_PROGRESS", "TOOL_ITEM1", "TOOL_ITEM2", "TOOL_ITEM3",
          "TOOL_ITEM4", "OBJECTIVE_CANDY", "OBJECTIVE_WOODEN_BOX", "OBJECTIVE_ICED_CONTAINER"})
        ExpectLessonDone(lesson);
    EXPECT_EQ(met_.count("UnlockBoosterPopup"), 5) << qPrintable(met_.join(", "));
    EXPECT_TRUE(met_.contains("PopupRate")) << qPrintable(met_.join(", "));
    EXPECT_GE(continues_, 1);
    EXPECT_GE(adsWatched_, 3) << "two daily tiers and a continue";
    EXPECT_THAT(UnlistedKeys(options.dataDir + "/save.db"), testing::IsEmpty());
}

} // namespace
} // namespace brivane
