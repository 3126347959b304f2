#pragma once

#include "framework/ui/ZLBasePopUp.h"
#include "store/shop/items/ShopItem.h"

namespace brivane {

/// Base of the popups that sell one bundle. The shop hides one when its bundle has been granted.
class OfferPopup : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* offer READ Offer CONSTANT)

public:
    Q_INVOKABLE void OnBuy();

    ShopItem* Offer() { return offer_.get(); }

protected:
    /// `refusal` is logged when the offer is asked for while not for sale.
    OfferPopup(const ViewServices& view, std::unique_ptr<ShopItem> offer, const char* refusal)
        : ZLBasePopUp(view), offer_(std::move(offer)), refusal_(refusal) {}

private:
    std::unique_ptr<ShopItem> offer_;
    const char* refusal_;
};

} // namespace brivane
