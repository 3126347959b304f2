#include "Gallery.h"

#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/ui/Screen.h"

namespace brivane {
namespace {

class KitSheet final : public Screen {
public:
    explicit KitSheet(Services& services) : Screen(services, Layer::Sheet) { SetActive(true); }

    QString ViewName() const override { return "KitSheet"; }
};

TEST_F(Gallery, LoadingScreenUI) {
    Launch(false);
    Step(2);
    Snap("LoadingScreenUI");
}

TEST_F(Gallery, NotificationPopup) {
    LaunchAtLevel(5);
    // Laid out, as the window's frames have it by the time anything has a message for it.
    Find("ScreenHomeController");
    GetServices().message.Show("Get the above reward before getting this reward.");
    GetServices().toasts.CreateNotification("Heart is full!", {0, -200});
    Step(0.5);
    Snap("NotificationPopup");
}

TEST_F(Gallery, Kit) {
    LaunchAtLevel(5);
    const KitSheet sheet(GetServices());
    Snap("Kit");
}

} // namespace
} // namespace brivane
