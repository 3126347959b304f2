/*
 * Shows the tower and moves the climber from the floor last displayed to the current one. Show
 * builds the floor items, refreshes them and then starts the move, in which the climber's height
 * and the tower's scroll are separate tweens. The controller supplies the floors and remembers
 * what has been displayed.
 */
#include "events/tower/WinStreakEventPopup.h"

#include "events/tower/WinStreakEventController.h"

namespace brivane {

namespace {

constexpr double kFlyAnimEachFloorDuration = 0.3;
/// From this floor up, the climber stays in place on screen and the tower moves.
constexpr int kFocusFloor = 2;

// Floors 0 to 2 need no scroll; floor 5 needs 3.
int ScrollFor(int floor) {
    return std::max(floor - kFocusFloor, 0);
}

// Negative distances count as 0, which lets callers pass a plain difference.
double TimeFor(int floors) {
    return kFlyAnimEachFloorDuration * std::max(floors, 0);
}

} // namespace

void WinStreakEventPopup::Show() {
    // Carries on from the items already there, so the first showing builds the whole tower and
    // later ones add nothing.
    for (int floor = floors_.Count() + 1; floor <= tower_.HighestPossibleStreak(); ++floor)
        floors_.Emplace(view_, floorReward_, floorProgress_.save, tower_, floor);
    EventPopup::Show();
    Present(tower_.Config(), tower_.EventEndTime());
    for (WinStreakFloorItem& floor : floors_.Entries())
        floor.UpdateUI();
    ShowPlayerProgress();
}

void WinStreakEventPopup::ShowPlayerProgress() {
    const int from = tower_.LastDisplayStreak();
    const int to = tower_.CurrentStreak();
    Set(bestStreak_, tower_.HighestStreak());
    Set(currentStreak_, to);
    Set(pose_, from == to ? "idle" : from < to ? "move" : "fall");
    // Both values jump to the old floor first, so the tweens start from what the player last saw.
    playerHeight_.Set(from);
    scroll_.Set(ScrollFor(from));
    if (from == to)
        return;

    active_.Play(playerHeight_.To(to, TimeFor(std::abs(to - from))).SetEase(Ease::Linear).OnComplete([this] {
        Set(pose_, "idle");
    }));
    // On the way up the tower waits until the climber reaches floor 2: 0.6 s from the ground, no
    // wait from floor 2 or higher. On a fall from 5 to 0 it scrolls back for 0.9 s, and the
    // climber drops the last two floors alone.
    Tween follow = from < to
                       ? scroll_.To(ScrollFor(to), TimeFor(to - from)).SetDelay(TimeFor(kFocusFloor - from))
                       : scroll_.To(ScrollFor(to), TimeFor(from - std::max(to, kFocusFloor)));
    active_.Play(follow.SetEase(Ease::Linear));
    // Marked at the start of the move, so closing the popup midway does not replay it.
    tower_.MarkProgressShown();
}

} // namespace brivane
