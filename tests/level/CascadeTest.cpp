/*
 * Drops blocks on small sketched boards and checks what follows: waves of matches, counting, combo
 * words, pointer handling and clean-up. Play launches a game, swaps in a sketched level and starts
 * it; the cases then act through LevelPlayer, through window events or directly on the input
 * controller. Drop is followed at once by checks of the final board, while Release leaves the
 * waves running so that a case can step to a chosen moment. Timing cases count in frames. The last
 * two cases use real levels, one comparing blocks dealt from one seed and one comparing the board
 * with the simulator after every drop.
 */
#include "app/GameWindow.h"
#include "board/generator/BoardSimulator.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "framework/AppEvents.h"
#include "framework/Services.h"
#include "framework/requests/HomeRequests.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/board/ViewBoard.h"
#include "level/board/ViewParentItem.h"
#include "level/board/ViewPiece.h"
#include "level/combo/ComboController.h"
#include "level/flow/GameController.h"
#include "level/hud/UIGamePlay.h"
#include "level/input/InputController.h"
#include "level/stage/BoardCamera.h"
#include "support/BoardSketch.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"

#include <functional>

namespace brivane {
namespace {

using enum ObjectiveType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Cascade : public GameTest {
protected:
    // Launches the game itself, so hasWindow and windowSize must be set before this call. The
    // sketch goes in before Start, which begins the level with it.
    void Play(std::string_view sketch, const LevelFixture& fixture) {
        LaunchAtLevel(2);
        play.UseLevel(sketch, fixture);
        play.Start();
    }
    GameController& Flow() { return *play.Level().game; }
    BoardController& Board() { return *play.Level().board; }
    // Null while no block waits, for instance while a candy is still flying or after going home.
    ViewParentItem* Waiting() { return play.Level().input->View(); }

    // Looks at the bottom row only, as the mark for a whole column, and lists columns from left to
    // right.
    std::vector<int> LitColumns() {
        std::vector<int> columns;
        for (int x = 0; x < Board().GetViewBoard().BoardSizeX(); ++x)
            if (Board().GetViewBoard().Slot({x, 0}).BackGroundView()->IsHighlighted())
                columns.push_back(x);
        return columns;
    }

    LevelPlayer play{*this};
};

// Rows run from top to bottom, and a block's first two letters are its lower half. Dropping "rryy"
// on "rrrr" in column 1 clears the reds; the yellow half grows to "yyyy" and falls beside the
// yellow side of "byby". That second match leaves "bbbb".
constexpr auto kTwoWaves = ". . .\n. . .\n. . .\nbyby rrrr .";

TEST_F(Cascade, OneMoveClearsGrowsFallsAndMatchesAgain) {
    Play(kTwoWaves, {.presets = {"rryy", "ggpp"}});
    play.Drop(1);

    EXPECT_EQ(play.Board(), ". . .\n. . .\n. . .\nbbbb . .\n");
    EXPECT_EQ(play.Level().combo->ConsecutiveCount(), 2);
    EXPECT_TRUE(ShowsText("19", "UIGamePlay/moves"));
    // Each of the two waves clears two pieces, so the count falls by four to 95.
    EXPECT_TRUE(ShowsText("95", "UIGamePlay/objectiveJELLY"));
    EXPECT_EQ(Waiting()->Keys(), BoardSketch::ParseKeys("ggpp"));
}

TEST_F(Cascade, ANewComboWordTakesThePlaceOfTheLastWhichStillHoldsTheBoardItsSecond) {
    hasWindow = false;
    // A chain of three. "rrbb" in column 2 clears red with its neighbour and grows to "bbbb";
    // column 1 falls, and its green meets the green in column 0; its blue then falls beside the
    // blue in column 2.
    Play(". . .\n. bbbb .\n. gggg .\ngggg rrrr .", {.presets = {"rrbb"}});
    ComboController& combo = *play.Level().combo;
    // How present each word on show is, by its place in the chain.
    const auto words = [&] {
        // Keyed by chain count, so the expected pairs are listed in ascending order.
        std::map<int, float> presence;
        for (FxCombo& word : combo.Effects().Entries())
            if (word.IsActive())
                presence[word.property("count").toInt()] = word.Presence()->Value();
        return presence;
    };
    play.Release(2);
    ASSERT_TRUE(StepUntil([&] { return combo.ConsecutiveCount() == 3; }));
    // The first wave has no word. When the third begins, the second's word is still fully present.
    EXPECT_THAT(words(), ElementsAre(Pair(2, 1.0f), Pair(3, 1.0f)));
    Step(FxCombo::kGiveWayTime + kFrame);
    EXPECT_THAT(words(), ElementsAre(Pair(2, 0.0f), Pair(3, 1.0f)));

    // Together with the step above this comes to kLifeTime less two frames since the third wave,
    // so the board is still held. Three more frames go one past the end.
    Step(FxCombo::kLifeTime - FxCombo::kGiveWayTime - 3 * kFrame);
    EXPECT_TRUE(Board().IsBusy());
    EXPECT_THAT(words(), ElementsAre(Pair(3, 1.0f)));
    Step(3 * kFrame);
    EXPECT_FALSE(Board().IsBusy());
    EXPECT_THAT(words(), IsEmpty());
}

TEST_F(Cascade, PiecesCountOnTimeAndBeforeTheComboRises) {
    hasWindow = false;
    Play(kTwoWaves, {.objectives = {{JELLY, 4}}, .presets = {"rryy"}});
    Scope scope(GetServices().scheduler);
    // Empty until the signal comes, which keeps "not paid yet" apart from a payment of 0.
    std::optional<int> jellyPaid;
    scope.Listen(GetServices().home.UpdateProgressBuilding, [&](int pieces) { jellyPaid = pieces; });
    // The win blocks the board in the very call that counts its last piece.
    std::optional<int> comboAtLastPiece;
    UIGamePlay& hud = *play.Level().ui;
    QObject::connect(&hud, &UIGamePlay::changed, &hud, [&] {
        // Only the first change seen while blocked is recorded; later ones would overwrite it with
        // the final count.
        if (hud.IsBlocked() && !comboAtLastPiece)
            comboAtLastPiece = play.Level().combo->ConsecutiveCount();
    });

    play.Release(1);
    // Two rows of fall, the bounce and the flight.
    Step(0.1 + 0.2 + 0.3 - kFrame);
    // One frame early nothing is counted. On the next frame both pieces of the first wave count
    // together, taking 4 to 2.
    EXPECT_EQ(Flow().GetObjectiveRemain(JELLY), 4);
    StepFrame();
    EXPECT_EQ(Flow().GetObjectiveRemain(JELLY), 2);
    play.Settle();
    // The second wave's pieces finish the objective while the combo still stands at 1, before that
    // wave raises it to 2.
    EXPECT_EQ(comboAtLastPiece, 1);
    ASSERT_TRUE(StepUntil([&] { return jellyPaid.has_value(); }));
    EXPECT_EQ(jellyPaid, 4);
}

TEST_F(Cascade, EachWaveIsWorthFiveMoreDicePointsAPieceAtAnyFrameRate) {
    hasWindow = false;
    Play(". . .\n. bbbb .\n. gggg .\ngggg rrrr .", {.presets = {"rrbb"}});
    const DicePanel& panel = *play.Level().ui->Dice();

    // From fine steps to a third of a second, each must give the same points. The replay at the
    // end of the loop resets the level for the next rate.
    for (const double frame : {kFrame, 1 / 144.0, 0.047, 1 / 3.0}) {
        play.Release(2);
        std::vector<int> pointsAfterWave;
        // Eight seconds of game time, whatever the frame length.
        for (int i = 0; i < 8 / frame; ++i) {
            GetGame().Tick(frame);
            // One slot per wave. The newest is overwritten on every tick, so it ends up with the
            // total reached before the next wave opens another slot.
            pointsAfterWave.resize(play.Level().combo->ConsecutiveCount());
            if (!pointsAfterWave.empty())
                pointsAfterWave.back() = qRound(panel.property("fill").toFloat() * 100);
        }
        // Two pieces a wave.
        EXPECT_THAT(pointsAfterWave, testing::ElementsAre(2 * 10, 20 + 2 * 15, 50 + 2 * 20)) << frame;
        Flow().ReplayLevel();
        play.Settle();
    }
}

TEST_F(Cascade, ACornerDoesNotMatchAndARefusedDropIsFree) {
    Play(". . #0\n. . .\nrrrr bbbb .", {.presets = {"rrrr"}});
    // Column 2 has a box in its top row, and -1 and 3 lie just outside the board. Each refusal
    // leaves the block waiting, so the same one serves the next try.
    for (const int column : {2, -1, 3}) {
        play.Drop(column);
        EXPECT_EQ(Flow().Moves(), 20);
        EXPECT_EQ(Waiting()->Position(), Board().GetSpawnPosition());
        EXPECT_THAT(LitColumns(), testing::IsEmpty());
    }
    play.Drop(1);
    // The dropped red lies above blue and only diagonal to the other red, so nothing clears.
    EXPECT_EQ(play.Board(), ". . #0\n. rrrr .\nrrrr bbbb .\n");
}

TEST_F(Cascade, TheDraggedBlockLeavesTheColumnsWhereItWouldDropIntoNoneAndDropsOnlyFromAboveThem) {
    Play(". . . . . .\n. . . . . .\nrrrr . . . . .", {.presets = {"bbbb", "gggg"}});
    const ViewBoard& board = Board().GetViewBoard();
    const int y = play.PointOf({2, 1}).y();
    Step(0.25);
    Press(play.PointOf({2, 1}));
    Step(0.2);
    // At the window's edge no column is lit, so the block is not drawn over one either.
    for (const auto& [x, column, outwards] : {std::tuple{Window().width() - 1, 5, 1.0f}, {0, 0, -1.0f}}) {
        MoveTo({x, y});
        StepFrame();
        // Multiplying by the direction lets one comparison serve both edges: the block must be
        // more than 0.9 of a cell beyond the outer column.
        EXPECT_GT(outwards * (Waiting()->Position().x - board.GetWorldPosition(column, 0).x), 0.9f) << x;
        EXPECT_THAT(LitColumns(), testing::IsEmpty()) << x;
    }
    // Released with no column lit, so the block returns to its spawn position and no move is
    // spent.
    Release({0, y});
    ASSERT_NE(Waiting(), nullptr);
    EXPECT_EQ(Waiting()->Position(), Board().GetSpawnPosition());
    EXPECT_EQ(Flow().Moves(), 20);

    play.Drop(5);
    EXPECT_EQ(play.Board(), ". . . . . .\n. . . . . .\nrrrr . . . . bbbb\n");
}

TEST_F(Cascade, AReleaseDropsWhereTheDragLitAColumnAndOnlyThere) {
    Play(". . . . . .\n. . . . . .\n. . . . . .", {.presets = {"bbbb", "gggg", "rrrr", "yyyy"}});
    const int y = play.PointOf({2, 1}).y();
    // Pixels between two column centres, which turns the distances in cells into window positions.
    const int columnWidth = play.PointOf({1, 0}).x() - play.PointOf({0, 0}).x();
    struct Case {
        int edgeColumn;
        double cellsPast; // beyond the edge column's centre, outwards
        bool drops;
    };
    // Over the frame, just past it, and far enough out to mean no column.
    for (const auto [edge, past, drops] : {Case{0, 0.6, true},
                                           {0, 0.8, true},
                                           {0, 1.0, false},
                                           {5, 0.6, true},
                                           {5, 0.8, true},
                                           {5, 1.0, false}}) {
        SCOPED_TRACE(testing::Message() << edge << " " << past);
        const int outwards = edge == 0 ? -1 : 1;
        // For column 0 and 0.8, the point lies 0.8 of a column to the left of that column's
        // centre.
        const QPoint point{play.PointOf({edge, 0}).x() + static_cast<int>(outwards * past * columnWidth), y};
        const int moves = Flow().Moves();
        Step(0.25);
        Press(play.PointOf({2, 1}));
        Step(0.2);
        MoveTo(point);
        StepFrame();
        EXPECT_EQ(LitColumns(), drops ? std::vector{edge} : std::vector<int>{});
        // Drawn over the column it lights, or clear of the board when it lights none.
        const float fromEdge =
            outwards * (Waiting()->Position().x - Board().GetViewBoard().GetWorldPosition(edge, 0).x);
        if (drops)
            EXPECT_FLOAT_EQ(fromEdge, 0);
        else
            EXPECT_GT(fromEdge, 0.9f);
        Release(point);
        EXPECT_EQ(Flow().Moves(), drops ? moves - 1 : moves);
        EXPECT_THAT(LitColumns(), IsEmpty());
        play.Settle();
    }
    // A refused release keeps its block: red is turned away past the left edge and becomes the
    // first block dropped into column 5.
    EXPECT_EQ(play.Board(), ". . . . . .\ngggg . . . . yyyy\nbbbb . . . . rrrr\n");
}

TEST_F(Cascade, IceTakesAHitAWaveAndFreesItsBlockWhileABoxHangs) {
    Play(". . . .\n. . . .\n. . . #0\n@2gggg . . .",
         {.objectives = {{ICED_CONTAINER, 1}, {JELLY, 99}}, .presets = std::vector<std::string>(6, "rrrr")});
    // Each round drops two reds into column 1. The first only rests there; the second clears with
    // it and hits the ice once, although two pieces vanish. "@0" is still ice, so the objective
    // stays at 1 until the third round.
    for (const std::string left : {"@1gggg", "@0gggg", "gggg"}) {
        EXPECT_EQ(Flow().GetObjectiveRemain(ICED_CONTAINER), 1);
        play.Drop(1);
        play.Drop(1);
        EXPECT_EQ(play.Board(), ". . . .\n. . . .\n. . . #0\n" + left + " . . .\n");
    }
    EXPECT_TRUE(IsShown("objectiveICED_CONTAINER/complete"));
}

TEST_F(Cascade, ACandyThatFillsItsBlockCountsAtItsIconAndHoldsUpTheNextBlock) {
    Play(". .\n. .\n**rr .", {.objectives = {{JELLY, 99}, {CANDY, 1}}, .presets = {"rrrr"}});
    // Taken before the release, because the board no longer holds the candy by the time its
    // position is checked.
    ISubItem* candy = Board().GetViewBoard().Item(0, 0).Block()->Item({0, 0});
    play.Release(0);
    ASSERT_TRUE(StepUntil([&] { return Board().GetViewBoard().GetAllItems().empty(); }));
    Step(0.5);
    // The board is already empty here, yet the candy has not counted and no new block has been
    // dealt.
    EXPECT_EQ(Flow().GetObjectiveRemain(CANDY), 1);
    EXPECT_EQ(Waiting(), nullptr);

    play.Settle();
    EXPECT_EQ(Flow().GetObjectiveRemain(CANDY), 0);
    EXPECT_LT(Distance(ViewOf(*candy).GetWorldPosition(), play.Level().ui->GetObjectivePosition(CANDY)),
              0.01);
}

TEST_F(Cascade, TheCellPickedIsTheCellDrawnInAnyWindow) {
    // Seven columns and their margin span a narrow window; fourteen cells span the height of a wide one.
    for (const auto& [size, cellPixels] :
         {std::pair{QSize(540, 960), 67.5}, {{360, 800}, 45}, {{1200, 700}, 50}}) {
        // Each size needs a fresh launch, because Play starts the game with the window size set
        // just before it.
        Quit();
        windowSize = size;
        Play(". . . . . . .\n. . . . . . .\n. . . . . . rrrr", {.presets = {"bbbb", "gggg"}});
        const QRectF drawn = Find("board/red_full")->mapRectToScene({0, 0, 1, 1});
        // The tighter side decides. At 540 by 960, eight cells across give 67.5 pixels and
        // fourteen down about 68.6, so the width wins; at 1200 by 700 the height gives 50.
        EXPECT_NEAR(drawn.width(), cellPixels, 0.01);

        // Two pixels either side of the red cell's left edge: the first click stacks on red in
        // column 6, the second goes to column 5.
        for (const double x : {drawn.left() + 2, drawn.left() - 2}) {
            ClickAt(QPointF(x, drawn.center().y()).toPoint());
            play.Settle();
        }
        EXPECT_EQ(play.Board(), ". . . . . . .\n. . . . . . bbbb\n. . . . . gggg rrrr\n");
    }
}

TEST_F(Cascade, TheBlockFollowsTheLatestPointerOnly) {
    hasWindow = false;
    Play(". . . .\n. . . .\n. . . .", {});
    InputController& input = *play.Level().input;
    const auto over = [&](float x) { return ToPoint(play.Level().camera->WorldToStage({x, 0})); };

    input.OnPointerDown(1, over(-1.5f));
    Step(0.15);
    EXPECT_FLOAT_EQ(Waiting()->X(), -1.5f);
    // A press brings the block over but lights nothing; it takes a drag to light a column.
    EXPECT_THAT(LitColumns(), testing::IsEmpty());
    input.OnDrag(1, over(-0.4f));
    input.OnDrag(1, over(0.6f));
    // Pointer 2 has not pressed yet, so neither its drag nor its release may move or drop the
    // block held by pointer 1.
    input.OnDrag(2, over(1.5f));
    input.OnPointerUp(2, over(1.5f));
    EXPECT_FLOAT_EQ(Waiting()->X(), 0.6f);
    EXPECT_THAT(LitColumns(), testing::ElementsAre(2));

    // A new press takes the block over from pointer 1. It also puts out the lit column, yet
    // releasing it without a drag still drops there.
    input.OnPointerDown(2, over(1.5f));
    EXPECT_THAT(LitColumns(), testing::IsEmpty());
    input.OnPointerUp(2, over(1.5f));
    EXPECT_FALSE(Board().GetViewBoard().Item(3, 0).IsEmpty());
}

TEST_F(Cascade, APointerTheSystemTakesAwaySendsTheBlockBackWithoutAMoveIdleOrBusy) {
    hasWindow = false;
    Play(". . . .\n. . . .\n. . . .", {});
    InputController& input = *play.Level().input;
    const auto over = [&](float x) { return ToPoint(play.Level().camera->WorldToStage({x, 0})); };
    const float spawn = Waiting()->X();
    const int moves = Flow().Moves();

    input.OnPointerDown(1, over(-1.5f));
    input.OnDrag(1, over(1.5f));
    // Cancelling a pointer that does not hold the block changes nothing.
    input.OnPointerCancel(2);
    EXPECT_THAT(LitColumns(), testing::ElementsAre(3));
    input.OnPointerCancel(1);
    Step(0.2);
    EXPECT_FLOAT_EQ(Waiting()->X(), spawn);
    EXPECT_THAT(LitColumns(), testing::IsEmpty());
    // The release of a cancelled pointer must not drop the block or cost a move.
    input.OnPointerUp(1, over(1.5f));
    EXPECT_EQ(Flow().Moves(), moves);
    EXPECT_TRUE(Board().GetViewBoard().Item(3, 0).IsEmpty());

    // Lit over a column when something takes the board (a combo word, a candy, a tool), mid-slide or at rest.
    for (const double slid : {0.05, 0.2}) {
        SCOPED_TRACE(slid);
        input.OnPointerDown(1, over(1.5f));
        Step(0.2);
        input.OnDrag(1, over(1.5f));
        // Pressing at the far side starts a slide across the board: 0.05 s catches it on the way,
        // 0.2 s after it has arrived.
        input.OnPointerDown(1, over(-1.5f));
        input.OnDrag(1, over(-1.5f));
        Step(slid);
        // Makes the board busy by hand. It has to be paired with the release below, or the board
        // would stay busy for the next round.
        Board().RequestExecuteAnimTask();
        input.OnPointerCancel(1);
        Step(0.2);
        EXPECT_FLOAT_EQ(Waiting()->X(), spawn);
        EXPECT_THAT(LitColumns(), testing::IsEmpty());

        Board().ReleaseExecuteAnimTask();
        // The board is free again, but the pointer was cancelled and needs a new press before it
        // can do anything.
        input.OnDrag(1, over(-1.5f));
        input.OnPointerUp(1, over(-1.5f));
        EXPECT_FLOAT_EQ(Waiting()->X(), spawn);
        EXPECT_EQ(Flow().Moves(), moves);
    }
}

TEST_F(Cascade, ClearingALevelAtAnyMomentLeavesNothingRunning) {
    Play(kTwoWaves, {.objectives = {{JELLY, 4}}, .presets = {"rryy"}});
    const std::string fresh = play.Board();
    for (const double moment : {0.05, 0.45, 0.7, 1.0, 1.4, 2.0, 2.6}) {
        play.Release(1);
        Step(moment);
        Flow().ReplayLevel();
        // Long enough for anything left over from the interrupted move to show itself on the
        // replayed board.
        Step(4);
        EXPECT_EQ(play.Board(), fresh) << moment;
        EXPECT_EQ(Flow().GetObjectiveRemain(JELLY), 4);
        EXPECT_FALSE(Board().IsBusy());
    }
    EXPECT_EQ(GetServices().user.CurrentLevel(), 2);

    play.Release(1);
    Flow().GoBackToHome();
    // Asking for a block after leaving must not create one.
    play.Level().input->RequestCreateViewItem();
    Step(1);
    EXPECT_EQ(Waiting(), nullptr);
}

TEST(Chance, ShakingTheCameraOrLeavingTheWindowLeavesTheBlocksASeedDeals) {
    // Between drops: what a player may do or see that decides nothing.
    const auto deal = [](const std::function<void(LevelModule&)>& aside) {
        // A new game with the same seed each time, so the only difference between runs is what the
        // callback does.
        GameHarness game;
        game.hasWindow = false;
        game.options.seed = 3;
        game.LaunchAtLevel(30);
        LevelPlayer play(game);
        play.Start();
        std::vector<BlockKeys> blocks;
        for (int drop = 0; drop < 12 && !play.Level().game->IsLevelOver(); ++drop) {
            blocks.push_back(play.Level().input->View()->Keys());
            if (aside)
                aside(play.Level());
            play.Drop(drop % play.Level().board->GetViewBoard().BoardSizeX());
        }
        return blocks;
    };
    const std::vector<BlockKeys> still = deal({});
    // Shows that the level did not end early, so the comparisons below cover twelve blocks.
    EXPECT_EQ(still.size(), 12u);
    const auto shakeTwice = [](LevelModule& level) {
        level.camera->Shake();
        level.camera->Shake();
    };
    EXPECT_EQ(deal(shakeTwice), still) << "shaking the camera";
    // Leaving words the reminders afresh.
    EXPECT_EQ(deal([](LevelModule& level) { level.app.FocusChanged(false); }), still) << "leaving the window";
}

TEST_F(Cascade, EndsOnTheSimulatorsBoardWithEveryPieceInPlace) {
    hasWindow = false;
    LaunchAtLevel(2);
    Random random(5);
    int waves = 0;
    // Levels 2, 9, 16 and so on up to 198, which makes 29.
    for (int number = 2; number < 200; number += 7) {
        GetServices().user.SetCurrentLevel(number);
        play.Start();
        const ViewBoard& board = Board().GetViewBoard();
        BoardSimulator simulator(board.BoardSizeX(), board.BoardSizeY());
        while (!Flow().IsLevelOver()) {
            const int column = random.Range(0, board.BoardSizeX());
            const ObjectiveCounts before = Flow().Objectives();
            simulator.RefreshData(board);
            // The prediction has to come before the drop, which changes both the board and the
            // waiting block.
            const SimulateData expected =
                simulator.SimulateFillBoardAt(column, Waiting()->Keys(), BoardSimulator::EVERY_WAVE);
            play.Drop(column);
            waves += expected.depth;

            ASSERT_EQ(DescribeItems(board), DescribeItems(simulator.Board())) << "level " << number;
            // Counts stop at zero: with 3 left and 5 collected, 0 remain.
            for (const auto& [type, count] : before)
                ASSERT_EQ(Flow().GetObjectiveRemain(type),
                          std::max(count - expected.objectiveArchived.Get(type), 0));
            // Matching contents are not enough: each piece must also have come to rest where its
            // shape belongs, and below, each item in its cell.
            for (ViewItem& item : Board().Scene().Pieces()->Entries()) {
                const auto& piece = static_cast<ViewPiece&>(item);
                ASSERT_EQ(piece.Position(), ViewParentItem::GetCellPosition(piece.Shape()));
            }
            for (IItem* item : board.GetAllItems())
                ASSERT_EQ(ViewOf(*item).Position(), board.GetWorldPosition(item->GridPosition()));
        }
        Flow().GoBackToHome();
    }
    // Guards against passing without having tried any real number of matches.
    EXPECT_GT(waves, 100);
}

} // namespace
} // namespace brivane
