#pragma once

#include "platform/review/IReviewService.h"

namespace brivane {

class KeyValueStore;

/// Runs the store's review flow once in an installation, or opens the game's store page when it cannot.
class AppRating {
public:
    AppRating(KeyValueStore& store, IReviewService& service) : store_(store), service_(service) {}
    /// Prepares the flow ahead, so that it opens without a wait.
    void Start();

    void RateAndReview();

private:
    void Launch(std::optional<ReviewInfo> info);

    KeyValueStore& store_;
    IReviewService& service_;
    std::optional<ReviewInfo> prepared_;
};

} // namespace brivane
