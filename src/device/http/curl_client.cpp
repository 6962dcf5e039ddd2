#include "device/http/curl_client.h"

#include "engine/base/clock.h"
#include "engine/platform/platform.h"

namespace device {

using namespace engine;
using namespace std::chrono_literals;

CurlClient::Job::Job(const std::string& address, HttpLimits limits)
    : transfer(address, limits), deadline(Time().RealNow() + limits.seconds) {}

CurlClient::CurlClient(Settings settings) : settings_(settings) {
    Platform().frameBegan.Subscribe(*this, &CurlClient::AdvanceAll);
}

std::shared_ptr<const Download> CurlClient::Get(const std::string& address, HttpLimits limits) {
    if (IsOffline())
        return std::make_shared<Download>(Download{.isDone = true, .progress = 1, .error = "no network"});
    return jobs_.emplace_back(address, limits).transfer.Result();
}

bool CurlClient::IsOffline() const {
    return settings_.offline || !Platform().IsReachable();
}

void CurlClient::Advance(Job& job) const {
    if (IsOffline()) return job.transfer.Fail("no network");
    if (Time().RealNow() > job.deadline) return job.transfer.Fail("timed out");
    const bool young = std::chrono::steady_clock::now() - job.startedAt < 2s;
    job.transfer.Advance(settings_.patient && young ? 10ms : 0ms);
}

void CurlClient::AdvanceAll() {
    std::erase_if(jobs_, [](const Job& job) {
        return job.transfer.Result()->isDone || job.transfer.Result().use_count() == 1;
    });
    for (Job& job : jobs_) Advance(job);
}

}  // namespace device
