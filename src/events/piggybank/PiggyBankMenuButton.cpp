#include "events/piggybank/PiggyBankMenuButton.h"

#include "events/piggybank/PiggyBankController.h"

namespace brivane {

PiggyBankMenuButton::PiggyBankMenuButton(Services& services)
    : MenuButton(services, services.homeMenu, "PiggyBankMenuButton", {}, {MenuSide::Left, 1}),
      counter_(services) {
    connect(&counter_, &ViewModel::changed, this, [this] {
        SetCaption(counter_.Text());
        SetProgress(counter_.Fill());
    });
}

void PiggyBankMenuButton::UpdateButton(const PiggyBankController& controller) {
    SetIcon(controller.PiggyImage());
    SetBadge(controller.IsFull() ? "!" : "");
    counter_.ShowAmount();
}

} // namespace brivane
