/*
 * Runs a routine that hands the time left until a bundle's saved end, as text, to a callback.
 */
#include "store/shop/LimitedBundleCountdown.h"

#include "framework/save/SaveLoadGameData.h"
#include "framework/text/GlobalFunction.h"

namespace brivane {

LimitedBundleCountdown::LimitedBundleCountdown(Scheduler& scheduler, const SaveLoadGameData& save,
                                               const WallClock& clock, QString bundleName,
                                               std::function<void(const QString&)> show)
    : save_(save),
      clock_(clock),
      bundleName_(std::move(bundleName)),
      show_(std::move(show)),
      scope_(scheduler) {}

void LimitedBundleCountdown::Restart() {
    // Drops the routine of an earlier call, which would go on telling the time to its old end.
    scope_.Clear();
    scope_.Start(Run(save_.GetLimitedBundleEndTime(bundleName_)));
}

Routine LimitedBundleCountdown::Run(DateTime endTime) {
    while (clock_.Now() < endTime) {
        show_(GlobalFunction::ToReadableString(endTime - clock_.Now()));
        co_await RealSeconds(1);
    }
    // Also reached at once if the end has already passed.
    show_("Ended");
}

} // namespace brivane
