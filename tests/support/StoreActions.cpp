/*
 * Plays the user's part in purchases and advertisements, and gives tests access to the platform's
 * event log and remote values. The purchase and ad helpers wait up to 2 seconds for something to
 * answer, then answer it by a click or, without a window, by a direct call. They finish with a few
 * more frames in which the game can react.
 */
#include "support/StoreActions.h"

#include "platform/Platform.h"
#include "support/GameHarness.h"

namespace brivane {

namespace {

/// Long enough for a service's answer and the action that follows it.
constexpr double kReaction = 3 * GameHarness::kFrame;

void AnswerPurchase(GameHarness& game, bool buys) {
    LocalBilling& billing = game.GetGame().GetPlatform().billing;
    ASSERT_TRUE(game.StepUntil([&] { return billing.IsAwaitingAnswer(); }, 2)) << "Nothing is being bought.";
    // Kept for comparison only: the purchase counts as answered once the billing holds a different
    // order, or none.
    const Product* order = billing.Order();
    if (game.hasWindow)
        game.Click(buys ? "PurchaseSheet/buy" : "PurchaseSheet/cancel");
    else
        billing.Answer(buys);
    ASSERT_TRUE(game.StepUntil([&] { return billing.Order() != order; }, 2));
    game.Step(kReaction);
}

void CloseAd(GameHarness& game, bool watchesToTheEnd) {
    LocalAdService& ads = game.GetGame().GetPlatform().ads;
    ASSERT_TRUE(game.StepUntil([&] { return game.IsOpen("AdSheet"); }, 2)) << "No advertisement is showing.";
    LocalFullScreenAd& ad = ads.Rewarded().IsOnScreen() ? ads.Rewarded() : ads.Interstitial();
    // When the ad is to be skipped, the condition is true from the start, so the ad is closed with
    // time still left on it.
    ASSERT_TRUE(game.StepUntil([&] { return !watchesToTheEnd || ad.SecondsLeft() == 0; }));
    if (game.hasWindow)
        game.Click("AdSheet/close");
    else
        ad.Close();
    // These frames let the reward or the next screen follow before the test looks at the result.
    game.Step(kReaction);
}

} // namespace

void ConfirmPurchase(GameHarness& game) {
    AnswerPurchase(game, true);
}

void CancelPurchase(GameHarness& game) {
    AnswerPurchase(game, false);
}

void WatchAd(GameHarness& game) {
    CloseAd(game, true);
}

void SkipAd(GameHarness& game) {
    CloseAd(game, false);
}

QStringList LoggedEvents(GameHarness& game) {
    QStringList names;
    for (const EventLog::Entry& entry : game.GetGame().GetPlatform().events.Latest())
        names.append(entry.name);
    return names;
}

void SetRemoteValue(GameHarness& game, const QString& key, const QVariant& value) {
    QVariantMap& values = game.GetGame().GetPlatform().remoteConfig.serverValues;
    // A default-constructed QVariant is invalid and removes the key, whereas a valid value such as
    // 0 or false is stored.
    if (value.isValid())
        values[key] = value;
    else
        values.remove(key);
}

} // namespace brivane
