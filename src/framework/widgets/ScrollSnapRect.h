#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class EventManager;

/// A row of pages that snaps to the nearest after a drag, and turns one on a quick swipe.
class ScrollSnapRect : public ViewModel {
    Q_OBJECT
    /// The page in view, with a fraction while it lies between two.
    Q_PROPERTY(float position READ Position NOTIFY moved)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY changed)
    Q_PROPERTY(bool swipeEnabled READ IsSwipeEnabled NOTIFY changed)

public:
    /// `bus` carries the requests to turn to a page.
    ScrollSnapRect(const ViewServices& view, EventManager& bus, int pageCount, int startingPage = 0);

    /// Jumps there. Page numbers are clamped.
    void SetPage(int page);
    Q_INVOKABLE virtual void LerpToPage(int page);
    Q_INVOKABLE void NextScreen() { LerpToPage(currentPage_ + 1); }
    Q_INVOKABLE void PreviousScreen() { LerpToPage(currentPage_ - 1); }
    int GetNearestPage() const;
    void UnlockMorePage(int pageCount) { pageCount_ = pageCount; }
    void SetSwipeEnabled(bool enabled) { Set(isSwipeEnabled_, enabled); }

    Q_INVOKABLE void OnBeginDrag(float pageWidth);
    Q_INVOKABLE void OnDrag(float distance);
    Q_INVOKABLE void OnEndDrag();

    float Position() const { return position_; }
    int CurrentPage() const { return currentPage_; }
    bool IsSwipeEnabled() const { return isSwipeEnabled_; }

signals:
    void moved();

private:
    Routine Glide();
    void MoveTo(float position);
    int Clamped(int page) const { return std::clamp(page, 0, std::max(pageCount_ - 1, 0)); }

    int pageCount_;
    int currentPage_ = 0;
    float position_ = 0;
    float pageWidth_;
    bool isSwipeEnabled_ = true;
    float dragStartPosition_ = 0;
    double dragStartTime_ = 0;
    TaskHandle glide_;
};

} // namespace brivane
