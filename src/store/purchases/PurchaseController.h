#pragma once

#include "engine/Scope.h"
#include "platform/billing/IBilling.h"

#include <QHash>

namespace brivane {

class AnalyticsController;
class AttributionTracking;
class Scheduler;

/// The game's one link to the store's billing. It sees that whatever is paid for is granted exactly once.
class PurchaseController {
public:
    using Grant = std::function<void()>;

    static constexpr auto ProductBP = "zerlit.game.puzzlegame.battlepass";

    PurchaseController(Scheduler& scheduler, IBilling& billing, AnalyticsController& analytics,
                       AttributionTracking& attribution);

    /// Call it before the store is initialised. `unclaimedGrant` runs for a purchase that arrives with no
    /// buyer waiting, as when the game was closed between paying and receiving.
    void RegisterProduct(ProductDefinition product, Grant unclaimedGrant);
    void InitializePurchasing();
    bool IsInitialized() const { return isInitialized_; }

    /// `returnAction` runs one frame after this product's purchase completes, and never if it does not.
    void BuyProductWithAction(const QString& productName, Grant returnAction);
    void RestorePurchases();

    // Empty, or 0, for a product that the store has not priced.
    QString GetLocalizePriceString(const QString& packageId) const {
        return localizedPrices_.value(packageId);
    }
    QString GetPrice(const QString& productId) const;
    double GetRealPrice(const QString& productId) const;

private:
    /// Returns whether the store was asked.
    bool BuyProduct(const QString& productId);
    void OnInitialized();
    void Fulfil(const QString& productId);

    IBilling& billing_;
    AnalyticsController& analytics_;
    AttributionTracking& attribution_;
    std::vector<ProductDefinition> catalogue_;
    QHash<QString, Grant> unclaimedGrants_;
    QHash<QString, Grant> pendingGrants_;
    QHash<QString, QString> localizedPrices_;
    bool isInitialized_ = false;
    Scope scope_;
};

} // namespace brivane
