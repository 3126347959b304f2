/*
 * Keeps the state of an island match as saved counts: the current stage, the stage last shown and
 * the players left. StartEvent sets them, a win raises the stage and a loss drops it to 0, each
 * thinning the crowd. The popup later plays the step from the last shown stage, then calls
 * EndCurrentMatch if the match is decided. A loss can be undone by a continue, from copies held in
 * memory.
 */
#include "events/island/TreasureIslandEventController.h"

#include "engine/Random.h"
#include "framework/resources/GameResourceManager.h"

namespace brivane {

namespace {

constexpr SaveKey kCurrentLevel = SaveKey::TREASURE_ISLAND_EVENT_CURRENT_LEVEL;
constexpr SaveKey kPlayersLeft = SaveKey::TREASURE_ISLAND_EVENT_PLAYERS_LEFT;

} // namespace

TreasureIslandEventController::TreasureIslandEventController(const Uses& uses, Random& random,
                                                             Random& decorationRandom,
                                                             GameResourceManager& resources,
                                                             const TreasureIslandEventConfig& config,
                                                             StartEventPopup& startPopup)
    : EventController(uses, config, startPopup, {"TreasureIslandEventButton", "art/island/emblem", 3}),
      random_(random),
      resources_(resources),
      config_(config),
      popup_(uses.view, uses.progress.clock, decorationRandom, *this) {}

void TreasureIslandEventController::Start() {
    EventController::Start();
    popup_.SetPlayersLeftText(PlayersLeft());
}

bool TreasureIslandEventController::StartEvent() {
    if (!CheckStillActive())
        return false;
    SaveCount(kCurrentLevel, 1);
    SaveCount(kPlayersLeft, kIslandPlayers);
    MarkProgressShown();
    SetEventStarted(true);
    popup_.ShowStartNewMatch();
    popup_.SetPlayersLeftText(PlayersLeft());
    return true;
}

void TreasureIslandEventController::OnPlayerWinLevel() {
    if (!IsPlaying())
        return;
    // The map only ever shows the latest hop.
    MarkProgressShown();
    // Runs before the stage is raised, because it tests CurrentLevel for the last stage.
    EliminatePlayers();
    SaveCount(kCurrentLevel, CurrentLevel() + 1);
}

void TreasureIslandEventController::OnPlayerLoseLevel() {
    // A match already decided keeps nothing to give back, or a continue would revive an older loss.
    savedLevel_ = 0;
    savedPlayers_ = 0;
    if (!IsPlaying())
        return;
    savedPlayers_ = PlayersLeft();
    savedLevel_ = CurrentLevel();
    EliminatePlayers();
    SaveCount(kCurrentLevel, 0);
}

void TreasureIslandEventController::OnPlayerContinueLevel() {
    // IsPlaying would not do here: a loss has set the stage to 0, which counts as an ended match.
    if (!IsEventActive() || !IsEventStarted() || savedLevel_ == 0)
        return;
    SaveCount(kCurrentLevel, std::exchange(savedLevel_, 0));
    SaveCount(kPlayersLeft, std::exchange(savedPlayers_, 0));
}

void TreasureIslandEventController::EliminatePlayers() {
    Random& random = random_;
    const bool isFinal = CurrentLevel() == kIslandStages;
    // Six stages take 10 to 16 players each, leaving between 4 and 40 of 100, so the seventh sets
    // the count directly.
    SaveCount(kPlayersLeft, isFinal ? random.Range(6, 9) : PlayersLeft() - random.Range(10, 16));
}

void TreasureIslandEventController::CheckUpdateEventAfterGame() {
    if (IsEventActive() && IsEventStarted() && HasUnseenProgress())
        QueueEventPopup();
}

void TreasureIslandEventController::ShowStartEventPopup(std::function<void()> onClose) {
    // Without a match, the popup opens on its start panel.
    popup_.ShowThen(std::move(onClose));
}

void TreasureIslandEventController::EndCurrentMatch() {
    SetEventStarted(false);
    // With a prize of 1000 and 7 players left, the share is 142 coins; the remainder is dropped.
    if (IsMatchWon())
        resources_.SetResourceQuantity(PrizeShare(), ResourceType::COIN);
}

} // namespace brivane
