/*
 * Decides whether an item can be seen and pauses animations while it cannot. `Sight` holds the
 * dimmers of a window and emits `changed` when they or the stacking change. Each `SightAttached`
 * answers that, and any movement, in `Update`, which combines visibility, lists and dimmers into
 * `isSeen_`. From there the result reaches QML as `seen` and the animation as `paused`.
 */
#include "framework/ui/Sight.h"

#include "framework/ui/UiBridge.h"

#include <QQmlContext>
#include <QQmlInfo>
#include <QQuickWindow>

namespace brivane {

namespace {

// Climbs the `QObject` parents to the nearest item, which may be the object itself; null when
// there is none.
QQuickItem* ItemOf(QObject* object) {
    while (object && !qobject_cast<QQuickItem*>(object))
        object = object->parent();
    return qobject_cast<QQuickItem*>(object);
}

// Null when the object has no QML context or its context has no bridge under `ui`; dimmers then
// play no part in what is seen.
Sight* SightOf(QObject* object) {
    const QQmlContext* context = qmlContext(object);
    auto* bridge =
        context ? qobject_cast<UiBridge*>(context->contextProperty("ui").value<QObject*>()) : nullptr;
    return bridge ? &bridge->GetSight() : nullptr;
}

bool IsInside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

} // namespace

void Sight::AddDimmer(QQuickItem* dimmer) {
    // A popup's dimmer goes with its view, and a new one comes with the next.
    std::erase(dimmers_, nullptr);
    dimmers_.emplace_back(dimmer);
    connect(dimmer, &QQuickItem::visibleChanged, this, &Sight::changed);
    // Qt clears the `QPointer` before it emits `destroyed`, so `IsCovered` already skips this
    // dimmer when the listeners ask.
    connect(dimmer, &QObject::destroyed, this, &Sight::changed);
    emit changed();
}

void Sight::RemoveDimmer(QQuickItem* dimmer) {
    std::erase(dimmers_, dimmer);
    disconnect(dimmer, nullptr, this, nullptr);
    emit changed();
}

bool Sight::IsCovered(const QQuickItem* item) const {
    const QQuickItem* view = ViewOf(item);
    return std::ranges::any_of(dimmers_, [&](const QPointer<QQuickItem>& dimmer) {
        // What is drawn over a dimmer is its popup's own.
        const QQuickItem* popup =
            dimmer && dimmer->parentItem() != stage_ ? dimmer->parentItem() : dimmer.data();
        // The popup is the dimmer's parent, or the dimmer itself if it sits directly on the stage.
        // A button inside the popup therefore stays seen, while an item beside the popup in the
        // same view is covered.
        if (!dimmer || !dimmer->isVisible() || IsInside(item, popup))
            return false;
        const QQuickItem* dimmerView = ViewOf(dimmer);
        return dimmerView && view && (dimmerView == view || IsAbove(dimmerView, view));
    });
}

SightAttached* Sight::qmlAttachedProperties(QObject* object) {
    return new SightAttached(object);
}

// The view is the ancestor, or the item itself, that is a direct child of the stage. Null when the
// item is not under the stage or no stage is set.
const QQuickItem* Sight::ViewOf(const QQuickItem* item) const {
    while (item && item->parentItem() != stage_)
        item = item->parentItem();
    return stage_ ? item : nullptr;
}

bool Sight::IsAbove(const QQuickItem* view, const QQuickItem* other) const {
    if (view->z() != other->z())
        return view->z() > other->z();
    // At equal z, Qt Quick draws later siblings over earlier ones.
    const QList<QQuickItem*> views = stage_->childItems();
    return views.indexOf(view) > views.indexOf(other);
}

SightAttached::SightAttached(QObject* object) : QObject(object), object_(object) {
    Attach();
}

void SightAttached::Attach() {
    // Once the item is found, further calls must not connect the signals a second time.
    if (item_)
        return;
    item_ = ItemOf(object_);
    sight_ = SightOf(object_);
    if (!item_)
        return;
    if (sight_)
        connect(sight_, &Sight::changed, this, &SightAttached::Update);
    connect(item_, &QQuickItem::visibleChanged, this, &SightAttached::Update);
    connect(item_, &QQuickItem::windowChanged, this, &SightAttached::Rewire);
    connect(item_, &QQuickItem::parentChanged, this, &SightAttached::Rewire);
    Rewire();
}

SightAttached::~SightAttached() {
    // When the item itself is being destroyed, `item_` is already null, and the `destroyed` signal
    // tells the listeners instead.
    if (dims_ && sight_ && item_)
        sight_->RemoveDimmer(item_);
}

void SightAttached::SetDims(bool dims) {
    if (std::exchange(dims_, dims) == dims)
        return;
    if (sight_ && item_)
        dims ? sight_->AddDimmer(item_) : sight_->RemoveDimmer(item_);
    emit dimsChanged();
}

void SightAttached::SetPauses(bool pauses) {
    if (std::exchange(pauses_, pauses) == pauses)
        return;
    if (pauses) {
        const QMetaObject* type = object_->metaObject();
        // The signal is looked up by name at run time, so any object that has
        // `runningChanged(bool)` will do.
        const int running = type->indexOfSignal("runningChanged(bool)");
        if (running < 0)
            qmlWarning(object_) << "Only an animation can pause while it is unseen.";
        else
            connect(object_, type->method(running), this,
                    metaObject()->method(metaObject()->indexOfSlot("RunningChanged(bool)")));
    }
    PauseAnimation();
    emit pausesChanged();
}

void SightAttached::RunningChanged(bool isRunning) {
    // The item may have had no parent to be found through when the properties were set.
    Attach();
    isAnimationRunning_ = isRunning;
    PauseAnimation();
}

void SightAttached::PauseAnimation() {
    if (pauses_ && isAnimationRunning_)
        object_->setProperty("paused", !isSeen_);
}

void SightAttached::Rewire() {
    // Only the connections made for the old chain of ancestors are dropped; those from `Attach`
    // stay.
    for (const QMetaObject::Connection& wire : wires_)
        disconnect(wire);
    wires_.clear();
    lists_.clear();
    // Whatever lies between the item and a list moves it in and out of the list's view.
    std::vector<QQuickItem*> between{item_};
    for (QQuickItem* ancestor = item_->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        // Matches by class name, which also takes in types derived from it, such as `ListView`.
        if (!ancestor->inherits("QQuickFlickable")) {
            between.push_back(ancestor);
            continue;
        }
        lists_.emplace_back(ancestor);
        // For an item in a delegate, this covers the item, the delegate and the list's content
        // item, whose position changes as the list scrolls.
        for (QQuickItem* moving : between) {
            wires_.push_back(connect(moving, &QQuickItem::xChanged, this, &SightAttached::Update));
            wires_.push_back(connect(moving, &QQuickItem::yChanged, this, &SightAttached::Update));
        }
        wires_.push_back(connect(ancestor, &QQuickItem::widthChanged, this, &SightAttached::Update));
        wires_.push_back(connect(ancestor, &QQuickItem::heightChanged, this, &SightAttached::Update));
        // For an outer list, the inner list is what moves next, so the collection starts again
        // from it.
        between = {ancestor};
    }
    Update();
}

void SightAttached::Update() {
    // An item without a window counts as unseen. The lists are checked before the dimmers, which
    // need a walk through the views.
    const bool isSeen = item_ && item_->window() && item_->isVisible() && IsInsideLists() &&
                        !(sight_ && sight_->IsCovered(item_));
    const bool changed = std::exchange(isSeen_, isSeen) != isSeen;
    // Runs even when nothing changed, and after `isSeen_` is stored, because it reads that value.
    PauseAnimation();
    if (changed)
        emit seenChanged();
}

bool SightAttached::IsInsideLists() const {
    // Partly inside is enough: in a list 400 high, an item 100 high at -50 has its bottom at 50
    // and counts, while at -100 its bottom is at 0 and it does not. With no lists the answer is
    // true, and a destroyed list is passed over.
    return std::ranges::all_of(lists_, [this](const QPointer<QQuickItem>& list) {
        if (!list)
            return true;
        const QRectF place = item_->mapRectToItem(list, QRectF(0, 0, item_->width(), item_->height()));
        return place.right() > 0 && place.left() < list->width() && place.bottom() > 0 &&
               place.top() < list->height();
    });
}

} // namespace brivane
