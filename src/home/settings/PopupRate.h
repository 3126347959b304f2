#pragma once

#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

struct Services;
class AppRating;

/// Asks, once, for a rating in the store.
class PopupRate final : public ZLBasePopUp {
    Q_OBJECT

public:
    static constexpr int kLevel = 10;

    PopupRate(Services& services, AppRating& rating) : ZLBasePopUp(services), rating_(rating) {}

    void Show() override;
    Q_INVOKABLE void OnClickYes();

private:
    AppRating& rating_;
};

} // namespace brivane
