/*
 * A coin label that can be clicked to open the shop.
 */
#pragma once

#include "framework/requests/ShopRequests.h"
#include "framework/widgets/IncreaseCoinTextAnimation.h"

namespace brivane {

class PlayerCoinBar final : public IncreaseCoinTextAnimation {
    Q_OBJECT

public:
    PlayerCoinBar(const ViewServices& view, EventManager& bus, GameResourceManager& resources,
                  ShopRequests& shop)
        : IncreaseCoinTextAnimation(view, bus, resources), shop_(shop) {}

    // Invokable so that QML can call it on a click.
    Q_INVOKABLE void OnClickButton() { shop_.ShowShop(); }

private:
    // Held by reference, so the shop must outlive this bar.
    ShopRequests& shop_;
};

} // namespace brivane
