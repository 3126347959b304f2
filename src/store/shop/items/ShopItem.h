#pragma once

#include "store/purchases/LocalizePriceText.h"
#include "store/shop/ShopController.h"

#include <QVariantList>

namespace brivane {

class Bootstrap;
class GameResourceManager;

/// One bundle on display, with its price and its buy button.
class ShopItem : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int bundleId READ BundleId CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    Q_PROPERTY(QString sprite MEMBER sprite_ CONSTANT)
    Q_PROPERTY(int coins MEMBER coins_ CONSTANT)
    Q_PROPERTY(QVariantList rewards MEMBER rewardItems_ CONSTANT)
    Q_PROPERTY(QString tag MEMBER tag_ CONSTANT)
    Q_PROPERTY(QObject* price READ Price CONSTANT)

public:
    Q_INVOKABLE virtual void OnBuy();
    virtual bool IsForSale() const { return true; }

    const QString& PackageId() const { return packageId_; }
    int BundleId() const { return bundleId_; }
    LocalizePriceText* Price() { return &priceTxt_; }

protected:
    /// `refusal` is logged when it is asked for while not for sale.
    /// `resources` and `bootstrap` draw the rewards.
    ShopItem(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
             ShopController& shop, const ShopBundleConfig& bundle, std::vector<ResourceReward> rewards = {},
             const char* refusal = "");

    ShopController& shop_;
    /// The ribbon on the card's corner; empty for none.
    QString tag_;

private:
    QString packageId_;
    int bundleId_;
    QString name_;
    QString sprite_;
    int coins_;
    QVariantList rewardItems_;
    const char* refusal_;
    LocalizePriceText priceTxt_;
};

} // namespace brivane
