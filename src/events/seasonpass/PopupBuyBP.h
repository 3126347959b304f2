/*
 * Declares the offer popup, from which QML reads the price text and the heart limit and through
 * which it asks to buy. The purchase itself is left to the controller.
 */
#pragma once

#include "framework/ui/ZLBasePopUp.h"
#include "store/purchases/LocalizePriceText.h"

namespace brivane {

class BPController;

/// The offer of the premium pass.
class PopupBuyBP final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* price READ Price CONSTANT)
    Q_PROPERTY(int maxHeart READ MaxHeart CONSTANT)

public:
    // The base is initialised before the members, so view_ is ready when priceTxt_ takes it.
    PopupBuyBP(const ViewServices& view, BPController& controller, const PurchaseController& purchases)
        : ZLBasePopUp(view), controller_(controller), priceTxt_(view_, purchases) {}

    void Show() override;
    Q_INVOKABLE void BuyPremiumPass();

    LocalizePriceText* Price() { return &priceTxt_; }
    int MaxHeart() const;

private:
    BPController& controller_;
    LocalizePriceText priceTxt_;
};

} // namespace brivane
