#pragma once

#include "engine/Node.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

struct RaceEventBotData;

/// One racer's lane.
class RaceEventPlayerItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool isPlayer MEMBER isPlayer_ NOTIFY changed)
    Q_PROPERTY(int avatarId MEMBER avatarId_ NOTIFY changed)
    Q_PROPERTY(int frameId MEMBER frameId_ NOTIFY changed)
    Q_PROPERTY(QString botName MEMBER botName_ NOTIFY changed)
    Q_PROPERTY(int level MEMBER level_ NOTIFY changed)
    Q_PROPERTY(int rank MEMBER rank_ NOTIFY changed)
    Q_PROPERTY(QString rankSprite READ RankSprite NOTIFY changed)
    Q_PROPERTY(bool sailing MEMBER isSailing_ NOTIFY changed)
    Q_PROPERTY(QObject* ship READ Ship CONSTANT)
    Q_PROPERTY(QObject* rankPanel READ RankPanel CONSTANT)

public:
    static constexpr double kShipProgressDuration = 0.1;

    RaceEventPlayerItem(const ViewServices& view, int levelsRequired)
        : ViewModel(view), levelsRequired_(levelsRequired) {}

    /// Null for the player's own lane.
    void InitPlayer(const RaceEventBotData* bot);
    /// Sails from the step last shown. `rank` is the finishing rank, 0 while racing.
    void SetShipPos(int lastDisplayLevel, int curLevel, int rank);
    /// Empty for no badge.
    void SetRankSprite(const QString& sprite) { Set(rankSprite_, sprite); }

    const QString& RankSprite() const { return rankSprite_; }
    /// Its x runs from 0 at the start line to 1 at the finish.
    Node* Ship() { return &ship_; }
    Node* RankPanel() { return &rankPanel_; }

private:
    Routine Sail(int steps);
    bool IsOnPodium() const;
    float CourseX(int level) const { return static_cast<float>(level) / levelsRequired_; }

    int levelsRequired_;
    bool isPlayer_ = false;
    int avatarId_ = 0;
    int frameId_ = 0;
    QString botName_;
    int level_ = 0;
    int rank_ = 0;
    QString rankSprite_;
    bool isSailing_ = false;
    Node ship_;
    Node rankPanel_;
};

} // namespace brivane
