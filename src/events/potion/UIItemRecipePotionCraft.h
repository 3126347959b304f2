#pragma once

#include "events/potion/UIItemPotion.h"
#include "framework/ui/ObjectList.h"

namespace brivane {

/// A row of slots: the recipe being filled, or one that failed.
class UIItemRecipePotionCraft final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* potions READ Potions CONSTANT)

public:
    UIItemRecipePotionCraft(const std::vector<PotionColorAsset>& colors, Random& random)
        : colors_(colors), random_(random) {}

    /// With a `correctOrder`, every potion is marked right or wrong.
    void SetInfo(std::span<const int> recipe, std::span<const int> correctOrder = {});
    void AddColor(int index, int color);

    ObjectList<UIItemPotion>* Potions() { return &potions_; }

private:
    const std::vector<PotionColorAsset>& colors_;
    Random& random_;
    ObjectList<UIItemPotion> potions_;
};

} // namespace brivane
