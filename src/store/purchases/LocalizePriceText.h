#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class PurchaseController;

/// A price: the default until the store has given its own.
class LocalizePriceText final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    LocalizePriceText(const ViewServices& view, const PurchaseController& purchases)
        : ViewModel(view), purchases_(purchases) {}

    void SetPackageId(const QString& packId, const QString& defaultPrice);

    const QString& Text() const { return text_; }

private:
    Routine Load(QString packId);

    const PurchaseController& purchases_;
    QString text_;
    TaskHandle loading_;
};

} // namespace brivane
