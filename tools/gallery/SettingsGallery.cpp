/*
 * Opens the settings through the home module, with vibration saved as off, and snapshots them.
 */
#include "Gallery.h"

#include "home/HomeModule.h"

namespace brivane {
namespace {

TEST_F(Gallery, UISetting) {
    Save().SetFlag("VibrationSetting", false);
    LaunchAtLevel(5);
    GetGame().Home().settings.Show();
    Step(0.5);
    Snap("UISetting");
}

} // namespace
} // namespace brivane
