/*
 * Carries out the test panel's buttons. Level moves and the win are only signalled, for the level
 * to act on, while hearts, items and piggy coins go straight to the services passed in. The panel
 * finds each method by the string in `Actions`, so renaming a method means changing its string
 * too.
 */
#include "level/cheat/Cheat.h"

#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"

namespace brivane {

void Cheat::NextLevel() {
    StepLevel(1);
}

void Cheat::PreviousLevel() {
    StepLevel(-1);
}

void Cheat::WinLevel() {
    WinNow();
}

void Cheat::Heart() {
    resources_.SetResourceQuantity(kHearts, ResourceType::HEART);
}

void Cheat::PiggyBank() {
    piggyBank_.AddCoinToPiggyBank(kPiggyCoins);
}

void Cheat::HackBoosters() {
    using enum ResourceType;
    for (const ResourceType type : {TOOL_ITEM1, TOOL_ITEM2, TOOL_ITEM3, TOOL_ITEM4, START_BOOSTER1,
                                    START_BOOSTER2, START_BOOSTER3, START_BOOSTER4})
        resources_.SetResourceQuantity(kItems, type);
}

QVariantList Cheat::Actions() {
    const auto button = [](const char* action, const QString& label) {
        return QVariantMap{{"action", action}, {"label", label}};
    };
    // The amounts shown come from the same constants that the handlers use.
    return {button("PreviousLevel", "Level -1"),
            button("NextLevel", "Level +1"),
            button("WinLevel", "Win"),
            button("Heart", QString("Heart +%1").arg(kHearts)),
            button("PiggyBank", QString("Piggy +%1").arg(kPiggyCoins)),
            button("HackBoosters", QString("Items +%1").arg(kItems))};
}

} // namespace brivane
