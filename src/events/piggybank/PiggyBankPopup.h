/*
 * Offers the bank for sale and shows how full it is. The scene's properties are read straight from
 * the controller, so UpdateUI has to follow any change there, and its one signal makes them all be
 * read again.
 */
#pragma once

#include "framework/ui/ZLBasePopUp.h"
#include "store/purchases/LocalizePriceText.h"

namespace brivane {

class PiggyBankController;
struct HomeRequests;

class PiggyBankPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString image READ Image NOTIFY changed)
    Q_PROPERTY(float fill READ Fill NOTIFY changed)
    Q_PROPERTY(QString numberOfCoin READ NumberOfCoin NOTIFY changed)
    Q_PROPERTY(bool full READ IsFull NOTIFY changed)
    Q_PROPERTY(QObject* price READ Price CONSTANT)

public:
    // Only stores the controller, which is still being constructed when it creates this popup.
    PiggyBankPopup(const ViewServices& view, HomeRequests& home, PiggyBankController& controller,
                   const PurchaseController& purchases)
        : ZLBasePopUp(view), home_(home), controller_(controller), priceTxt_(view_, purchases) {}

    void Show() override;
    void UpdateUI();
    /// Sends the player to play while the bank is not full.
    Q_INVOKABLE void Buy();

    QString Image() const;
    float Fill() const;
    QString NumberOfCoin() const;
    bool IsFull() const;
    LocalizePriceText* Price() { return &priceTxt_; }

private:
    HomeRequests& home_;
    PiggyBankController& controller_;
    // Handed out by pointer as a constant property; UpdateUI changes its package and price in
    // place.
    LocalizePriceText priceTxt_;
};

} // namespace brivane
