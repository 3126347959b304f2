/*
 * Shows one racer's lane: InitPlayer sets who sails there, then SetShipPos puts the ship at the
 * step last shown and starts Sail if there is progress to show. A racer last shown at the finish
 * has no ship, only a rank panel if on the podium.
 */
#include "events/race/RaceEventPlayerItem.h"

#include "events/race/RaceEventConfig.h"
#include "framework/save/SavedRecords.h"

namespace brivane {

namespace {

constexpr float kRankPanelOffstageX = 330;

} // namespace

void RaceEventPlayerItem::InitPlayer(const RaceEventBotData* bot) {
    isPlayer_ = bot == nullptr;
    if (bot) {
        avatarId_ = bot->avatarId;
        frameId_ = bot->frameId;
        botName_ = bot->botName;
    }
    emit changed();
}

void RaceEventPlayerItem::SetShipPos(int lastDisplayLevel, int curLevel, int rank) {
    scope_.Clear();
    level_ = curLevel;
    rank_ = rank;
    const bool isOnCourse = lastDisplayLevel < levelsRequired_;
    isSailing_ = isOnCourse && curLevel > lastDisplayLevel;
    emit changed();

    ship_.SetActive(isOnCourse);
    ship_.SetX(CourseX(lastDisplayLevel));
    rankPanel_.SetActive(!isOnCourse && IsOnPodium());
    rankPanel_.SetX(0);
    if (isSailing_)
        scope_.Start(Sail(curLevel - lastDisplayLevel));
}

Routine RaceEventPlayerItem::Sail(int steps) {
    // The time grows with the distance, so three steps take 0.3 seconds.
    co_await ship_.MoveXTo(CourseX(level_), steps * kShipProgressDuration).SetEase(Ease::InOutSine);
    if (level_ < levelsRequired_) {
        Set(isSailing_, false);
        co_return;
    }

    // The finish is at 1, so the ship sails on beyond it. This is not awaited, so the rank panel
    // can slide in meanwhile.
    scope_.Play(ship_.MoveXTo(2, 1).SetEase(Ease::InQuad));
    if (!IsOnPodium())
        co_return;
    co_await Seconds(0.3);
    rankPanel_.SetX(kRankPanelOffstageX);
    rankPanel_.SetActive(true);
    co_await rankPanel_.MoveXTo(0, 0.5);
}

bool RaceEventPlayerItem::IsOnPodium() const {
    return rank_ >= 1 && rank_ <= kPodiumPlaces;
}

} // namespace brivane
