#pragma once

#include "framework/ui/Screen.h"

namespace brivane {

class LocalBilling;

/// The face of the local billing: Buy or Cancel, with no money involved.
class PurchaseSheet final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(bool awaitingAnswer MEMBER isAwaitingAnswer_ NOTIFY changed)

public:
    PurchaseSheet(const ViewServices& view, LocalBilling& billing);

    Q_INVOKABLE void Answer(bool buys);

private:
    void Refresh();

    LocalBilling& billing_;
    QString title_;
    QString price_;
    bool isAwaitingAnswer_ = false;
};

} // namespace brivane
