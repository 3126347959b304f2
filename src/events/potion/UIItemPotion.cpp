/*
 * Holds what one recipe slot looks like; each setter ends by emitting changed, so that bound
 * properties are read again.
 */
#include "events/potion/UIItemPotion.h"

#include "framework/utils/ListUtils.h"

namespace brivane {

// The fail sprite is drawn here, before a verdict is known, and an earlier verdict is kept.
void UIItemPotion::InitPotion(const PotionColorAsset& asset, Random& random) {
    static constexpr std::array kSpritesFailPotion{"art/potion/fail_crack", "art/potion/fail_smoke"};
    icon_ = asset.icon;
    color_ = asset.color;
    failSprite_ = ListUtils::GetRandomItem(kSpritesFailPotion, random);
    emit changed();
}

void UIItemPotion::ShowCorrectPotion(bool isCorrect) {
    verdict_ = isCorrect;
    emit changed();
}

void UIItemPotion::SetPouring(bool pouring) {
    isPouring_ = pouring;
    emit changed();
}

} // namespace brivane
