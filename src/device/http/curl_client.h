#pragma once

#include <list>

#include "device/http/transfer.h"
#include "engine/base/handle.h"

namespace device {

/// Moves its downloads along at the start of every frame.
class CurlClient final : public IHttpClient, public engine::Tracked {
public:
    struct Settings {
        /// Fails every request at once.
        bool offline = false;
        /// For frames that run faster than real time: each gives a young download a moment to answer.
        bool patient = false;
    };

    explicit CurlClient(Settings settings);

    std::shared_ptr<const Download> Get(const std::string& address, HttpLimits limits) override;

private:
    struct Job {
        Job(const std::string& address, HttpLimits limits);

        Transfer transfer;
        double deadline;
        std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    };

    bool IsOffline() const;
    void Advance(Job& job) const;
    void AdvanceAll();

    Settings settings_;
    std::list<Job> jobs_;
};

}  // namespace device
