/*
 * Keeps one page value from which the start, matching and result flags are computed, so no two of
 * them can be true at once. The scene reads those flags, the texts and the reward through
 * properties that share a single changed signal, and answers through the three invokable handlers.
 * The number widgets and the avatar list are members handed out by pointer, so the scene binds to
 * them once. The controller and the random source are held by reference and must outlive the
 * popup.
 */
#pragma once

#include "events/island/IslandAvatar.h"
#include "events/scheduler/EventPopup.h"
#include "framework/ui/ObjectList.h"
#include "framework/widgets/FXNumber.h"

namespace brivane {

class Random;
class TreasureIslandEventController;

/// The start panel, the matching of players, the map and the result of treasure island.
class TreasureIslandEventPopup final : public EventPopup {
    Q_OBJECT
    Q_PROPERTY(bool showsStart READ ShowsStart NOTIFY changed)
    Q_PROPERTY(bool showsMatching READ ShowsMatching NOTIFY changed)
    Q_PROPERTY(bool showsResult READ ShowsResult NOTIFY changed)
    Q_PROPERTY(bool isMatched MEMBER isMatched_ NOTIFY changed)
    Q_PROPERTY(bool hasWon MEMBER hasWon_ NOTIFY changed)
    Q_PROPERTY(QString levelText MEMBER levelText_ NOTIFY changed)
    Q_PROPERTY(QString playersWonText MEMBER playersWonText_ NOTIFY changed)
    Q_PROPERTY(int playerReward MEMBER playerReward_ NOTIFY changed)
    Q_PROPERTY(int rewardCoin READ RewardCoin CONSTANT)
    Q_PROPERTY(QVariantList mapPoints READ MapPoints CONSTANT)
    Q_PROPERTY(QObject* playersFound READ PlayersFound CONSTANT)
    Q_PROPERTY(QObject* playersLeft READ PlayersLeft CONSTANT)
    Q_PROPERTY(QObject* avatars READ Avatars CONSTANT)

public:
    /// `decorationRandom` scatters the avatars.
    TreasureIslandEventPopup(const ViewServices& view, const WallClock& clock, Random& decorationRandom,
                             TreasureIslandEventController& island);

    void Show() override;
    void ShowStartNewMatch();
    void SetPlayersLeftText(int count);

    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnContinueMatching();
    Q_INVOKABLE void OnContinueEndMatch() { Hide(); }

    // Computed from page_ on each read, so a new page reaches the scene only once changed is
    // emitted.
    bool ShowsStart() const { return page_ == Page::Start; }
    bool ShowsMatching() const { return page_ == Page::Matching; }
    bool ShowsResult() const { return page_ == Page::Result; }
    int RewardCoin() const;
    /// From the scene's centre, y up, like the avatars' positions.
    QVariantList MapPoints() const;
    FXNumber* PlayersFound() { return &textPlayersFound_; }
    FXNumber* PlayersLeft() { return &textPlayersLeft_; }
    ObjectList<IslandAvatar>* Avatars() { return &playerAvatars_; }

private:
    // Map has no flag of its own: the scene sees it as all three Shows properties being false.
    enum class Page { Start, Matching, Map, Result };

    void CreateAvatars();
    void UpdateEventPanelUI();
    void UpdateEventProgress();
    void PlayHop(int fromStage, bool isPlayerOut);
    void ShowEndMatchScreen();

    Random& decorationRandom_;
    TreasureIslandEventController& island_;
    /// The player first.
    ObjectList<IslandAvatar> playerAvatars_;
    FXNumber textPlayersFound_;
    FXNumber textPlayersLeft_;
    Page page_ = Page::Start;
    // Exposed with MEMBER, so an assignment made here in C++ does not notify by itself; changed
    // has to be emitted afterwards.
    bool isMatched_ = false;
    bool hasWon_ = false;
    QString levelText_;
    QString playersWonText_;
    int playerReward_ = 0;
    int playersLeftDisplayed_ = 0;
};

} // namespace brivane
