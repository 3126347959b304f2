#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace brivane {

/// Good for one launch of the review flow.
struct ReviewInfo {
    int token = 0;
};

/// The store's rating prompt. It answers on a later frame, never inside a call.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(bool succeeded)> done) = 0;
    virtual void OpenStorePage(const QString& applicationId) = 0;
};

} // namespace brivane
