/*
 * Keeps the registered buttons sorted and splits them into the left and right row models. Every
 * add or removal rebuilds both columns through `Arrange`.
 */
#include "framework/ui/HomeMenu.h"

namespace brivane {

void HomeMenu::Add(MenuButton& button) {
    buttons_.push_back(&button);
    Arrange();
}

void HomeMenu::Remove(MenuButton& button) {
    std::erase(buttons_, &button);
    // The rows hold raw pointers too, so they must be rebuilt before the button is gone; its
    // destructor calls this.
    Arrange();
}

MenuButton* HomeMenu::Find(const QString& name) const {
    const auto button = std::ranges::find(buttons_, name, &QObject::objectName);
    return button == buttons_.end() ? nullptr : *button;
}

void HomeMenu::Arrange() {
    // Stable, so buttons of equal order keep the order they already had.
    std::ranges::stable_sort(buttons_, {}, [](const MenuButton* button) { return button->GetPlace().order; });
    std::vector<HomeMenuRow> left;
    std::vector<HomeMenuRow> right;
    for (MenuButton* button : buttons_)
        (button->GetPlace().side == MenuSide::Left ? left : right).push_back({button});
    left_.Assign(std::move(left));
    right_.Assign(std::move(right));
}

} // namespace brivane
