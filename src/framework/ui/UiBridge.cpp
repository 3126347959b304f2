/*
 * Serves QML with sound, texts, landmark positions, free spots for overlays and a shared
 * decoration clock. Landmarks are items that views add; `FindLandmark` picks one by name, for QML
 * through `BoundsOf` and for C++ through `Locate`. Positions are measured against the stage, so
 * `SetStage` has to come before they are asked for.
 */
#include "framework/ui/UiBridge.h"

#include "engine/EnumName.h"
#include "framework/sound/SoundController.h"
#include "framework/text/RichText.h"
#include "framework/text/StringTable.h"
#include "framework/ui/Landmarks.h"
#include "framework/ui/ViewModel.h"

#include <limits>

namespace brivane {

// Turns the running time into whole steps. At 12 beats a second, 250 ms is beat 3 and 300 ms still
// is, so nothing is emitted between them; a jump from 250 to 500 ms emits one beat of 0.25 s.
// `beat` and `frame` carry the time passed, while `shakeTime` carries the time since the start.
void BeatClock::updateCurrentTime(int milliseconds) {
    // Widened first, because milliseconds times 12 would overflow an int after about two days.
    const qint64 beats = qint64{milliseconds} * kPerSecond / 1000;
    if (const qint64 passed = beats - std::exchange(beats_, beats); passed > 0)
        emit beat(static_cast<qreal>(passed) / kPerSecond);
    if (const int steps = static_cast<int>(qint64{milliseconds} * kShakeStepsPerSecond / 1000);
        std::exchange(shakeSteps_, steps) != steps)
        emit shakeTime(static_cast<qreal>(steps) / kShakeStepsPerSecond);
    if (const int passed = milliseconds - std::exchange(milliseconds_, milliseconds); passed > 0)
        emit frame(passed / 1000.0);
}

UiBridge::UiBridge(Scheduler& scheduler, Landmarks& landmarks, SoundController& sound,
                   const StringTable& strings, UserController& user, Random& decorationRandom)
    : sound_(sound), strings_(strings), profile_(scheduler, user, decorationRandom), scope_(scheduler) {
    scope_.Answer(landmarks.Locate, [this](const QString& name) { return Locate(name); });
    connect(&beats_, &BeatClock::beat, this, &UiBridge::beat);
    connect(&beats_, &BeatClock::shakeTime, this, &UiBridge::shakeTime);
    connect(&beats_, &BeatClock::frame, this, &UiBridge::frame);
    beats_.start();
}

void UiBridge::SetPixelScale(qreal scale) {
    if (std::exchange(pixelScale_, scale) != scale)
        emit pixelScaleChanged();
}

void UiBridge::PlayClickSound(const QString& customSound) {
    // A name that matches no clip gets the default click too, not just an empty one.
    if (const auto clip = EnumFromName<AudioClip>(customSound.toStdString()))
        sound_.PlaySingle(*clip);
    else
        sound_.PlayDefaultButtonSound();
}

QString UiBridge::Localize(const QString& key) const {
    return strings_.Get(key);
}

QString UiBridge::StyledText(const QString& text, int spriteSize) const {
    return ToStyledText(text, spriteSize);
}

namespace {

// Collects the visible part of each text under `item`, in the coordinates of `frame`. `seen` is
// passed by value, so a clip narrows it for this item's children and not for its siblings.
void AddTextRects(QQuickItem* item, QQuickItem* frame, QRectF seen, std::vector<QRectF>& rects) {
    // Children inherit both, so the whole subtree can be skipped.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QRectF bounds = item->mapRectToItem(frame, QRectF(0, 0, item->width(), item->height()));
    // Text is told by its `font` and `text` properties, which covers labels and input fields
    // without naming their types.
    if (item->width() > 0 && item->height() > 0 && item->property("font").isValid() &&
        !item->property("text").toString().isEmpty())
        if (const QRectF shown = bounds & seen; !shown.isEmpty())
            rects.push_back(shown);
    if (item->clip())
        seen &= bounds;
    if (seen.isEmpty())
        return;
    for (QQuickItem* child : item->childItems())
        AddTextRects(child, frame, seen, rects);
}

} // namespace

qreal UiBridge::ClearestSpot(const QVariantList& views, QQuickItem* frame, QSizeF size,
                             const QVariantList& spots) const {
    if (!frame)
        return 0;
    const QSizeF whole = frame->size();
    std::vector<QRectF> rects;
    for (const QVariant& view : views)
        if (auto* item = qobject_cast<QQuickItem*>(view.value<QObject*>()))
            AddTextRects(item, frame, QRectF({}, whole), rects);

    std::vector<qreal> candidates;
    for (const QVariant& spot : spots)
        candidates.push_back(spot.toReal());
    // From the top down after the usual spots, so that a page full of rows still finds its bars.
    constexpr qreal kStep = 20;
    // For a frame 600 high and a size of 200, this tries -200, -180 and so on to 200, which keeps
    // the area inside the frame. A size taller than the frame adds nothing.
    for (qreal offset = (size.height() - whole.height()) / 2; offset <= (whole.height() - size.height()) / 2;
         offset += kStep)
        candidates.push_back(offset);

    qreal best = candidates.empty() ? 0 : candidates.front();
    qreal least = std::numeric_limits<qreal>::infinity();
    for (const qreal candidate : candidates) {
        const QRectF area(
            {(whole.width() - size.width()) / 2, (whole.height() - size.height()) / 2 + candidate}, size);
        qreal covered = 0;
        for (const QRectF& rect : rects) {
            const QRectF common = rect & area;
            // Rectangles that don't meet have an empty intersection and add 0. Where two texts
            // overlap, the shared part counts twice.
            covered += common.width() * common.height();
        }
        // Strictly less, so that of equal candidates the earlier one wins and the usual spots keep
        // their precedence.
        if (covered < least) {
            least = covered;
            best = candidate;
        }
        if (covered == 0)
            break;
    }
    return best;
}

QPointF UiBridge::PositionOf(QQuickItem* item) const {
    return PositionIn(item, {item->width() / 2, item->height() / 2});
}

QPointF UiBridge::PositionIn(QQuickItem* item, QPointF point) const {
    const QPointF onStage = item->mapToItem(stage_, point);
    // Stage positions start at the middle and grow upwards, while item coordinates start at the
    // top left and grow down. On a stage of 800 by 600, the point (500, 100) becomes (100, 200).
    return {onStage.x() - stage_->width() / 2, stage_->height() / 2 - onStage.y()};
}

void UiBridge::AddLandmark(QQuickItem* item) {
    // Pointers to destroyed items have turned null by themselves and are dropped here, so the list
    // doesn't grow as views come and go.
    std::erase(landmarks_, nullptr);
    landmarks_.emplace_back(item);
}

QRectF UiBridge::BoundsOf(const QString& landmark, QQuickItem* view) const {
    const QQuickItem* found = FindLandmark(landmark);
    if (!found || !found->isVisible())
        return {};
    // A landmark is a child of the item it marks, so the parent's rectangle is the one wanted.
    const QQuickItem* marked = found->parentItem();
    return marked->mapRectToItem(view, marked->boundingRect());
}

QQuickItem* UiBridge::FindLandmark(const QString& name) const {
    // When several views mark the same name, the newest that is showing wins.
    QQuickItem* found = nullptr;
    // The list runs from oldest to newest. A hidden item is taken only while nothing else is
    // found, so hidden, showing, hidden gives the second.
    for (QQuickItem* item : landmarks_)
        if (item && item->property("name") == name && (!found || item->isVisible()))
            found = item;
    return found;
}

std::optional<Vec2> UiBridge::Locate(const QString& name) const {
    QQuickItem* found = FindLandmark(name);
    if (!found)
        return std::nullopt;

    // Rows and columns place their children lazily, and an effect may start in the frame its view appears.
    std::vector<QQuickItem*> ancestors;
    for (QQuickItem* item = found->parentItem(); item; item = item->parentItem())
        ancestors.push_back(item);
    // Walked from the outermost ancestor inwards, since an outer layout has to place the inner
    // ones before their children's positions are final.
    std::for_each(ancestors.rbegin(), ancestors.rend(), std::mem_fn(&QQuickItem::ensurePolished));
    return ToVec2(PositionOf(found));
}

} // namespace brivane
