/*
 * Measures the frames of one heavy cascade, first as game logic without a window and then as
 * frames drawn on screen. HeaviestBoard searches for the board by simulation, and TimeFrames plays
 * it repeatedly and times whatever frame function its caller passes. Both benchmarks share that
 * path, so their counters can be compared. The on-screen one also turns the returned times into a
 * frame rate.
 */
#include "app/GameWindow.h"
#include "board/generator/BoardSimulator.h"
#include "engine/Random.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/combo/ComboController.h"
#include "level/flow/GameController.h"
#include "level/input/InputController.h"
#include "support/BoardSketch.h"
#include "support/GameHarness.h"
#include "support/LevelPlayer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace brivane {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 9;
constexpr int kCascades = 5;

/// Of many boards filled to the drop row with four-piece blocks, the one whose cascade clears the most.
std::string HeaviestBoard() {
    // The fixed seed makes every call find the same board, so both benchmarks play the same
    // cascade.
    Random random(1);
    BoardSimulator simulator(kColumns, kRows);
    std::string heaviest;
    int most = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        // The top row stays empty for the drop, which leaves 7 x 8 = 56 cells to fill.
        std::string sketch = ". . . . . . .\n";
        for (int cell = 0; cell < kColumns * (kRows - 1); ++cell) {
            std::string colors = "rvpboyg";
            // The first four steps of a shuffle: each quarter swaps with a position at or after
            // its own, so the four letters taken are all different.
            for (int quarter = 0; quarter < 4; ++quarter)
                std::swap(colors[quarter], colors[random.Range(quarter, 7)]);
            sketch += colors.substr(0, 4) + ((cell + 1) % kColumns == 0 ? '\n' : ' ');
        }
        simulator.RefreshData(VirtualBoard(BoardSketch::Parse(sketch)));
        const SimulateData result =
            simulator.SimulateFillBoardAt(0, BoardSketch::ParseKeys("rbyg"), BoardSimulator::EVERY_WAVE);
        // Only a strictly larger count replaces the best, so the earliest board wins a tie.
        if (const int cleared = result.objectiveArchived.Get(ObjectiveType::JELLY); cleared > most) {
            most = cleared;
            heaviest = sketch;
        }
    }
    return heaviest;
}

/// Plays that cascade over and over, up to the next block, and returns each frame's milliseconds in order of
/// size.
std::vector<double> TimeFrames(benchmark::State& state, GameHarness& game,
                               const std::function<void()>& runFrame) {
    // The filled board holds 56 x 4 = 224 pieces, so the target lies well beyond them and the
    // cleared pieces can be counted as target less remainder.
    constexpr int kTarget = 999;
    LevelPlayer play(game);
    LevelModule& level = play.Level();
    play.UseLevel(HeaviestBoard(), {.objectives = {{ObjectiveType::JELLY, kTarget}}, .presets = {"rbyg"}});

    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        // Clearing, restarting and releasing the block are setup, kept out of the benchmark's own
        // time.
        state.PauseTiming();
        level.game->ClearLevel();
        play.Start();
        play.Release(0);
        state.ResumeTiming();
        for (QElapsedTimer timer; !level.input->View() && !level.game->IsLevelOver();) {
            timer.start();
            runFrame();
            frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }

    std::ranges::sort(frames);
    // Pieces and waves are read after the loop, so they describe the last cascade. The frame count
    // is an average over the cascades, and the times below pool the frames of them all.
    state.counters["pieces"] = kTarget - level.game->GetObjectiveRemain(ObjectiveType::JELLY);
    state.counters["waves"] = level.combo->ConsecutiveCount();
    state.counters["frames"] = static_cast<double>(frames.size()) / kCascades;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    return frames;
}

/// The game's own work in a frame.
void CascadeLogic(benchmark::State& state) {
    GameHarness game;
    game.hasWindow = false;
    game.LaunchAtLevel(2);
    TimeFrames(state, game, [&] { game.GetGame().Tick(GameHarness::kFrame); });
}

/// Whole frames, drawn in the window.
void CascadeOnScreen(benchmark::State& state) {
    GameHarness game;
    game.LaunchAtLevel(2);
    game.Window().show();
    if (!QTest::qWaitForWindowExposed(&game.Window()))
        return state.SkipWithError("The window did not open.");

    // The basic render loop swaps on the GUI thread, the one that waits below, so a plain bool is
    // enough there.
    bool isDrawn = false;
    QObject::connect(&game.Window(), &QQuickWindow::frameSwapped, [&isDrawn] { isDrawn = true; });
    const std::vector<double> frames = TimeFrames(state, game, [&] {
        // Cleared before the update is requested, so that only a swap from here on can end the
        // wait.
        isDrawn = false;
        game.Window().update();
        game.StepFrame();
        while (!isDrawn)
            QCoreApplication::processEvents();
    });

    // The game holds itself to 60, so a quick frame does not make up for a slow one.
    double pacedMilliseconds = 0;
    // With a frame of 16.7 ms, times of 5 and 30 ms count as 16.7 and 30, which gives about 43 fps
    // instead of 57.
    for (const double frame : frames)
        pacedMilliseconds += std::max(frame, 1000 * GameHarness::kFrame);
    state.counters["fps"] = 1000 * static_cast<double>(frames.size()) / pacedMilliseconds;
}

// The iterations must stay equal to kCascades, because TimeFrames divides the frame total by it.
BENCHMARK(CascadeLogic)->Iterations(kCascades)->Unit(benchmark::kMillisecond);
BENCHMARK(CascadeOnScreen)->Iterations(kCascades)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace brivane
