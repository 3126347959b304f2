/*
 * Registers products, starts billing, begins purchases and hands out what was bought. Products
 * gather in catalogue_, which InitializePurchasing() passes to billing, so they must be registered
 * first; purchases are refused until OnInitialized() has run. A buyer's grant waits in
 * pendingGrants_ until the completion signal leads to Fulfil(), which falls back on the grant
 * given at registration.
 */
#include "store/purchases/PurchaseController.h"

#include "framework/config/ConfigNode.h"
#include "store/ApplicationId.h"
#include "store/StoreLog.h"
#include "store/analytics/AnalyticsController.h"
#include "store/analytics/AttributionTracking.h"

namespace brivane {

namespace {

// With an application id of a.b, the product a.b.coins.small becomes coins_small.
QString ShortId(QString productId) {
    return productId.remove(QString(kApplicationId) + '.').replace('.', '_');
}

} // namespace

PurchaseController::PurchaseController(Scheduler& scheduler, IBilling& billing,
                                       AnalyticsController& analytics, AttributionTracking& attribution)
    : billing_(billing), analytics_(analytics), attribution_(attribution), scope_(scheduler) {
    scope_.Listen(billing.Initialized, [this] { OnInitialized(); });
    scope_.Listen(billing.InitializeFailed, [](const QString& reason, const QString& message) {
        qCWarning(storeLog, "Init Purchase Failed:%s-%s", qUtf8Printable(reason), qUtf8Printable(message));
    });
    scope_.Listen(billing.PurchaseCompleted, [this](const QString& productId) {
        // BuyProductWithAction() stores the grant after BuyProduct() returns. The frame's delay
        // lets Fulfil() find it even if billing reports completion during that call.
        scope_.NextFrame([this, productId] { Fulfil(productId); });
    });
    scope_.Listen(billing.PurchaseFailed, [this](const QString& productId, const QString& reason) {
        // Dropping the grant lets the player try again, since a product with a waiting grant is
        // not requested a second time.
        pendingGrants_.remove(productId);
        qCInfo(storeLog, "The purchase of %s failed: %s", qUtf8Printable(productId), qUtf8Printable(reason));
    });
}

void PurchaseController::RegisterProduct(ProductDefinition product, Grant unclaimedGrant) {
    // A product without an id is left out of both the catalogue and the grants.
    if (product.id.isEmpty())
        return;
    if (unclaimedGrants_.contains(product.id))
        throw ConfigError("Two products have the id " + product.id.toStdString());
    // The id is read here, before the next statement moves the product away.
    unclaimedGrants_[product.id] = std::move(unclaimedGrant);
    catalogue_.push_back(std::move(product));
}

void PurchaseController::InitializePurchasing() {
    if (!isInitialized_)
        billing_.Initialize(catalogue_);
}

void PurchaseController::BuyProductWithAction(const QString& productName, Grant returnAction) {
    // A second tap while a purchase is waiting neither asks the store nor replaces the first
    // grant.
    if (!pendingGrants_.contains(productName) && BuyProduct(productName))
        pendingGrants_[productName] = std::move(returnAction);
    // Sent whether or not the store was asked, so it counts requests, not purchases.
    analytics_.OnEvent("Purchase_" + ShortId(productName));
}

void PurchaseController::RestorePurchases() {
    if (!isInitialized_) {
        qCInfo(storeLog, "RestorePurchases FAIL. Not initialized.");
    } else if (!billing_.CanRestore()) {
        qCInfo(storeLog, "RestorePurchases FAIL. Not supported on this platform. Current = %s",
               qUtf8Printable(billing_.PlatformName()));
    } else {
        qCInfo(storeLog, "RestorePurchases started ...");
        // The callback only logs the outcome; no goods are granted from it.
        billing_.RestoreTransactions([](bool succeeded) {
            const char* flag = succeeded ? "True" : "False";
            qCInfo(
                storeLog,
                "RestorePurchases continuing: %s. If no further messages, no purchases available to restore.",
                flag);
            qCInfo(storeLog, "################ %s %s", succeeded ? "SUCCESS" : "FAILURE", flag);
        });
    }
}

QString PurchaseController::GetPrice(const QString& productId) const {
    const Product* product = billing_.FindProduct(productId);
    return product ? product->localizedPriceString : QString();
}

double PurchaseController::GetRealPrice(const QString& productId) const {
    const Product* product = billing_.FindProduct(productId);
    return product ? product->localizedPrice : 0;
}

bool PurchaseController::BuyProduct(const QString& productId) {
    if (!isInitialized_) {
        qCInfo(storeLog, "BuyProductID FAIL. Not initialized.");
        return false;
    }
    if (const Product* product = billing_.FindProduct(productId); !product || !product->availableToPurchase) {
        qCInfo(storeLog, "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                         "available for purchase");
        return false;
    }
    qCDebug(storeLog, "Purchasing product asychronously: '%s'", qUtf8Printable(productId));
    billing_.InitiatePurchase(productId);
    // True means the request was sent, not that it was paid for; the outcome comes through the
    // billing signals.
    return true;
}

void PurchaseController::OnInitialized() {
    qCDebug(storeLog, "OnInitialized: PASS");
    // Prices are stored before the flag is set, because LocalizePriceText reads them once
    // IsInitialized() is true.
    for (const Product& product : billing_.Products())
        if (product.availableToPurchase)
            localizedPrices_[product.id] = product.localizedPriceString;
    isInitialized_ = true;
    qCDebug(storeLog, "OnInitialized");
}

// All in one frame, and so in one save: however the game ends, the goods are either granted or still owed.
void PurchaseController::Fulfil(const QString& productId) {
    // take() removes the waiting grant, so it cannot run twice. value() leaves the registered one
    // in place for a later purchase that has no buyer waiting.
    if (const Grant grant = pendingGrants_.take(productId))
        grant();
    else if (const Grant unclaimed = unclaimedGrants_.value(productId))
        unclaimed();
    else
        qCWarning(storeLog, "There is nothing to grant for %s.", qUtf8Printable(productId));

    if (const Product* product = billing_.FindProduct(productId))
        attribution_.TrackInAppPurchaseRevenue(product->localizedPrice, product->isoCurrencyCode);
    // Confirmed after the grant has run, so the store is not told of a delivery ahead of it.
    billing_.ConfirmPurchase(productId);
}

} // namespace brivane
