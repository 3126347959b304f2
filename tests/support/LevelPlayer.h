#pragma once

#include "board/Cell.h"
#include "board/ObjectiveCounts.h"

#include <QPoint>

#include <string>
#include <vector>

namespace brivane {

class GameHarness;
struct LevelModule;

/// The rest of a level whose board is a `BoardSketch`.
struct LevelFixture {
    int moves = 20;
    ObjectiveCounts objectives{{ObjectiveType::JELLY, 99}};
    /// The first blocks, as sketch words.
    std::vector<std::string> presets;
};

/// Plays levels in a launched harness: by real drags when it has a window, and by calls when not.
class LevelPlayer {
public:
    explicit LevelPlayer(GameHarness& game) : game_(game) {}

    LevelModule& Level() const;

    /// Every level number loads this from now on.
    void UseLevel(std::string_view sketch, const LevelFixture& fixture = {});
    /// Enters the current level without paying a heart, and waits for the first block.
    void Start();

    /// Lets go of the waiting block over a column, and returns at once.
    void Release(int column);
    /// `Release`, then `Settle`.
    void Drop(int column);
    /// Until the next block waits or the level is over, with the board still.
    void Settle();

    // Shortcuts, which end with the win or the lose screen ready to be clicked.
    void Win();
    void Lose();
    void WinAndGoHome();
    void LoseAndGoHome();

    /// Until a popup has opened and scaled in.
    void WaitFor(const char* popup);
    /// In window pixels.
    QPoint PointOf(Cell cell) const;
    /// As a sketch.
    std::string Board() const;

    /// Whether `Start` first marks every lesson as done.
    bool skipsLessons = true;

private:
    void Invoke(const char* screen, const char* action);

    GameHarness& game_;
};

} // namespace brivane
