#include "store/shop/LimitedBundleCountdown.h"

#include "framework/Services.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/GlobalFunction.h"

namespace brivane {

LimitedBundleCountdown::LimitedBundleCountdown(Services& services, QString bundleName,
                                               std::function<void(const QString&)> show)
    : services_(services),
      bundleName_(std::move(bundleName)),
      show_(std::move(show)),
      scope_(services.scheduler) {}

void LimitedBundleCountdown::Restart() {
    scope_.Clear();
    scope_.Start(Run(services_.save.GetLimitedBundleEndTime(bundleName_)));
}

Routine LimitedBundleCountdown::Run(DateTime endTime) {
    while (services_.clock.Now() < endTime) {
        show_(GlobalFunction::ToReadableString(endTime - services_.clock.Now()));
        co_await RealSeconds(1);
    }
    show_("Ended");
}

} // namespace brivane
