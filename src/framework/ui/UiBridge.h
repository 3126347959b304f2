#pragma once

#include "engine/Scope.h"
#include "engine/Vec2.h"
#include "framework/profile/ProfileLooks.h"
#include "framework/ui/Sight.h"

#include <QAbstractAnimation>

#include <QPointer>
#include <QQuickItem>

namespace brivane {

class Landmarks;
class SoundController;
class StringTable;

/// Counts the beats of slow decoration, and the frames, on QML's own animation clock.
class BeatClock final : public QAbstractAnimation {
    Q_OBJECT

public:
    static constexpr int kPerSecond = 12;
    /// On the beat, so that a shake draws no frame that the beat does not draw anyway.
    static constexpr int kShakeStepsPerSecond = kPerSecond;

    int duration() const override { return -1; }

signals:
    void beat(qreal seconds);
    void shakeTime(qreal seconds);
    void frame(qreal seconds);

protected:
    void updateCurrentTime(int milliseconds) override;

private:
    qint64 beats_ = 0;
    int shakeSteps_ = 0;
    int milliseconds_ = 0;
};

/// What every QML file can reach as `ui`.
class UiBridge final : public QObject {
    Q_OBJECT
    /// Device pixels to a stage unit, so that pictures and titles are drawn sharp.
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY pixelScaleChanged)
    Q_PROPERTY(QObject* profile READ Profile CONSTANT)

public:
    UiBridge(Scheduler& scheduler, Landmarks& landmarks, SoundController& sound, const StringTable& strings,
             UserController& user, Random& decorationRandom);

    void SetStage(QQuickItem* stage) {
        stage_ = stage;
        sight_.SetStage(stage);
    }
    Sight& GetSight() { return sight_; }
    qreal PixelScale() const { return pixelScale_; }
    void SetPixelScale(qreal scale);
    QObject* Profile() { return &profile_; }

    /// The named clip, or the usual click when the name is empty.
    Q_INVOKABLE void PlayClickSound(const QString& customSound = {});
    Q_INVOKABLE QString Localize(const QString& key) const;
    Q_INVOKABLE QString StyledText(const QString& text, int spriteSize) const;

    /// The stage position of an item's centre, or of a point in it, to pass to an action.
    Q_INVOKABLE QPointF PositionOf(QQuickItem* item) const;
    Q_INVOKABLE QPointF PositionIn(QQuickItem* item, QPointF point) const;
    Q_INVOKABLE void AddLandmark(QQuickItem* item);
    /// The rectangle of the item that a landmark marks, as seen from `view`. Empty while it is not showing.
    Q_INVOKABLE QRectF BoundsOf(const QString& landmark, QQuickItem* view) const;
    /// Where in `frame` to centre something of `size` that should hide no text of `views`, as a vertical
    /// offset from the middle: the first of `spots` that covers none, else the first clear one from the top
    /// down, and failing all, the one over the least. Text counts as far as it can be seen: not a list's rows
    /// scrolled out of it. Chosen here, since in QML the choice took a few milliseconds on a page full of
    /// rows.
    Q_INVOKABLE qreal ClearestSpot(const QVariantList& views, QQuickItem* frame, QSizeF size,
                                   const QVariantList& spots) const;

signals:
    void pixelScaleChanged();
    /// Slow decoration moves on together, a few times a second, so that the window is redrawn only then.
    void beat(qreal seconds);
    /// The time that quick decoration, a shake, follows, in steps: quick enough to read as motion, few enough
    /// to cost a handful of frames, and shared, so that shakes of the same rhythm go in step.
    void shakeTime(qreal seconds);
    /// For slow decoration where the window is drawn every frame anyway, as in a level.
    void frame(qreal seconds);

private:
    QQuickItem* FindLandmark(const QString& name) const;
    std::optional<Vec2> Locate(const QString& name) const;

    SoundController& sound_;
    const StringTable& strings_;
    ProfileLooks profile_;
    QQuickItem* stage_ = nullptr;
    qreal pixelScale_ = 1;
    std::vector<QPointer<QQuickItem>> landmarks_;
    Sight sight_;
    BeatClock beats_;
    Scope scope_;
};

} // namespace brivane
