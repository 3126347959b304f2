#pragma once

#include "platform/review/IReviewService.h"

namespace brivane {

class SaveLoadGameData;

/// Runs the store's review flow once in an installation, or opens the game's store page when it cannot.
class AppRating {
public:
    AppRating(SaveLoadGameData& save, IReviewService& service) : save_(save), service_(service) {}
    /// Prepares the flow ahead, so that it opens without a wait.
    void Start();

    void RateAndReview();

private:
    void Launch(std::optional<ReviewInfo> info);

    SaveLoadGameData& save_;
    IReviewService& service_;
    std::optional<ReviewInfo> prepared_;
};

} // namespace brivane
