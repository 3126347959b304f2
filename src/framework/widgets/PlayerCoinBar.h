#pragma once

#include "framework/requests/ShopRequests.h"
#include "framework/widgets/IncreaseCoinTextAnimation.h"

namespace brivane {

class PlayerCoinBar final : public IncreaseCoinTextAnimation {
    Q_OBJECT

public:
    using IncreaseCoinTextAnimation::IncreaseCoinTextAnimation;

    Q_INVOKABLE void OnClickButton() { services_.shop.ShowShop(); }
};

} // namespace brivane
