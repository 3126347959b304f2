#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brivane {

class SightAttached;

/// Whether the player can see an item, so that decoration that loops stands still while nobody does. An item
/// is seen while it is visible, lies inside the view of every list that holds it, and no dimmer covers it. A
/// dimmer, `Sight.dims: true`, covers the views beneath its own, and the rest of its own view. An animation
/// with `Sight.pauses: true` pauses while the item it is in is unseen, and goes on from where it was.
///
/// One for each window; QML reaches it through `ui`.
class Sight final : public QObject {
    Q_OBJECT
    QML_ATTACHED(SightAttached)

public:
    void SetStage(QQuickItem* stage) { stage_ = stage; }
    /// After a view has been raised or hidden.
    void Restack() { emit changed(); }
    void AddDimmer(QQuickItem* dimmer);
    void RemoveDimmer(QQuickItem* dimmer);
    bool IsCovered(const QQuickItem* item) const;

    static SightAttached* qmlAttachedProperties(QObject* object);

signals:
    void changed();

private:
    const QQuickItem* ViewOf(const QQuickItem* item) const;
    bool IsAbove(const QQuickItem* view, const QQuickItem* other) const;

    QQuickItem* stage_ = nullptr;
    std::vector<QPointer<QQuickItem>> dimmers_;
};

class SightAttached final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool seen READ IsSeen NOTIFY seenChanged)
    Q_PROPERTY(bool dims READ Dims WRITE SetDims NOTIFY dimsChanged)
    Q_PROPERTY(bool pauses READ Pauses WRITE SetPauses NOTIFY pausesChanged)

public:
    /// On an item, or on anything inside one, such as an animation.
    explicit SightAttached(QObject* object);
    ~SightAttached() override;

    bool IsSeen() const { return isSeen_; }
    bool Dims() const { return dims_; }
    void SetDims(bool dims);
    bool Pauses() const { return pauses_; }
    void SetPauses(bool pauses);

signals:
    void seenChanged();
    void dimsChanged();
    void pausesChanged();

private slots:
    void Update();
    void RunningChanged(bool isRunning);

private:
    /// Finds the item and follows it. The root of a component of its own has no parent yet while its
    /// properties are set, so an animation looks again as it starts.
    void Attach();
    /// Finds the lists that hold the item again, for an item that has moved to another parent or window.
    void Rewire();
    /// Pausing is for a running animation only: Qt refuses it otherwise, and also before the animation has
    /// been built.
    void PauseAnimation();
    bool IsInsideLists() const;

    QObject* object_;
    QPointer<QQuickItem> item_;
    QPointer<Sight> sight_;
    std::vector<QPointer<QQuickItem>> lists_;
    std::vector<QMetaObject::Connection> wires_;
    bool isSeen_ = false;
    bool dims_ = false;
    bool pauses_ = false;
    bool isAnimationRunning_ = false;
};

} // namespace brivane
