/*
 * Joins a menu button to a piggy coin counter, which it owns; the controller calls UpdateButton
 * after each change to the bank.
 */
#pragma once

#include "framework/ui/MenuButton.h"
#include "framework/widgets/IncreasePiggyCoinTextAnimation.h"

namespace brivane {

class EventManager;
class PiggyBankController;
struct PiggyBankRequests;

/// Where a level's piggy coins fly to and are counted.
class PiggyBankMenuButton final : public MenuButton {
    Q_OBJECT
    Q_PROPERTY(QObject* punch READ Punch CONSTANT)

public:
    PiggyBankMenuButton(const ViewServices& view, HomeMenu& menu, EventManager& bus,
                        PiggyBankRequests& piggyBank);

    void UpdateButton(const PiggyBankController& controller);

    // Belongs to counter_, so the pointer is valid just as long as the button is.
    Node* Punch() { return counter_.Punch(); }

private:
    IncreasePiggyCoinTextAnimation counter_;
};

} // namespace brivane
