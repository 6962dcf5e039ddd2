/*
 * Queues each request as a job and moves all jobs along when a frame begins, so a Download changes
 * only there or inside Get. A job may wait without a transfer until the web library has loaded;
 * its deadline runs meanwhile.
 */
#include "device/http/curl_client.h"

#include "engine/base/clock.h"
#include "engine/platform/platform.h"

namespace device {

using namespace engine;
using namespace std::chrono_literals;

CurlClient::Job::Job(std::string address, HttpLimits limits)
    : address(std::move(address)), limits(limits), deadline(Time().RealNow() + limits.seconds) {}

void CurlClient::Job::Fail(std::string reason) {
    if (!download->isDone) *download = {.isDone = true, .progress = 1, .error = std::move(reason)};
}

CurlClient::CurlClient(Settings settings) : settings_(settings) {
    Platform().frameBegan.Subscribe(*this, &CurlClient::AdvanceAll);
}

std::shared_ptr<const Download> CurlClient::Get(const std::string& address, HttpLimits limits) {
    if (IsOffline())
        return std::make_shared<Download>(Download{.isDone = true, .progress = 1, .error = "no network"});
    // A list keeps each job in place while others come and go, which matters because a running
    // transfer has given libcurl its own address.
    Job& job = jobs_.emplace_back(address, limits);
    // A driven game waits for the library here, so that a replay starts each download on the same frame.
    if (settings_.patient || IsLibraryReady()) job.Start();
    return job.download;
}

bool CurlClient::IsLibraryReady() const {
    return web_ && web_->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool CurlClient::IsOffline() const {
    return settings_.offline || !Platform().IsReachable();
}

void CurlClient::Advance(Job& job) const {
    if (IsOffline()) return job.Fail("no network");
    if (Time().RealNow() > job.deadline) return job.Fail("timed out");
    if (!job.transfer) {
        if (!IsLibraryReady()) return;
        job.Start();
    }
    // The age counts from Get, waiting for the library included. Each young download may hold the
    // frame for up to 10 ms, so three of them may take 30 ms.
    const bool young = std::chrono::steady_clock::now() - job.startedAt < 2s;
    job.transfer->Advance(settings_.patient && young ? 10ms : 0ms);
}

void CurlClient::AdvanceAll() {
    // The count reaches 2 on the second frame, and loading starts then. Jobs are swept before they
    // advance, so an abandoned one does no further work.
    if (!web_ && ++framesBegun_ > 1) web_ = WebLibrary::LoadAhead();
    std::erase_if(jobs_, [](const Job& job) {
        // Held by none but the job and its transfer: nobody waits for it any more.
        return job.download->isDone || job.download.use_count() == (job.transfer ? 2 : 1);
    });
    for (Job& job : jobs_) Advance(job);
}

}  // namespace device
