/*
 * Runs the store's review flow in two steps, a request and then a launch that needs the request's
 * result, and waits for each to report that it is done.
 */
#include "publisher/review/in_app_review.h"

#include "device/device.h"

namespace pellamora::Library {

Routine InAppReview::RequestInAppReview() {
    const auto manager = device::Services::Current().review->MakeManager();
    const auto request = manager->RequestReviewFlow();
    co_await WaitUntil([&] { return request->isDone; });
    // Ends without a log line, unlike a failed launch.
    if (request->error != device::ReviewErrorCode::NoError) co_return;

    const auto launch = manager->LaunchReviewFlow(request->result);
    co_await WaitUntil([&] { return launch->isDone; });
    if (launch->error != device::ReviewErrorCode::NoError) Log("{}", NameOf(launch->error));
}

}  // namespace pellamora::Library
