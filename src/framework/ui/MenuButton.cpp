#include "framework/ui/MenuButton.h"

#include "framework/ui/HomeMenu.h"

namespace brivane {

MenuButton::MenuButton(Services& services, const QString& name, QString icon, Place place)
    : ViewModel(services), place_(place), icon_(std::move(icon)) {
    setObjectName(name);
    services.homeMenu.Add(*this);
}

MenuButton::~MenuButton() {
    services_.homeMenu.Remove(*this);
}

} // namespace brivane
