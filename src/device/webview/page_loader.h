#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "device/http/transfer.h"
#include "device/webview/page.h"

namespace device {

/// Fetches pages and their pictures on a thread of its own.
class PageLoader {
public:
    /// Says which address to open in place of the one given; none to stay on the page.
    using Filter = std::function<std::optional<std::string>(const std::string& address)>;

    PageLoader() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    /// While set, every fetch fails.
    std::atomic<bool> offline = false;

    /// Begins a new page. Only its redirects pass the filter, and they wait until the page is shown: a page
    /// that nobody has asked to see must not be able to open a store.
    void Load(std::string address, Filter filter);
    /// A link of the page, which passes the filter itself.
    void Follow(std::string link);
    /// Runs `task` on the thread, in place of whatever it is doing.
    void Post(std::function<void()> task);
    void SetShown(bool shown);
    bool IsShown() const;

    /// The page, if it has changed since the last call.
    std::optional<WebPage> TakePage();
    /// Waits at most `patience` for work that was given only a moment ago.
    void AwaitFreshWork(std::chrono::milliseconds patience);
    /// Ends the thread; no filter is called after this.
    void Stop();

private:
    void Run(const std::stop_token& stop);
    void Visit(std::string address, const Filter& filter);
    void FetchPictures(WebPage& page);
    void Complete(Transfer& transfer);
    bool WaitUntilShown();
    bool IsSuperseded() const;
    void Publish(WebPage page);

    /// The frame loop's own.
    Filter filter_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::function<void()> next_;
    std::chrono::steady_clock::time_point postedAt_;
    bool busy_ = false;
    bool shown_ = false;
    std::optional<WebPage> page_;
    /// The thread's own.
    std::stop_token stop_;
    std::jthread thread_;
};

}  // namespace device
