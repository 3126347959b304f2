#pragma once

#include "engine/Signal.h"

#include <QString>

#include <optional>
#include <vector>

namespace brivane {

enum class ProductType { Consumable, NonConsumable };

/// A product as the game describes it.
struct ProductDefinition {
    QString id;
    QString title;
    QString defaultPrice;
    ProductType type = ProductType::Consumable;
};

/// A product as the store sells it.
struct Product {
    QString id;
    QString title;
    QString localizedPriceString;
    double localizedPrice = 0;
    QString isoCurrencyCode;
    bool availableToPurchase = false;
};

/// Reads "$4.99", "4.99$" or "4.99", whatever the locale.
std::optional<double> ParsePrice(QStringView text);

/// The store's billing. It answers on a later frame, never inside a call.
class IBilling {
public:
    virtual ~IBilling() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& catalogue) = 0;
    virtual const Product* FindProduct(const QString& productId) const = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const QString& productId) = 0;
    /// Until it is confirmed, a paid purchase is delivered again at every start.
    virtual void ConfirmPurchase(const QString& productId) = 0;

    virtual QString PlatformName() const = 0;
    virtual bool CanRestore() const = 0;
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;

    Signal<> Initialized;
    /// The reason's name and the store's message.
    Signal<QString, QString> InitializeFailed;
    Signal<QString> PurchaseCompleted;
    /// The product and the reason.
    Signal<QString, QString> PurchaseFailed;
};

} // namespace brivane
