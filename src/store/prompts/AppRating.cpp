/*
 * Asks for a rating once, using the review info fetched by Start() if it has arrived and
 * requesting it afresh otherwise.
 */
#include "store/prompts/AppRating.h"

#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "store/ApplicationId.h"

namespace brivane {

void AppRating::Start() {
    service_.RequestReviewFlow([this](std::optional<ReviewInfo> info) { prepared_ = info; });
}

void AppRating::RateAndReview() {
    if (save_.GetIntValue(SavedKeys::kShowRating) != 0)
        return;
    // Saved before the flow starts, so a failed launch still counts as the one request.
    save_.SetIntValue(SavedKeys::kShowRating, 1);
    // The exchange empties prepared_, so the info is used at most once.
    if (prepared_)
        Launch(std::exchange(prepared_, {}));
    else
        service_.RequestReviewFlow([this](std::optional<ReviewInfo> info) { Launch(info); });
}

void AppRating::Launch(std::optional<ReviewInfo> info) {
    if (!info)
        return service_.OpenStorePage(kApplicationId);
    service_.LaunchReviewFlow(*info, [this](bool succeeded) {
        if (!succeeded)
            service_.OpenStorePage(kApplicationId);
    });
}

} // namespace brivane
