/*
 * Turns bursts into particles and moves them until they expire. The ready-made effects build a
 * Burst and hand it to PlayFxOneShot, which adds particles and starts a per-frame task if none is
 * running. Advance ages, moves and erases them, stops the task once none are left, and emits a
 * signal on which a view can redraw.
 */
#include "level/stage/InGameFxController.h"

#include "engine/EnumName.h"
#include "engine/Scope.h"

#include <numbers>

namespace brivane {
namespace {

/// Past this many, a spray throws only one particle: nobody could count them, and every burst still shows.
constexpr std::size_t kCrowd = 360;
constexpr float kAirDrag = 2.2f;

QString Tinted(const char* art, ItemKey color) {
    return art + QString::fromStdString(EnumName(color)).toLower();
}

} // namespace

InGameFxController::InGameFxController(Random& decorationRandom, Scope& scope)
    : scope_(scope), random_(decorationRandom) {}

// The smallest of three curves wins: growth from 0.4 to full size at 12% of the life, a plateau at
// 1, and a shrink that starts at about 55% and reaches zero at the end. A zero lifeTime would
// divide by zero.
float InGameFxController::Particle::Size() const {
    const float life = age / lifeTime;
    return fullSize * std::min({0.4f + life * 5, 1.f, (1 - life) * 2.2f});
}

void InGameFxController::PlayFxItemExplosion(Vec2 position, ItemKey color) {
    const QString glint = random_.Range(0, 2) == 0 ? "art/fx/spark" : "art/fx/star";
    PlayFxOneShot({{{.art = Tinted("art/fx/splash_", color), .size = 1.15f, .spin = 120, .seconds = 0.28f},
                    {.art = Tinted("art/fx/drop_", color),
                     .count = 9,
                     .size = 0.27f,
                     .speed = 6,
                     .gravity = 13,
                     .seconds = 0.85f},
                    {.art = glint, .count = 3, .size = 0.3f, .speed = 3.6f, .spin = 300, .seconds = 0.55f}}},
                  position);
}

void InGameFxController::PlayFirework(Vec2 position) {
    Burst burst{{{.art = "art/fx/flash", .size = 3, .seconds = 0.25f},
                 {.art = "art/fx/star",
                  .count = 8,
                  .size = 0.5f,
                  .speed = 8,
                  .gravity = 3,
                  .spin = 300,
                  .seconds = 1}}};
    for (const ItemKey color : JELLY_COLORS)
        burst.sprays.push_back({.art = Tinted("art/fx/confetti_", color),
                                .count = 5,
                                .size = 0.34f,
                                .speed = 9,
                                .gravity = 5,
                                .spin = 600,
                                .seconds = 1.7f});
    PlayFxOneShot(burst, position);
}

void InGameFxController::PlayFxOneShot(const Burst& burst, Vec2 position) {
    for (const Spray& spray : burst.sprays) {
        const int art = IndexOf(spray.art);
        // Checked once per spray, before it adds anything, so the total can pass the limit: at 359
        // particles a spray of 9 still goes out whole and makes 368.
        const int count = particles_.size() < kCrowd ? spray.count : 1;
        const float firstTurn = random_.Value();
        for (int i = 0; i < count; ++i) {
            // Evenly around, give or take, so that no burst comes out lopsided.
            const float angle = (firstTurn + (i + random_.Value()) / count) * 2 * std::numbers::pi_v<float>;
            const Vec2 thrown =
                Vec2(std::cos(angle), std::sin(angle)) * random_.Range(spray.speed / 3, spray.speed);
            // An upward start against the pull: gravity 13 gives 2.6 cells a second.
            const Vec2 toss{0, spray.gravity * 0.2f};
            // One factor scales both size and life, so smaller pieces also vanish sooner. It looks
            // at the spray's own count, so a crowd-reduced spray still varies, while a single
            // flash keeps its exact size.
            const float variety = spray.count > 1 ? random_.Range(0.65f, 1.f) : 1;
            particles_.push_back({.art = art,
                                  .position = position,
                                  .velocity = thrown + toss,
                                  .gravity = spray.gravity,
                                  .rotation = spray.spin > 0 ? random_.Range(0.f, 360.f) : 0,
                                  .spin = random_.Range(-spray.spin, spray.spin),
                                  .fullSize = spray.size * variety,
                                  .lifeTime = spray.seconds * variety});
        }
    }
    if (!task_.IsRunning())
        task_ =
            scope_.EachFrame([this](const Frame& frame) { Advance(static_cast<float>(frame.gameDelta)); });
}

// Keeps the art list, so indices already handed out stay valid. The task, if running, stops itself
// at its next advance.
void InGameFxController::Clear() {
    particles_.clear();
    emit advanced();
}

// Indices must stay stable, as particles and the view's textures refer to arts by them; the list
// therefore only grows at its end.
int InGameFxController::IndexOf(const QString& art) {
    const auto index = std::ranges::find(arts_, art) - arts_.begin();
    if (index == std::ssize(arts_))
        arts_.push_back(art);
    return static_cast<int>(index);
}

void InGameFxController::Advance(float seconds) {
    // A frame without game time changes nothing and asks for no redraw.
    if (seconds <= 0)
        return;
    // Exponential drag slows by the same share over a given time at any frame rate: about 0.96 for
    // 1/60 s, 0.11 for a whole second.
    const float slowing = std::exp(-kAirDrag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2(0, particle.gravity * seconds);
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifeTime; });
    if (particles_.empty())
        task_.Stop();
    // Also sent when the last particle has just gone, so that the view removes its sprite.
    emit advanced();
}

} // namespace brivane
