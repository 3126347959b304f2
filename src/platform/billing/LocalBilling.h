#pragma once

#include "engine/Scope.h"
#include "platform/billing/IBilling.h"

#include <QStringList>

namespace brivane {

class KeyValueStore;

/// Sells everything at its default price and takes no money. A sheet shows `Order` and answers it.
class LocalBilling final : public IBilling {
public:
    LocalBilling(Scheduler& scheduler, KeyValueStore& store) : store_(store), scope_(scheduler) {}

    void Initialize(const std::vector<ProductDefinition>& catalogue) override;
    const Product* FindProduct(const QString& productId) const override;
    const std::vector<Product>& Products() const override { return products_; }
    void InitiatePurchase(const QString& productId) override;
    void ConfirmPurchase(const QString& productId) override;

    QString PlatformName() const override { return "Desktop"; }
    bool CanRestore() const override { return canRestore; }
    void RestoreTransactions(std::function<void(bool)> done) override;

    /// The purchase that is being asked about. Later ones wait their turn.
    const Product* Order() const { return orders_.isEmpty() ? nullptr : FindProduct(orders_.first()); }
    bool IsAwaitingAnswer() const { return !orders_.isEmpty() && !pause_.IsRunning(); }
    void Answer(bool buys);

    /// Hands over a paid purchase, whether or not this run asked for it.
    void Deliver(const QString& productId);
    QStringList Unconfirmed() const;

    Signal<> OrderChanged;

    bool failsToInitialize = false;
    bool failsToCharge = false;
    bool canRestore = false;

private:
    void PresentOrder();
    void Settle(bool buys);

    KeyValueStore& store_;
    std::vector<Product> products_;
    QStringList orders_;
    TaskHandle pause_;
    Scope scope_;
};

} // namespace brivane
