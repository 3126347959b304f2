#pragma once

#include "level/end/LevelPopup.h"

namespace brivane {

class WinStreakController;

/// Shows the win streak that giving up would lose.
class PopupWarningWinStreak final : public LevelPopup {
    Q_OBJECT
    Q_PROPERTY(int streak MEMBER streak_ NOTIFY changed)
    /// The highest milestone that the streak has reached, or 0.
    Q_PROPERTY(int milestone READ Milestone NOTIFY changed)
    Q_PROPERTY(QVariantList milestones READ Milestones CONSTANT)
    Q_PROPERTY(int maxStreak READ MaxStreak CONSTANT)
    Q_PROPERTY(QString thumbnail READ Thumbnail NOTIFY changed)

public:
    PopupWarningWinStreak(const ViewServices& view, EndingLevel& level, WinStreakController& winStreak)
        : LevelPopup(view, level), winStreak_(winStreak) {}

    /// Either action may be empty.
    void Warn(std::function<void()> actionGiveUp, std::function<void()> actionClose);

    Q_INVOKABLE void OnClickNo() { HideThen(actionClose_); }
    Q_INVOKABLE void OnClickGiveUp() { HideThen(actionGiveUp_); }

    int Milestone() const;
    static QVariantList Milestones();
    static int MaxStreak();
    QString Thumbnail() const;

private:
    void HideThen(std::function<void()> action);

    WinStreakController& winStreak_;
    int streak_ = 0;
    std::function<void()> actionGiveUp_;
    std::function<void()> actionClose_;
};

} // namespace brivane
