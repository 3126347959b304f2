#pragma once

#include "engine/Node.h"
#include "engine/TweenedValue.h"

namespace brivane {

/// The word that cheers one wave of matches.
class FxCombo final : public Node {
    Q_OBJECT
    /// From 1 for the first wave; the view has a louder word for each.
    Q_PROPERTY(int count MEMBER count_ NOTIFY shown)
    /// From 0 to 1 over its life.
    Q_PROPERTY(QObject* progress READ Progress CONSTANT)

public:
    static constexpr double kLifeTime = 1;

    /// Returns its whole life.
    Tween ShowFx(int count, Vec2 position);
    TweenedValue* Progress() { return &progress_; }

signals:
    void shown();

private:
    int count_ = 0;
    TweenedValue progress_;
};

} // namespace brivane
