#pragma once

#include "support/GameHarness.h"

namespace brivane {

/// Uses the game at random, through its window.
class Monkey {
public:
    Monkey(GameHarness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void Act();
    /// Works its way out of wherever it is, by the pointer alone. Returns whether it got to a home page whose
    /// Play button answers.
    bool FindWayHome();

    /// The last few actions and the open screens, for a failure's message.
    std::string Story() const;

private:
    struct Control {
        QString name;
        QPoint point;
    };

    /// What can be pressed, down to the first thing that covers the whole stage.
    std::vector<Control> Controls();
    QPoint AnyPoint();
    QPoint AnyControl();
    void PlayOn();
    bool IsCovered() const;
    bool PressPlay();
    void SetFocus(bool hasFocus);
    void Note(const QString& action);

    GameHarness& game_;
    Random random_;
    QStringList story_;
};

} // namespace brivane
