#include "framework/ui/UiBridge.h"

#include "engine/EnumName.h"
#include "framework/sound/SoundController.h"
#include "framework/text/RichText.h"
#include "framework/text/StringTable.h"
#include "framework/ui/Landmarks.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

void BeatClock::updateCurrentTime(int milliseconds) {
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

QPointF UiBridge::PositionOf(QQuickItem* item) const {
    return PositionIn(item, {item->width() / 2, item->height() / 2});
}

QPointF UiBridge::PositionIn(QQuickItem* item, QPointF point) const {
    const QPointF onStage = item->mapToItem(stage_, point);
    return {onStage.x() - stage_->width() / 2, stage_->height() / 2 - onStage.y()};
}

void UiBridge::AddLandmark(QQuickItem* item) {
    std::erase(landmarks_, nullptr);
    landmarks_.emplace_back(item);
}

QRectF UiBridge::BoundsOf(const QString& landmark, QQuickItem* view) const {
    const QQuickItem* found = FindLandmark(landmark);
    if (!found || !found->isVisible())
        return {};
    const QQuickItem* marked = found->parentItem();
    return marked->mapRectToItem(view, marked->boundingRect());
}

QQuickItem* UiBridge::FindLandmark(const QString& name) const {
    // When several views mark the same name, the newest that is showing wins.
    QQuickItem* found = nullptr;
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
    std::for_each(ancestors.rbegin(), ancestors.rend(), std::mem_fn(&QQuickItem::ensurePolished));
    return ToVec2(PositionOf(found));
}

} // namespace brivane
