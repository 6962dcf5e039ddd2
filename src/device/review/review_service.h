#pragma once

#include <memory>
#include <string_view>

namespace device {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

constexpr std::string_view NameOf(ReviewErrorCode code) {
    if (code == ReviewErrorCode::NoError) return "NoError";
    return code == ReviewErrorCode::ErrorRequestingFlow ? "ErrorRequestingFlow" : "ErrorLaunchingFlow";
}

/// The store's leave to launch the flow once.
struct ReviewInfo {
    int ticket = 0;
};

struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    /// Of a request that succeeded.
    ReviewInfo result;
};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    /// The store decides whether a dialog shows, and tells neither that nor what the player did.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewInfo info) = 0;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual std::unique_ptr<IReviewManager> MakeManager() = 0;
};

}  // namespace device
