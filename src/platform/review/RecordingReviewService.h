/*
 * Counts review requests and launches and answers both on the next frame, with failures switched
 * on by public flags.
 */
#pragma once

#include "engine/Scope.h"
#include "platform/review/IReviewService.h"

#include <QStringList>

namespace brivane {

/// There is no store to rate the game in, so requests are only remembered.
class RecordingReviewService final : public IReviewService {
public:
    explicit RecordingReviewService(Scheduler& scheduler) : scope_(scheduler) {}

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
        // The token is fixed at the call, so two requests in one frame carry 1 and 2, while the
        // failure flag is read only when the answer is given.
        scope_.NextFrame([this, done = std::move(done), info = ReviewInfo{++requests}] {
            done(failsToPrepare ? std::nullopt : std::optional(info));
        });
    }

    void LaunchReviewFlow(ReviewInfo, std::function<void(bool)> done) override {
        ++launches;
        scope_.NextFrame([this, done = std::move(done)] { done(!failsToLaunch); });
    }

    void OpenStorePage(const QString& applicationId) override { openedPages.append(applicationId); }

    int requests = 0;
    int launches = 0;
    QStringList openedPages;

    bool failsToPrepare = false;
    bool failsToLaunch = false;

private:
    // Declared last and so destroyed first, while the flags that its callbacks read still exist.
    Scope scope_;
};

} // namespace brivane
