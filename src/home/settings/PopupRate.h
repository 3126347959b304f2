/*
 * A popup with a single action, which passes the request on to AppRating.
 */
#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class AppRating;
class PlayerDataManager;

/// Asks, once, for a rating in the store.
class PopupRate final : public ZLBasePopUp {
    Q_OBJECT

public:
    // UIHomeController opens the popup at exactly this level, while the sequencer queues it on a
    // wider test.
    static constexpr int kLevel = 10;

    PopupRate(const ViewServices& view, PlayerDataManager& playerData, AppRating& rating)
        : ZLBasePopUp(view), playerData_(playerData), rating_(rating) {}

    void Show() override;
    Q_INVOKABLE void OnClickYes();

private:
    PlayerDataManager& playerData_;
    AppRating& rating_;
};

} // namespace brivane
