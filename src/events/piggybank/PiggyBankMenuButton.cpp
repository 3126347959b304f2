/*
 * Shows the bank's state on the home menu: the icon and the full mark come from the controller,
 * the caption and progress from the coin counter.
 */
#include "events/piggybank/PiggyBankMenuButton.h"

#include "events/piggybank/PiggyBankController.h"

namespace brivane {

PiggyBankMenuButton::PiggyBankMenuButton(const ViewServices& view, HomeMenu& menu, EventManager& bus,
                                         PiggyBankRequests& piggyBank)
    : MenuButton(view, menu, "PiggyBankMenuButton", {}, {MenuSide::Left, 1}), counter_(view, bus, piggyBank) {
    // The counter drives these two, so they follow each value it announces rather than only calls
    // to UpdateButton.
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
