#pragma once

#include "framework/ui/Screen.h"
#include "store/shop/ShopPage.h"

namespace brivane {

/// The shop as a whole screen, over home or over a level.
class ShopPanel final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* page READ Page CONSTANT)
    Q_PROPERTY(QString coins MEMBER coins_ NOTIFY changed)

public:
    ShopPanel(const ViewServices& view, GameResourceManager& resources, const Bootstrap& bootstrap,
              ShopController& shop);

    void Show();
    Q_INVOKABLE void Hide() { SetActive(false); }
    /// The view reports the height of its list, which decides how much is featured.
    Q_INVOKABLE void SetContainerHeight(int height);

    ShopPage* Page() { return &page_; }

private:
    void ShowCoins();

    const GameResourceManager& resources_;
    ShopController& shop_;
    ShopPage page_;
    QString coins_;
};

} // namespace brivane
