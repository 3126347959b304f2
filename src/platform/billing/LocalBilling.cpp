/*
 * Plays the part of a store inside the program. Purchases queue in `orders_`, where the first is
 * the question being asked; an answer is held for a pause, then settles that order and lets the
 * next one come up. A paid order is stored as unconfirmed before it is announced and leaves the
 * list only through a confirmation, so a later start can deliver it again.
 */
#include "platform/billing/LocalBilling.h"

#include "platform/storage/KeyValueStore.h"

namespace brivane {

namespace {

// In the game's own save, so that a grant and its confirmation reach the disk in one transaction.
constexpr auto kUnconfirmedKey = "LocalBilling.Unconfirmed";

// Before and after a question, so that a double click neither answers it nor lands on what lies beneath.
constexpr double kPause = 0.35;

} // namespace

void LocalBilling::Initialize(const std::vector<ProductDefinition>& catalogue) {
    // The catalogue is captured by value, since the caller's vector may be gone by the next frame.
    scope_.NextFrame([this, catalogue] {
        if (failsToInitialize)
            return InitializeFailed("PurchasingUnavailable", "The store cannot be reached.");
        for (const ProductDefinition& entry : catalogue) {
            const std::optional<double> price = ParsePrice(entry.defaultPrice);
            // A price that cannot be parsed still lists the product, at $0.00, but not as
            // available to purchase.
            products_.push_back({.id = entry.id,
                                 .title = entry.title,
                                 .localizedPriceString = '$' + QString::number(price.value_or(0), 'f', 2),
                                 .localizedPrice = price.value_or(0),
                                 .isoCurrencyCode = "USD",
                                 .availableToPurchase = price.has_value()});
        }
        Initialized();
        // The list is a copy, so a handler may confirm its purchase while the loop runs.
        for (const QString& productId : Unconfirmed())
            PurchaseCompleted(productId);
    });
}

const Product* LocalBilling::FindProduct(const QString& productId) const {
    const auto product = std::ranges::find(products_, productId, &Product::id);
    return product == products_.end() ? nullptr : &*product;
}

void LocalBilling::InitiatePurchase(const QString& productId) {
    orders_.append(productId);
    // Only an order that finds the queue empty is presented here; `Settle` brings up the others.
    if (orders_.size() == 1)
        PresentOrder();
}

void LocalBilling::ConfirmPurchase(const QString& productId) {
    QStringList unconfirmed = Unconfirmed();
    // One entry goes at a time, so a product delivered twice needs two confirmations.
    unconfirmed.removeOne(productId);
    store_.SetString(kUnconfirmedKey, unconfirmed.join('\n'));
}

void LocalBilling::RestoreTransactions(std::function<void(bool)> done) {
    scope_.NextFrame([done = std::move(done)] { done(true); });
}

void LocalBilling::Answer(bool buys) {
    if (!IsAwaitingAnswer())
        return;
    // While this runs no answer is awaited, so a second click returns early above.
    pause_ = scope_.After(
        kPause, [this, buys] { Settle(buys); }, Clock::Real);
    OrderChanged();
}

void LocalBilling::Deliver(const QString& productId) {
    // Stored before the signal, so a handler that confirms at once finds the entry to remove.
    store_.SetString(kUnconfirmedKey, (Unconfirmed() << productId).join('\n'));
    PurchaseCompleted(productId);
}

QStringList LocalBilling::Unconfirmed() const {
    return store_.GetString(kUnconfirmedKey).split('\n', Qt::SkipEmptyParts);
}

void LocalBilling::PresentOrder() {
    const auto openQuestion = [this] {
        pause_ = {};
        OrderChanged();
    };
    if (!orders_.isEmpty())
        pause_ = scope_.After(kPause, openQuestion, Clock::Real);
    OrderChanged();
}

void LocalBilling::Settle(bool buys) {
    const QString productId = orders_.takeFirst();
    // The queue moves on before the outcome is announced, so a handler that buys again meets a
    // settled queue.
    PresentOrder();
    if (buys && !failsToCharge)
        Deliver(productId);
    else
        PurchaseFailed(productId, buys ? "PaymentDeclined" : "UserCancelled");
}

} // namespace brivane
