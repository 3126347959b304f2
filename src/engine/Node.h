#pragma once

#include "engine/Tween.h"
#include "engine/Vec2.h"

#include <QObject>

namespace brivane {

class Random;

struct Shake {
    double seconds = 0.3;
    float strength = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// How far, in degrees, a jolt may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// The pose of something on screen, mirrored by a `NodeItem` in QML. y points up, and rotation is in
/// degrees, counter-clockwise. Its tweens start from wherever it is when they begin, and die with it.
class Node : public QObject {
    Q_OBJECT
    Q_PROPERTY(float x READ X NOTIFY moved)
    Q_PROPERTY(float y READ Y NOTIFY moved)
    Q_PROPERTY(float scaleX READ ScaleX NOTIFY scaled)
    Q_PROPERTY(float scaleY READ ScaleY NOTIFY scaled)
    Q_PROPERTY(float rotation READ Rotation NOTIFY rotated)
    Q_PROPERTY(float opacity READ Opacity NOTIFY faded)
    Q_PROPERTY(float z READ Z NOTIFY restacked)
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    Vec2 Position() const { return position_; }
    float X() const { return position_.x; }
    float Y() const { return position_.y; }
    Vec2 Scale() const { return scale_; }
    float ScaleX() const { return scale_.x; }
    float ScaleY() const { return scale_.y; }
    float Rotation() const { return rotation_; }
    float Opacity() const { return opacity_; }
    /// Stacking order: higher is in front.
    float Z() const { return z_; }
    bool IsActive() const { return active_; }

    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Y()}); }
    void SetY(float y) { SetPosition({X(), y}); }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    void SetRotation(float degrees);
    void SetOpacity(float opacity);
    void SetZ(float z);
    void SetActive(bool active);

    Tween MoveTo(Vec2 position, double seconds);
    Tween MoveXTo(float x, double seconds);
    Tween MoveYTo(float y, double seconds);
    /// Along a Catmull-Rom spline from the current position.
    Tween MoveThrough(std::vector<Vec2> waypoints, double seconds);
    Tween MoveAlongBezier(Vec2 control1, Vec2 control2, Vec2 end, double seconds);
    Tween ScaleTo(Vec2 scale, double seconds);
    Tween ScaleTo(float scale, double seconds) { return ScaleTo({scale, scale}, seconds); }
    Tween RotateTo(float degrees, double seconds);
    Tween FadeTo(float opacity, double seconds);
    /// Springs out by `punch` and swings back to rest. `elasticity` is how far it swings the other way.
    Tween PunchScale(Vec2 punch, double seconds, int vibrato = 10, float elasticity = 1);
    Tween ShakePosition(const Shake& shake, Random& random);

    /// Ends every tween made for this node so far, leaving it where it is.
    void KillTweens() { tweensAlive_ = std::make_shared<char>(); }
    /// For `Tween::SetTarget`, to make another tween die with this node's.
    Lifetime TweenLifetime() const { return tweensAlive_; }

signals:
    void moved();
    void scaled();
    void rotated();
    void faded();
    void restacked();
    void activeChanged();

private:
    template <class Capture, class Apply>
    Tween Animate(double seconds, Capture capture, Apply apply);

    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = 1;
    float z_ = 0;
    bool active_ = true;
    std::shared_ptr<const void> tweensAlive_ = std::make_shared<char>();
};

} // namespace brivane
