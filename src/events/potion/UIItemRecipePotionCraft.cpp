/*
 * Fills a row of potion slots, either at once with SetInfo or one by one with AddColor, which
 * needs the slots that SetInfo has made.
 */
#include "events/potion/UIItemRecipePotionCraft.h"

namespace brivane {

void UIItemRecipePotionCraft::SetInfo(std::span<const int> recipe, std::span<const int> correctOrder) {
    potions_.Clear();
    for (std::size_t slot = 0; slot < recipe.size(); ++slot) {
        UIItemPotion& potion = potions_.Emplace();
        // A negative colour leaves the slot empty, but the slot still exists, so indexes keep
        // matching positions.
        if (recipe[slot] < 0)
            continue;
        potion.InitPotion(colors_.at(recipe[slot]), random_);
        if (!correctOrder.empty())
            potion.ShowCorrectPotion(recipe[slot] == correctOrder[slot]);
    }
}

void UIItemRecipePotionCraft::AddColor(int index, int color) {
    if (index >= potions_.Count()) {
        qInfo("out range");
        return;
    }
    potions_[index].InitPotion(colors_.at(color), random_);
    emit potions_[index].played("move");
}

} // namespace brivane
