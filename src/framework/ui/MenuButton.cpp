/*
 * Ties a button's place in the home menu to its own lifetime, so the menu must outlive it.
 */
#include "framework/ui/MenuButton.h"

#include "framework/ui/HomeMenu.h"

namespace brivane {

MenuButton::MenuButton(const ViewServices& view, HomeMenu& menu, const QString& name, QString icon,
                       Place place)
    : ViewModel(view), menu_(menu), place_(place), icon_(std::move(icon)) {
    setObjectName(name);
    // Comes last, because the menu reads `place_` at once to sort the button in.
    menu.Add(*this);
}

MenuButton::~MenuButton() {
    menu_.Remove(*this);
}

} // namespace brivane
