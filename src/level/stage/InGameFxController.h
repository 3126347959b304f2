#pragma once

#include "board/ItemKey.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "engine/Vec2.h"
#include "level/stage/Burst.h"

#include <QObject>

namespace brivane {

class Scope;

/// The particles over the board. They run on game time, so a pause freezes them with everything else.
class InGameFxController final : public QObject {
    Q_OBJECT

public:
    struct Particle {
        /// An index into `Arts`.
        int art = 0;
        Vec2 position;
        Vec2 velocity;
        float gravity = 0;
        float rotation = 0;
        float spin = 0;
        float fullSize = 0;
        float age = 0;
        float lifeTime = 0;

        /// It pops up, and later shrinks to nothing.
        float Size() const;
    };

    InGameFxController(Random& decorationRandom, Scope& scope);

    void PlayFxItemExplosion(Vec2 position, ItemKey color);
    void PlayFxOneShot(const Burst& burst, Vec2 position);
    /// Confetti and stars, for a celebration.
    void PlayFirework(Vec2 position);
    void Clear();

    const std::vector<Particle>& Particles() const { return particles_; }
    const std::vector<QString>& Arts() const { return arts_; }

signals:
    void advanced();

private:
    int IndexOf(const QString& art);
    void Advance(float seconds);

    Scope& scope_;
    Random& random_;
    std::vector<QString> arts_;
    std::vector<Particle> particles_;
    TaskHandle task_;
};

} // namespace brivane
