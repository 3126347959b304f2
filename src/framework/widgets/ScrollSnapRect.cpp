/*
 * Tracks a scroll position measured in pages, so 1.5 lies halfway between pages 1 and 2. A drag
 * moves the position directly, and its end picks a page for the glide to settle on. `currentPage_`
 * is the target, which `position_` may still be approaching.
 */
#include "framework/widgets/ScrollSnapRect.h"

#include "engine/Scheduler.h"
#include "framework/bus/EventManager.h"
#include "framework/config/Stage.h"

namespace brivane {

namespace {

constexpr double kFastSwipeThresholdTime = 0.3;
// Compared with distances in the same unit as the page width, as is `kSnapDistance`.
constexpr float kFastSwipeThresholdDistance = 100;
constexpr float kDecelerationRate = 10;
constexpr float kSnapDistance = 0.5;
constexpr float kRubberBand = 0.55f;

} // namespace

// The stage width serves as the page width until the first drag passes in another.
ScrollSnapRect::ScrollSnapRect(const ViewServices& view, EventManager& bus, int pageCount, int startingPage)
    : ViewModel(view), pageCount_(pageCount), pageWidth_(kStageSize.x) {
    SetPage(startingPage);
    bus.AddListener<BuildingFeatureSetPageEvent>(scope_,
                                                 [this](const auto& event) { LerpToPage(event.pageIndex); });
}

void ScrollSnapRect::SetPage(int page) {
    glide_.Stop();
    Set(currentPage_, Clamped(page));
    MoveTo(static_cast<float>(currentPage_));
}

void ScrollSnapRect::LerpToPage(int page) {
    // A running glide reads the target anew on each frame, so changing the page is enough to
    // redirect it.
    Set(currentPage_, Clamped(page));
    if (!glide_.IsRunning())
        glide_ = scope_.Start(Glide());
}

int ScrollSnapRect::GetNearestPage() const {
    // Rounds halves down: 1.5 gives page 1 and 1.6 gives page 2.
    return Clamped(static_cast<int>(std::ceil(position_ - 0.5f)));
}

void ScrollSnapRect::OnBeginDrag(float pageWidth) {
    glide_.Stop();
    pageWidth_ = pageWidth;
    dragStartPosition_ = position_;
    dragStartTime_ = view_.scheduler.RealTime();
}

void ScrollSnapRect::OnDrag(float distance) {
    // Dragging by a positive distance leads to lower pages: from page 2, 200 on a 400 wide page
    // gives 1.5.
    const float wanted = dragStartPosition_ - distance / pageWidth_;
    const float inside = std::clamp(wanted, 0.f, static_cast<float>(Clamped(pageCount_)));
    const float beyond = (wanted - inside) * kRubberBand;
    // The pull past the edge grows ever more slowly and stays under one page. Wanting -1 gives
    // -0.55 after the factor, and lands at about -0.35.
    MoveTo(inside + beyond / (1 + std::abs(beyond)));
}

void ScrollSnapRect::OnEndDrag() {
    const float distance = (position_ - dragStartPosition_) * pageWidth_;
    // A short, quick swipe turns one page even if it covers less than half of it. A drag of a full
    // page width or more goes to the nearest page instead.
    const bool isFastSwipe = view_.scheduler.RealTime() - dragStartTime_ < kFastSwipeThresholdTime &&
                             std::abs(distance) > kFastSwipeThresholdDistance &&
                             std::abs(distance) < pageWidth_;
    LerpToPage(isFastSwipe ? currentPage_ + (distance > 0 ? 1 : -1) : GetNearestPage());
}

Routine ScrollSnapRect::Glide() {
    const auto target = [this] { return static_cast<float>(currentPage_); };
    while (std::abs(target() - position_) * pageWidth_ >= kSnapDistance) {
        co_await NextFrame();
        const auto delta = static_cast<float>(view_.scheduler.DeltaTime());
        // Closes a share of the gap: 20% for a 0.02 second frame. The cap at 1 keeps a long frame
        // from overshooting.
        MoveTo(Lerp(position_, target(), std::min(kDecelerationRate * delta, 1.f)));
    }
    // The shrinking steps only come close, so the last bit is set exactly.
    MoveTo(target());
}

void ScrollSnapRect::MoveTo(float position) {
    // Stores the position first, so listeners to `moved` read the new one, and stays silent when
    // nothing changed.
    if (std::exchange(position_, position) != position)
        emit moved();
}

} // namespace brivane
