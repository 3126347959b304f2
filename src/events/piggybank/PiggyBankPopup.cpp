/*
 * Presents the bank by asking the controller for each value when it is read, keeping no copy of
 * coins or tier.
 */
#include "events/piggybank/PiggyBankPopup.h"

#include "events/piggybank/PiggyBankController.h"
#include "framework/requests/HomeRequests.h"

namespace brivane {

void PiggyBankPopup::Show() {
    // Refreshed before showing, so that the popup does not open with an old price.
    UpdateUI();
    ZLBasePopUp::Show();
}

void PiggyBankPopup::UpdateUI() {
    priceTxt_.SetPackageId(controller_.PiggyPackageId(), controller_.PiggyDefaultPrice());
    emit changed();
}

void PiggyBankPopup::Buy() {
    if (IsFull())
        return controller_.BuyPiggyBank();
    home_.ShowPopupPlay();
    Hide();
}

QString PiggyBankPopup::Image() const {
    return controller_.PiggyImage();
}

float PiggyBankPopup::Fill() const {
    // Can exceed 1 after a downgrade: 1500 coins against a capacity of 1000 give 1.5.
    return static_cast<float>(controller_.PiggyCoin()) / static_cast<float>(controller_.PiggyMaxCoin());
}

QString PiggyBankPopup::NumberOfCoin() const {
    return QString("%1/%2").arg(controller_.PiggyCoin()).arg(controller_.PiggyMaxCoin());
}

bool PiggyBankPopup::IsFull() const {
    return controller_.IsFull();
}

} // namespace brivane
