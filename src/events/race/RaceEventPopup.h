/*
 * Exposes the race to the view through Qt properties and keeps the objects behind them. The lanes,
 * slide and podium properties hand out constant pointers to members, so a change inside them
 * reaches the view through those objects, while showsStart and canContinue announce theirs through
 * changed.
 */
#pragma once

#include "engine/TweenedValue.h"
#include "events/race/RaceEventPlayerItem.h"
#include "events/scheduler/EventPopup.h"
#include "framework/ui/ObjectList.h"

namespace brivane {

class Bootstrap;
class RaceEventController;
class RewardPopups;

/// The start panel, the five lanes and the podium of the race.
class RaceEventPopup final : public EventPopup {
    Q_OBJECT
    Q_PROPERTY(bool showsStart READ ShowsStart NOTIFY changed)
    Q_PROPERTY(bool canContinue MEMBER canContinue_ NOTIFY changed)
    Q_PROPERTY(int levelsRequired READ LevelsRequired CONSTANT)
    Q_PROPERTY(QObject* lanes READ Lanes CONSTANT)
    Q_PROPERTY(QObject* slide READ Slide CONSTANT)
    Q_PROPERTY(QObject* podium READ Podium CONSTANT)

public:
    RaceEventPopup(const ViewServices& view, const WallClock& clock, const Bootstrap& bootstrap,
                   RewardPopups& rewards, RaceEventController& race);

    // Hides the base overload that takes a close callback, so a caller that has one goes through
    // ShowThen.
    void Show() override;
    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnContinueEndMatch() { Hide(); }

    bool ShowsStart() const { return showsStart_; }
    int LevelsRequired() const;
    ObjectList<RaceEventPlayerItem>* Lanes() { return &playerItems_; }
    /// From 0, the lanes in view, to 1, the winners' beach.
    TweenedValue* Slide() { return &slide_; }
    // The popup owns the node, so the pointer must not outlive it.
    Node* Podium() { return &panelResult_; }

private:
    void UpdateEventProgress();
    Routine ShowEndMatchScreen(double delay);

    const Bootstrap& bootstrap_;
    RewardPopups& rewards_;
    RaceEventController& race_;
    ObjectList<RaceEventPlayerItem> playerItems_;
    TweenedValue slide_;
    Node panelResult_;
    bool showsStart_ = true;
    // Bound with MEMBER, so C++ code that writes it must emit changed for the view to follow.
    bool canContinue_ = false;
};

} // namespace brivane
