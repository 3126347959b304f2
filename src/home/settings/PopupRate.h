#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class AppRating;
class PlayerDataManager;

/// Asks, once, for a rating in the store.
class PopupRate final : public ZLBasePopUp {
    Q_OBJECT

public:
    static constexpr int kLevel = 10;

    PopupRate(const ViewServices& view, PlayerDataManager& saved, AppRating& rating)
        : ZLBasePopUp(view), saved_(saved), rating_(rating) {}

    void Show() override;
    Q_INVOKABLE void OnClickYes();

private:
    PlayerDataManager& saved_;
    AppRating& rating_;
};

} // namespace brivane
