/*
 * Builds the framework's parts and ties them together. `services` is filled first with references
 * to the other members; those are then built on one another, and some, such as `scenes` and
 * `message`, are handed `services` itself, whole or converted.
 */
#include "framework/FrameworkModule.h"

#include "framework/utils/BoardLogging.h"
#include "platform/Platform.h"

namespace brivane {

// Members are built in the order the header declares them, whatever the order here; those not
// listed, such as `app` and `strings`, are default-built before `bus`. A constructor may store a
// reference to a later member but not read through it. `platform.credentials` and `platform.audio`
// are dereferenced, so both must be set.
FrameworkModule::FrameworkModule(Scheduler& scheduler, const WallClock& clock, Random& random,
                                 Random& decorationRandom, Platform& platform, bool isDev)
    : services{.scheduler = scheduler,
               .clock = calendar,
               .random = random,
               .decorationRandom = decorationRandom,
               .app = app,
               .bus = bus,
               .save = save,
               .playerData = playerData,
               .bootstrap = bootstrap,
               .strings = strings,
               .user = user,
               .resources = resources,
               .sound = sound,
               .scenes = scenes,
               .screens = screens,
               .landmarks = landmarks,
               .homeMenu = homeMenu,
               .message = message,
               .toasts = toasts,
               .rewards = rewards,
               .vfx = vfx,
               .home = home,
               .shop = shop,
               .piggyBank = piggyBank,
               .isDev = isDev},
      bus(scheduler),
      save(platform.store, *platform.credentials, calendar),
      calendar(scheduler, clock, save, app),
      user(save, bootstrap, random),
      playerData(save, user),
      resources(scheduler, calendar, save, user, shop),
      sound(scheduler, bus, save, playerData, *platform.audio, platform.haptics),
      scenes(services),
      system(scheduler, scenes, save, home),
      message(services),
      toasts(services),
      blocker(services, bus),
      rewards(services, resources, bootstrap, bus, app),
      vfx(services, decorationRandom, bus, home, resources, bootstrap),
      autoSave(scheduler, save, scenes, message, strings) {
    RouteBoardLogToQt();
}

} // namespace brivane
