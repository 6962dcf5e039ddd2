#pragma once

#include <future>
#include <list>
#include <optional>

#include "device/http/transfer.h"
#include "device/http/web_library.h"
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
        Job(std::string address, HttpLimits limits);

        void Start() { transfer.emplace(address, limits, download); }
        void Fail(std::string reason);

        std::string address;
        HttpLimits limits;
        std::shared_ptr<Download> download = std::make_shared<Download>();
        /// Once the web library is loaded.
        std::optional<Transfer> transfer;
        double deadline;
        std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    };

    bool IsOffline() const;
    void Advance(Job& job) const;
    void AdvanceAll();

    bool IsLibraryReady() const;

    Settings settings_;
    /// Loaded once the first picture is up: while a library loads, every thread that starts waits.
    std::optional<std::shared_future<const WebLibrary*>> web_;
    int framesBegun_ = 0;
    std::list<Job> jobs_;
};

}  // namespace device
